/*
 * Registers the basic HUD quad with scripts and provides the corner-copying helper that the
 * health-bar quad's registration uses as well. GetVert is bound through that helper because the
 * method returns a reference to a fixed-size array inside the quad.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDQuad.h"

namespace StaticBindings {

// The corners cross as a script array of four points.
std::vector<engine::Vector2> GetVertCopy(HUDQuad& q) {
    // The next GetVert call overwrites that array, so the copy keeps a script's points unchanged;
    // a destroyed quad or one without a sprite throws here.
    const auto& c = q.GetVert();
    return {c.begin(), c.end()};
}

engine::TypeBindingInfo HUDQuad_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<HUDQuad>()
        .Constructor(engine::Overloads<HUDQuad()>())
        .Method("SetSprite", &HUDQuad::SetSprite)
        .Method("GetRow", &HUDQuad::GetRow)
        .Method("SetColRow", &HUDQuad::SetColRow)
        .Method("SetStartVert", &HUDQuad::SetStartVert)
        .Method("SetCenterPosInContent", &HUDQuad::SetCenterPosInContent)
        .Method("SetScale", &HUDQuad::SetScale)
        .Method("SetProgress", &HUDQuad::SetProgress)
        .Method("GetProgress", &HUDQuad::GetProgress)
        .Method("GetVertWidth", &HUDQuad::GetVertWidth)
        .Method("GetVertHeight", &HUDQuad::GetVertHeight)
        .Method("GetVert", &GetVertCopy)
        .Method("GetUV", &HUDQuad::GetUV)
        .Method("GetTriangles", &HUDQuad::GetTriangles)
        .Method("Clear", &HUDQuad::Clear)
        .Method("Destroy", &HUDQuad::Destroy)
        .Build();
}

}  // namespace StaticBindings
