/*
 * Registers FreeCameraControl for scripts with its base class and constructor only, none of its
 * own methods.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/FreeCameraControl.h"

namespace StaticBindings {

engine::TypeBindingInfo FreeCameraControl_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<FreeCameraControl>().Base<engine::SceneComponent>().Constructor(engine::Overloads<FreeCameraControl()>()).Build();
}

}  // namespace StaticBindings
