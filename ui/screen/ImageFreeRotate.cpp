/*
 * Keeps the model's turn and the camera's zoom as two paths that share only the pressed flag's
 * component, not the flag. OnFrame turns `targetGo` from this frame's input and moves the goal
 * `cameraAimPos`; OnLateFrame then glides the camera toward that goal. SetModelHeight belongs
 * before the presets, because it records the model height and the camera's home position that they
 * build on. A preset sets the aim point `heightTempVector` first, then either places the camera
 * near it or sends it home by tween. `canStretching` gates both zoom and glide.
 */
#include "ui/screen/ImageFreeRotate.h"

#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/screen/DragInput.h"

namespace {

// A drag value of 0.5 turns the model by 10 degrees.
constexpr float kTurnFactor = 20;      // degrees per unit of drag
// Brings pixels to the scale of the mouse axis: a 10 pixel swipe gives 0.3, which turns the model
// by 6 degrees.
constexpr float kTouchPerPixel = 0.03f;
constexpr float kFaceRatio = 0.95f, kBackRatio = 0.5f, kFrontRatio = 1.13f, kWaistRatio = 0.618f;
constexpr float kLegDist = 2.6f;
constexpr float kRotateSeconds = 0.2f, kCameraMoveSeconds = 0.5f;

bool Is(const engine::Touch& t, engine::TouchPhase a, engine::TouchPhase b) { return t.phase == a || t.phase == b; }

// A destroyed reference counts as missing.
engine::Transform& TransformOf(const std::shared_ptr<engine::SceneObject>& go) {
    if (!engine::IsAlive(go)) throw engine::NullReferenceException("ImageFreeRotate.targetGo is not set");
    return *go->transform();
}

engine::Transform& TransformOf(const std::shared_ptr<engine::Camera>& cam) {
    // A live camera that has no transform ends in the same exception as a missing camera.
    auto t = engine::IsAlive(cam) ? cam->transform() : nullptr;
    if (!t) throw engine::NullReferenceException("ImageFreeRotate.camera is not set");
    return *t;
}

}  // namespace

// Takes the camera's position at the time of the call as its home, so calling it again after a
// zoom makes the zoomed position the new home and the new farthest distance. With h = 2 the aim
// point lies 2.26 above the target.
void ImageFreeRotate::SetModelHeight(float h) {
    modelHeight = h;
    canStretching = true;
    const engine::Vector3 target = TransformOf(targetGo).position();
    heightTempVector = target + engine::Vector3(0, h * kFrontRatio, 0);
    cameraOriginalPos = cameraAimPos = TransformOf(camera).position();
    // From the target's own position, not the raised aim point.
    maxDist = engine::Vector3::Distance(cameraOriginalPos, target);
}

// The result lies on the home side of `targetPos`. With home at (0, 0, -7), the target at the
// origin and a distance of 2, the direction is (0, 0, 1) and the result (0, 0, -2).
engine::Vector3 ImageFreeRotate::CalcNearPos(engine::Vector3 targetPos, PART type) const {
    return targetPos - (targetPos - cameraOriginalPos).normalized() * GetZoomInDist(type);
}

// Returns a height in model units, not a ratio: a model 2 high gives 1.9 for FACE. LEG aims at the
// target's own position, and a value outside the enum falls through to the full height.
float ImageFreeRotate::GetPartRatio(PART type) const {
    switch (type) {
        case PART::FACE: return modelHeight * kFaceRatio;
        case PART::BACK: return modelHeight * kBackRatio;
        case PART::FRONT: return modelHeight * kFrontRatio;
        case PART::WAIST: return modelHeight * kWaistRatio;
        case PART::LEG: return 0;
    }
    return modelHeight;
}

float ImageFreeRotate::GetZoomInDist(PART type) const { return type == PART::LEG ? kLegDist : minDist; }

void ImageFreeRotate::OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>&) { isMouseDown = true; }

void ImageFreeRotate::OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>&) { isMouseDown = false; }

void ImageFreeRotate::OnFrame() {
    if (canVerticalRotation) UpdateRotation360();
    else UpdateRotation();
    // The zoom ignores the pressed flag: the wheel and any two fingers zoom.
    if (canStretching && engine::IsAlive(camera)) UpdateDist();
}

void ImageFreeRotate::OnLateFrame() {
    if (canStretching && engine::IsAlive(camera)) UpdatePos();
}

void ImageFreeRotate::UpdateRotation() {
    if (!isMouseDown || !engine::IsAlive(targetGo)) return;
    const auto& input = engine::Input::Get();
    axisXGap = 0;
    if (DragInput::MouseIsThePointer()) axisXGap = input.GetAxis("Mouse X") * 0.5f;
    else if (const auto* t = DragInput::OneMovingTouch(input)) axisXGap = t->deltaPosition.x * kTouchPerPixel;
    // Rebuilt from its Euler angles, so pitch and roll stay as they are.
    auto tf = targetGo->transform();
    const engine::Vector3 e = tf->eulerAngles();
    // The mouse axis was halved above, so an axis value of 1 turns the model by 10 degrees here
    // but by 20 in UpdateRotation360.
    tf->SetEulerAngles(engine::Vector3(e.x, e.y - kTurnFactor * axisXGap, e.z));
}

void ImageFreeRotate::UpdateRotation360() {
    if (!isMouseDown || !engine::IsAlive(targetGo)) return;
    const auto& input = engine::Input::Get();
    // Cleared first, so a frame with neither mouse nor moving touch turns nothing instead of
    // repeating the last drag.
    axisXGap = axisYGap = 0;
    if (DragInput::MouseIsThePointer()) {
        axisXGap = input.GetAxis("Mouse X");
        axisYGap = input.GetAxis("Mouse Y");
    } else if (const auto* t = DragInput::OneMovingTouch(input)) {
        axisXGap = t->deltaPosition.x * kTouchPerPixel;
        axisYGap = t->deltaPosition.y * kTouchPerPixel;
    }
    auto tf = targetGo->transform();
    // Both turns use world axes, so a drag tips the model the same way on screen however far it
    // has already turned.
    tf->Rotate(engine::Vector3::up(), -kTurnFactor * axisXGap, engine::Space::World);
    tf->Rotate(engine::Vector3::right(), kTurnFactor * axisYGap, engine::Space::World);
}

// `dist` is the signed change of distance for this frame: positive moves the goal away from the
// aim point, negative toward it. With fewer than two touches it stays 0 and the goal is left
// alone.
void ImageFreeRotate::UpdateDist() {
    dist = 0;
    // The minus makes a positive wheel value zoom in: 0.1 gives a change of -2.
    if (DragInput::MouseIsThePointer()) dist = -engine::Input::Get().GetAxis("Mouse ScrollWheel") * zoomSpeed;
    else if (engine::Input::Get().TouchCount() >= 2 && !PinchStep()) return;
    if (dist == 0) return;
    auto tf = camera->transform();
    if (!tf) return;
    const engine::Vector3 pos = tf->position();
    const float target = engine::Vector3::Distance(heightTempVector, pos) + dist;
    tempDist = target;
    // Both limits test the distance as first asked, so the goal ends on the violated one.
    if (target < minDist) dist -= target - minDist;
    if (target > maxDist) dist -= target - maxDist;
    // This points from the camera to the aim point, so subtracting a positive `dist` backs away.
    // The step starts at the camera's present position, not at the previous goal, so any glide
    // still outstanding is dropped.
    tmpBackward = (heightTempVector - pos).normalized();
    cameraAimPos = pos - tmpBackward * dist;
}

bool ImageFreeRotate::PinchStep() {
    using engine::TouchPhase;
    const auto& input = engine::Input::Get();
    touch1 = input.GetTouch(0);
    touch2 = input.GetTouch(1);
    // A new or resting finger resets the reference, so one finger held still never zooms.
    if (Is(touch1, TouchPhase::Began, TouchPhase::Stationary) || Is(touch2, TouchPhase::Began, TouchPhase::Stationary)) {
        oldTouchPos1 = touch1.position;
        oldTouchPos2 = touch2.position;
    }
    if (touch1.phase == TouchPhase::Moved || touch2.phase == TouchPhase::Moved) {
        tempTouchPos1 = touch1.position;
        tempTouchPos2 = touch2.position;
        // A fixed step whatever the fingers' movement: apart moves the camera away.
        const float closer = engine::Vector2::Distance(oldTouchPos1, oldTouchPos2) - engine::Vector2::Distance(tempTouchPos1, tempTouchPos2);
        if (closer < 0) dist = touchDistRate * zoomSpeed;
        else if (closer > 0) dist = -touchDistRate * zoomSpeed;
        // Moving the reference along makes the next comparison cover just the newest movement, so
        // reversing the fingers reverses the zoom at once.
        oldTouchPos1 = tempTouchPos1;
        oldTouchPos2 = tempTouchPos2;
    }
    // Tested last so that a lifting finger also cancels a step the other finger's movement set
    // above.
    if (Is(touch1, TouchPhase::Ended, TouchPhase::Canceled) || Is(touch2, TouchPhase::Ended, TouchPhase::Canceled)) {
        dist = 0;
        return false;
    }
    return true;
}

void ImageFreeRotate::UpdatePos() {
    auto tf = camera->transform();
    if (!tf) return;
    // The frame time serves as the fraction of the remaining gap: a 0.02 second frame closes 2
    // percent of it, so the glide slows as it nears the goal.
    tf->SetPosition(engine::Vector3::Lerp(tf->position(), cameraAimPos, engine::GameClock().UnscaledDeltaTime()));
}

void ImageFreeRotate::Aim(PART part, engine::Vector3 rotation) {
    engine::Transform& target = TransformOf(targetGo);
    heightTempVector = target.position() + engine::Vector3(0, GetPartRatio(part), 0);
    engine::Tweens::LocalRotate(target, rotation, kRotateSeconds, engine::RotateMode::Shortest);
    // Without completing: a running return move must not turn the zoom back on.
    engine::Tweens::KillTweensOf(TransformOf(camera), false);
}

// Sets the goal and the position to the same point, so the camera jumps there and the next
// UpdatePos has no gap to close.
void ImageFreeRotate::LookNear(PART part) {
    Aim(part, engine::Vector3::zero());
    canStretching = true;
    cameraAimPos = CalcNearPos(heightTempVector, part);
    TransformOf(camera).SetPosition(cameraAimPos);
}

void ImageFreeRotate::LookFar(PART part, engine::Vector3 rotation) {
    Aim(part, rotation);
    // Off during the move, since UpdatePos would otherwise shift the camera alongside the tween.
    // The goal is already home, so the glide has nothing to catch up on when the tween's end turns
    // it back on.
    canStretching = false;
    cameraAimPos = cameraOriginalPos;
    engine::Tweens::Move(TransformOf(camera), cameraOriginalPos, kCameraMoveSeconds)
        ->OnComplete(engine::BindWeak(engine::SharedFrom(this), [](ImageFreeRotate& self) { self.canStretching = true; }));
}
