/*
 * Describes ImageFreeRotate to the script layer as a component with a constructor, its setters,
 * its presets and three fields. The frame steps, the zoom limits and the read-only accessors are
 * not listed in this registration.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "ui/screen/ImageFreeRotate.h"

namespace StaticBindings {

engine::TypeBindingInfo ImageFreeRotate_Wrap::GetRegisterInfo() {
    using F = ImageFreeRotate;
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;
    // The pointer hooks go through lambdas that take the event pointer by value and forward it,
    // while the other methods are bound directly by member pointer.
    return engine::BindingBuilder<F>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<F()>())
        .Method("SetVerticalRotationState", &F::SetVerticalRotationState)
        .Method("SetModelHeight", &F::SetModelHeight)
        .Method("LookFace", &F::LookFace)
        .Method("LookBack", &F::LookBack)
        .Method("LookFront", &F::LookFront)
        .Method("LookWaist", &F::LookWaist)
        .Method("LookLeg", &F::LookLeg)
        .Method("OnPointerPressed", [](F& f, Pointer e) { f.OnPointerPressed(e); })
        .Method("OnPointerReleased", [](F& f, Pointer e) { f.OnPointerReleased(e); })
        .Field("targetGo", &F::targetGo)
        .Field("camera", &F::camera)
        .Field("speed", &F::speed)
        .Build();
}

}  // namespace StaticBindings
