/*
 * Exposes the HUD item to scripts, which can drive it through the same steps as native code: set
 * mesh, anchor and curves, append sprites row by row, lay them out, then update. The used counts,
 * begin index and stop flag go through accessors, while the buffers are bound directly as fields.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDBaseContent.h"
#include "hud/HUDBaseMesh.h"

namespace StaticBindings {

// The buffers and `quads` cross as copies; an assignment replaces the item's array, and the item
// checks it where it is used.
engine::TypeBindingInfo HUDBaseContent_Wrap::GetRegisterInfo() {
    using C = HUDBaseContent;
    // The virtual operations are bound by base member pointers, and a call through such a pointer
    // still reaches the derived item's override. The buffer growth and quad pool operations are
    // protected and stay out of the list.
    return engine::BindingBuilder<C>()
        .Constructor(engine::Overloads<C()>())
        .Method("GetRect", &C::GetRect)
        .Method("SetParentMesh", &C::SetParentMesh)
        .Method("SetStartVertPos", &C::SetStartVertPos)
        .Method("SetCurveData", &C::SetCurveData)
        .Method("ReleaseTemporary", &C::ReleaseTemporary)
        .Method("Append", &C::Append)
        .Method("InsertNewLine", &C::InsertNewLine)
        .Method("CalcQuadsVert", &C::CalcQuadsVert)
        .Method("Update", &C::Update)
        .Method("DrawBuffer", &C::DrawBuffer)
        .Method("CleanUpBuffer", &C::CleanUpBuffer)
        .Method("StopRender", &C::StopRender)
        .Method("RecoverRender", &C::RecoverRender)
        .Method("Clear", &C::Clear)
        .Method("Destroy", &C::Destroy)
        .Property("VertUsedNum", &C::GetVertUsedNum, &C::SetVertUsedNum)
        .Property("UvUsedNum", &C::GetUvUsedNum, &C::SetUvUsedNum)
        .Property("Color32UsedNum", &C::GetColor32UsedNum, &C::SetColor32UsedNum)
        .Property("TrianglesUsedNum", &C::GetTrianglesUsedNum, &C::SetTrianglesUsedNum)
        .Property("RenderVertBeginIndex", &C::GetRenderVertBeginIndex, &C::SetRenderVertBeginIndex)
        .Property("IsStop", &C::GetIsStop, &C::SetIsStop)
        .Field("quads", &C::quads)
        .Field("verts", &C::verts)
        .Field("uvs", &C::uvs)
        .Field("color32", &C::color32)
        .Field("triangles", &C::triangles)
        .Build();
}

}  // namespace StaticBindings
