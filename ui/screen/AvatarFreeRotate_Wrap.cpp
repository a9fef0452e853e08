/*
 * Registers AvatarFreeRotate for scripts with its base class and constructor only, none of its own
 * methods.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/AvatarFreeRotate.h"

namespace StaticBindings {

engine::TypeBindingInfo AvatarFreeRotate_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<AvatarFreeRotate>().Base<engine::SceneComponent>().Constructor(engine::Overloads<AvatarFreeRotate()>()).Build();
}

}  // namespace StaticBindings
