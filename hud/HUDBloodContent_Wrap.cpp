/*
 * Registers the health bar with the script layer, on top of HUDBaseContent's members; the three
 * quad fields are open to scripts, which may set them to null, as SetProgress and Update check
 * for.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDBloodContent.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDBloodContent_Wrap::GetRegisterInfo() {
    using C = HUDBloodContent;
    // The default for isTween is repeated here because a member function pointer carries no
    // default arguments.
    return engine::BindingBuilder<C>()
        .Base<HUDBaseContent>()
        .Constructor(engine::Overloads<C()>())
        .Method("SetSyncPosition", &C::SetSyncPosition)
        .Method("AddBottom", &C::AddBottom)
        .Method("AddMiddle", &C::AddMiddle)
        .Method("AddTop", &C::AddTop)
        .Method("SetProgress", &C::SetProgress, engine::Defaults{true})
        .OverrideMethod("CalcQuadsVert", &C::CalcQuadsVert)
        .OverrideMethod("Update", &C::Update)
        .OverrideMethod("Clear", &C::Clear)
        .OverrideMethod("Destroy", &C::Destroy)
        .Field("bottomQuad", &C::bottomQuad)
        .Field("middleQuad", &C::middleQuad)
        .Field("topQuad", &C::topQuad)
        .Build();
}

}  // namespace StaticBindings
