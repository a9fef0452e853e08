/*
 * Makes the skip item available to scripts as a kind of HUDBaseContent with a parameterless
 * constructor, adding no methods.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDSkipContent.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDSkipContent_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<HUDSkipContent>().Base<HUDBaseContent>().Constructor(engine::Overloads<HUDSkipContent()>()).Build();
}

}  // namespace StaticBindings
