/*
 * Describes the sprite item to scripts: a kind of HUDBaseContent they can construct, position and
 * fill sprite by sprite, with Update registered as an override, not a new method.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDSpriteContent.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDSpriteContent_Wrap::GetRegisterInfo() {
    using C = HUDSpriteContent;
    return engine::BindingBuilder<C>()
        .Base<HUDBaseContent>()
        .Constructor(engine::Overloads<C()>())
        .Method("SetSyncPosition", &C::SetSyncPosition)
        .Method("SetSprite", &C::SetSprite)
        .OverrideMethod("Update", &C::Update)
        .Build();
}

}  // namespace StaticBindings
