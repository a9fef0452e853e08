/*
 * Turns each frame's touches or mouse state into hover, press, drag, release and scroll hooks.
 * Process picks one device path; either path updates the pointer's record, raycasts at the new
 * position and then runs the gesture steps. These steps hand state to one another through the
 * record, so Raycast has to come first, and Press has to set up what Drag and Release read.
 */
#include "engine/ui/UIInputModule.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHooks.h"
#include "engine/ui/UIPointerEvent.h"

namespace engine {

namespace {

using namespace PointerHooks;

// `o` is `ancestor` or lies below it.
bool Within(const std::shared_ptr<SceneObject>& o, const std::shared_ptr<SceneObject>& ancestor) {
    if (!o || !ancestor) return false;
    for (Transform* t = o->transformPtr(); t; t = t->parentPtr())
        if (t->sceneObject() == ancestor.get()) return true;
    return false;
}

}  // namespace

void UIInputModule::Process(const EventSystem& eventSystem) {
    if (App().IsMobilePlatform())
        ProcessTouches(eventSystem);
    else
        ProcessMouse(eventSystem);
}

void UIInputModule::Clear() {
    mouse_.reset();
    touches_.clear();
    hits_.clear();
}

std::shared_ptr<UIPointerEvent> UIInputModule::Pointer(int pointerId) const {
    if (pointerId == kMousePointerId) return mouse_;
    auto it = touches_.find(pointerId);
    return it == touches_.end() ? nullptr : it->second;
}

void UIInputModule::ProcessTouches(const EventSystem& eventSystem) {
    for (const Touch& touch : Input::Get().Touches()) {
        auto& record = touches_[touch.fingerId];
        const bool began = touch.phase == TouchPhase::Began;
        // A finger whose press was not seen, or whose entry was reset, also gets a new record.
        // Without a Began phase it hovers but drags nothing, since no press has set draggedObject.
        if (began || !record) {
            record = std::make_shared<UIPointerEvent>();
            record->pointerId = touch.fingerId;
            record->position = touch.position;
        }
        auto e = record;  // the map entry may go below
        // The old position must be read before the next line overwrites it.
        e->delta = began ? Vector2::zero() : touch.position - e->position;
        e->position = touch.position;
        e->scrollDelta = Vector2::zero();
        Raycast(eventSystem, *e);
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (began) {
            Hover(e, e->hitObject);
            Press(e);
        } else if (!ended) {
            Hover(e, e->hitObject);
            Drag(e);
        }
        // An ending touch skips the drag step, but the raycast above has refreshed hitObject,
        // which decides in Release whether this is a click.
        if (ended) {
            Release(e);
            Hover(e, nullptr);
            touches_[touch.fingerId].reset();  // the entry stays for the finger's next press
        }
    }
}

void UIInputModule::ProcessMouse(const EventSystem& eventSystem) {
    const Input& input = Input::Get();
    if (!mouse_) {
        mouse_ = std::make_shared<UIPointerEvent>();
        mouse_->pointerId = kMousePointerId;
        mouse_->position = input.MousePosition();
    }
    auto e = mouse_;
    e->delta = input.MousePosition() - e->position;
    e->position = input.MousePosition();
    e->scrollDelta = Vector2(0, input.MouseScrollDelta());
    Raycast(eventSystem, *e);
    Hover(e, e->hitObject);
    if (input.GetMouseButtonDown(0)) Press(e);
    if (input.GetMouseButton(0)) Drag(e);
    if (input.GetMouseButtonUp(0)) Release(e);
    if (e->scrollDelta.y != 0) SendUp(e->hitObject, kScrolled, e);
}

void UIInputModule::Raycast(const EventSystem& eventSystem, UIPointerEvent& e) {
    eventSystem.RaycastAll(e, hits_);
    e.hitObject = hits_.empty() ? nullptr : hits_.front().gameObject;
    // All pointers share this field, so it describes the latest raycast only; Press must follow
    // its own pointer's raycast.
    firstHitModule_ = hits_.empty() ? std::weak_ptr<UIRaycaster>() : hits_.front().module;
}

void UIInputModule::Hover(const std::shared_ptr<UIPointerEvent>& e, const std::shared_ptr<SceneObject>& hit) {
    auto old = e->enteredObject;
    if (old == hit) return;
    e->enteredObject = hit;
    // Moving from a button onto its own label sends nothing when the button handles both hooks:
    // the label lies within the button, so no leave, and the old hit does too, so no enter.
    if (auto left = FindHandler(old, kPointerLeft); left && !Within(hit, left)) Send(left, kPointerLeft, e);
    if (auto entered = FindHandler(hit, kPointerEntered); entered && !Within(old, entered)) Send(entered, kPointerEntered, e);
}

void UIInputModule::Press(const std::shared_ptr<UIPointerEvent>& e) {
    e->eligibleForClick = true;
    e->dragging = false;
    // With the delta at zero, the mouse's Drag call in the same frame returns early.
    e->delta = Vector2::zero();
    e->pressPosition = e->position;
    auto module = firstHitModule_.lock();
    e->pressEventCamera = module ? module->PointerCamera() : nullptr;
    auto pressed = SendUp(e->hitObject, kPointerPressed, e);
    // An object that handles clicks but not presses still becomes the pressed object, so Release
    // can click it.
    e->pressedObject = pressed ? pressed : FindHandler(e->hitObject, kPointerClicked);
    e->draggedObject = FindHandler(e->hitObject, kDragged);
    if (e->draggedObject) Send(e->draggedObject, kDragArmed, e);
}

void UIInputModule::Drag(const std::shared_ptr<UIPointerEvent>& e) {
    if (!e->draggedObject || e->delta == Vector2::zero()) return;
    // The comparison is strict: from a press at (100, 100), (106, 108) is exactly 10 away and
    // starts nothing, while (107, 108) does. Once dragging is set, the distance no longer matters.
    if (!e->dragging && (e->position - e->pressPosition).magnitude() > kDragThreshold) {
        Send(e->draggedObject, kDragBegan, e);
        e->dragging = true;
    }
    if (!e->dragging) return;
    // Clearing pressedObject after this early release keeps Release from sending a second one.
    if (e->pressedObject && e->pressedObject != e->draggedObject) {
        Send(e->pressedObject, kPointerReleased, e);
        e->pressedObject = nullptr;
        e->eligibleForClick = false;
    }
    Send(e->draggedObject, kDragged, e);
}

void UIInputModule::Release(const std::shared_ptr<UIPointerEvent>& e) {
    // The hooks still see the press on the record; it is cleared after them.
    auto pressed = e->pressedObject, dragged = e->draggedObject;
    if (pressed) Send(pressed, kPointerReleased, e);
    // The click handler is looked up again under the current hit, so a press that ends over
    // another object gives no click.
    if (pressed && e->eligibleForClick && FindHandler(e->hitObject, kPointerClicked) == pressed)
        Send(pressed, kPointerClicked, e);
    if (dragged && e->dragging) Send(dragged, kDragEnded, e);
    e->pressedObject = e->draggedObject = nullptr;
    e->dragging = e->eligibleForClick = false;
}

}  // namespace engine
