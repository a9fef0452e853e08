/*
 * Describes Joystick to the script layer, giving scripts its rectangles, its published outputs and
 * its tracking flag as fields. The radius is not listed, nor is the start step.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/Joystick.h"

namespace StaticBindings {

engine::TypeBindingInfo Joystick_Wrap::GetRegisterInfo() {
    using J = Joystick;
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;
    // OnLateFrame is bound beside the pointer hooks, so a script can drive the stick through a
    // press, a drag and an update by calling them in that order. The outputs refresh only in that
    // last call.
    return engine::BindingBuilder<J>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<J()>())
        .Method("OnPointerPressed", [](J& j, Pointer e) { j.OnPointerPressed(e); })
        .Method("OnDragged", [](J& j, Pointer e) { j.OnDragged(e); })
        .Method("OnPointerReleased", [](J& j, Pointer e) { j.OnPointerReleased(e); })
        .Method("OnLateFrame", [](J& j) { j.OnLateFrame(); })
        .Field("joystickArrow", &J::joystickArrow)
        .Field("joystickUI", &J::joystickUI)
        .Field("joyCenter", &J::joyCenter)
        .Field("joyBackground", &J::joyBackground)
        .Field("joystickRect", &J::joystickRect)
        .Field("joystickDragRect", &J::joystickDragRect)
        .Field("angle", &J::angle)
        .Field("xRange", &J::xRange)
        .Field("yRange", &J::yRange)
        .Field("isMove", &J::isMove)
        .Field("targetDirection", &J::targetDirection)
        .Build();
}

}  // namespace StaticBindings
