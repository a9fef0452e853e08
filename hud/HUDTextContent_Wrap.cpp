/*
 * Describes the text item to scripts. SetText may be called without its last two arguments, which
 * then become font size 18 and style 0; the four lifecycle and drawing methods are registered as
 * overrides of the base item's.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDTextContent.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDTextContent_Wrap::GetRegisterInfo() {
    using C = HUDTextContent;
    return engine::BindingBuilder<C>()
        .Base<HUDBaseContent>()
        .Constructor(engine::Overloads<C()>())
        .Method("SetSyncPosition", &C::SetSyncPosition)
        .Method("SetText", &C::SetText, engine::Defaults{C::kDefaultFontSize, 0})
        .OverrideMethod("Update", &C::Update)
        .OverrideMethod("RecoverRender", &C::RecoverRender)
        .OverrideMethod("Clear", &C::Clear)
        .OverrideMethod("Destroy", &C::Destroy)
        .Build();
}

}  // namespace StaticBindings
