/*
 * Describes the canvas raycaster to scripts, adapting the shared pointers they pass to the
 * references the raycast takes.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/core/Exception.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIRaycastHitList.h"
#include "ui/screen/UICustomGraphicRaycaster.h"

namespace StaticBindings {

engine::TypeBindingInfo UICustomGraphicRaycaster_Wrap::GetRegisterInfo() {
    using R = UICustomGraphicRaycaster;
    auto raycast = [](R& r, std::shared_ptr<engine::UIPointerEvent> eventData, std::shared_ptr<engine::UIRaycastHitList> results) {
        // Both are dereferenced next, so a null argument must raise a script-visible error here.
        if (!eventData || !results) throw engine::NullReferenceException();
        r.OnUIRaycast(*eventData, results->items);
    };
    // PointerCamera has no setter, yet reading it may fill TargetCamera, which scripts can assign
    // to choose the camera.
    return engine::BindingBuilder<R>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<R()>())
        // Declared as a set so that its arguments are checked by count and kind.
        .OverrideMethod("OnUIRaycast", raycast)
        .Property("PointerCamera", &R::PointerCamera)
        .Field("TargetCamera", &R::TargetCamera)
        .Build();
}

}  // namespace StaticBindings
