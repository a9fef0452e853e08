/*
 * Splits the stick's work between events and the after-frame step. Press and drag only store the
 * pointer event, and OnLateFrame reads its position to move the knob and compute the outputs.
 * OnStarted must run first, because it derives the radius and finds the rectangle that turns the
 * arrow. `isMove` gates the tracking, so the event record left behind by a release has no effect.
 */
#include "ui/screen/Joystick.h"

#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

namespace {

// A destroyed reference counts as missing.
engine::UIRect& Required(const std::shared_ptr<engine::UIRect>& r, const char* field) {
    if (!engine::IsAlive(r)) throw engine::NullReferenceException(std::string("Joystick.") + field + " is not set");
    return *r;
}

// The event's screen position in the rectangle's local space; the origin when the pointer's ray
// misses the rectangle's plane.
engine::Vector2 LocalPoint(const engine::UIRect& rect, const engine::UIPointerEvent& e) {
    return engine::RectUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera.get()).value_or(engine::Vector2::zero());
}

}  // namespace

void Joystick::OnStarted() {
    // Keeps the knob's edge inside the background: widths of 200 and 80 give a radius of 100 - 40
    // = 60.
    joyRadius = 0.5f * Required(joyBackground, "joyBackground").sizeDelta().x - 0.5f * Required(joyCenter, "joyCenter").rect().width;
    if (engine::IsAlive(joystickArrow)) {
        joystickArrow->SetActive(false);
        auto parent = joystickArrow->transform()->parent();
        // The parent is what gets turned later, which swings the arrow object around the parent's
        // pivot.
        arrow = parent ? parent->GetComponent<engine::UIRect>() : nullptr;
    }
}

void Joystick::OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& e) {
    if (!e) throw engine::NullReferenceException("Joystick.OnPointerPressed: no pointer event");
    const engine::UIRect& area = Required(joystickRect, "joystickRect");
    mousePos = LocalPoint(area, *e);
    const engine::Rect r = area.rect();
    // Only the right and top edges bound a press.
    if (mousePos.x > r.xMax() || mousePos.y > r.yMax()) return;
    isMove = true;
    eventData_ = e;
}

// Replaces the record without setting `isMove`, so a drag whose press was rejected does not start
// tracking.
void Joystick::OnDragged(const std::shared_ptr<engine::UIPointerEvent>& e) { eventData_ = e; }

void Joystick::OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>&) {
    Required(joyCenter, "joyCenter").SetAnchoredPosition(engine::Vector2::zero());
    angle = xRange = yRange = 0;
    isMove = false;
    targetDirection = engine::Vector3::zero();
    if (engine::IsAlive(joystickArrow)) joystickArrow->SetActive(false);
}

void Joystick::OnLateFrame() {
    // A script may set isMove with no pointer record to follow: then nothing moves.
    if (isMove && eventData_) UpdateJoyCenter(*eventData_);
}

void Joystick::UpdateJoyCenter(const engine::UIPointerEvent& e) {
    mousePos = LocalPoint(Required(joyBackground, "joyBackground"), e);
    const float distance = mousePos.magnitude();
    const engine::Vector2 dir = mousePos.normalized();
    // Only the knob's place depends on the distance; the outputs below use the unit direction, so
    // a short drag and a long one to the right both give `xRange` 1.
    Required(joyCenter, "joyCenter").SetAnchoredPosition(distance <= joyRadius ? mousePos : dir * joyRadius);
    xRange = dir.x;
    yRange = dir.y;
    targetDirection = engine::Vector3(xRange, 0, yRange);
    angle = engine::Vector3::Angle(targetDirection, engine::Vector3(0, 0, 1));
    // Angle gives 0 to 180 for either side, so the right half is mirrored: full right measures 90
    // and becomes 270, while full left stays 90.
    if (xRange > 0) angle = 360 - angle;
    if (engine::IsAlive(arrow)) arrow->transform()->SetEulerAngles(engine::Vector3(0, 0, angle));
    // With a radius of 60 the arrow appears beyond 24. Moving back inside does not hide it; the
    // release does.
    if (engine::IsAlive(joystickArrow) && 0.4f * joyRadius < distance) joystickArrow->SetActive(true);
}
