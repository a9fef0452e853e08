/*
 * Registers the health-bar quad with scripts as a HUDQuad; its corners go through the same copying
 * helper, which calls the virtual GetVert and so returns the cut ones.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDBloodQuad.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDBloodQuad_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<HUDBloodQuad>()
        .Base<HUDQuad>()
        .Constructor(engine::Overloads<HUDBloodQuad()>())
        .OverrideMethod("GetVert", [](HUDBloodQuad& q) { return GetVertCopy(q); })
        .OverrideMethod("GetUV", &HUDBloodQuad::GetUV)
        .OverrideMethod("Destroy", &HUDBloodQuad::Destroy)
        .Build();
}

}  // namespace StaticBindings
