#pragma once
// Turns and zooms a 3-D model preview shown on a UI element. While the pointer is held on the
// element a drag turns `targetGo`: about the vertical axis only, or freely about the world up
// and x axes once SetVerticalRotationState(true). The wheel, or two fingers spreading or
// squeezing in fixed 0.8 steps, move the preview camera's goal away from or toward the aim
// point on the model, kept between `minDist` and `maxDist`; after each frame the camera glides
// toward its goal by the unscaled frame time. The Look* presets frame a body part with short
// tweens. The mouse is the pointer wherever the Windows player or the editor runs (every
// platform but the two phone players), touches on the phones.
//
// Zoom and glide run only once SetModelHeight or a near preset turned them on. Without
// `targetGo` nothing turns, without `camera` nothing zooms; SetModelHeight and the presets
// raise NullReferenceException when either is missing (a destroyed one counts as missing).
// Main thread only.
#include <memory>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
class UIPointerEvent;
}  // namespace engine

class ImageFreeRotate : public engine::SceneComponent {
public:
    // The framed body parts; each has a height ratio of the model's height.
    enum class PART { FACE = 0, BACK = 1, FRONT = 2, WAIST = 3, LEG = 4 };

    std::shared_ptr<engine::SceneObject> targetGo;
    std::shared_ptr<engine::Camera> camera;
    float speed = 20;  // read by scripts only; the turn factor is a fixed 20

    void SetModelHeight(float h);
    void SetVerticalRotationState(bool canRotation) { canVerticalRotation = canRotation; }
    void LookFace() { LookNear(PART::FACE); }
    void LookBack() { LookFar(PART::BACK, tempAngle); }
    void LookFront() { LookFar(PART::FRONT, engine::Vector3::zero()); }
    void LookWaist() { LookNear(PART::WAIST); }
    void LookLeg() { LookNear(PART::LEG); }

    // The point at the part's framing distance from `targetPos`, on the line from the camera's
    // recorded position through it.
    engine::Vector3 CalcNearPos(engine::Vector3 targetPos, PART type) const;
    // The part's height above the target: `modelHeight` × its ratio.
    float GetPartRatio(PART type) const;
    float GetZoomInDist(PART type) const;

    void OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool pressed() const { return isMouseDown; }
    bool stretching() const { return canStretching; }
    engine::Vector3 aimPoint() const { return heightTempVector; }
    engine::Vector3 cameraGoal() const { return cameraAimPos; }
    float maximumDistance() const { return maxDist; }

private:
    void UpdateRotation();
    void UpdateRotation360();
    void UpdateDist();
    bool PinchStep();  // false when a finger lifted: no zoom this frame
    void UpdatePos();
    // Aim at the part and turn the model to `rotation`; stops the camera's tweens.
    void Aim(PART part, engine::Vector3 rotation);
    void LookNear(PART part);
    void LookFar(PART part, engine::Vector3 rotation);

    bool canVerticalRotation = false;
    bool isMouseDown = false;
    float axisXGap = 0, axisYGap = 0;
    float modelHeight = 0;
    engine::Vector3 heightTempVector;
    engine::Vector3 cameraOriginalPos;
    engine::Vector3 cameraAimPos;
    engine::Vector3 tmpBackward;
    engine::Vector3 tempAngle{0, 180, 0};
    float dist = 0;
    float touchDistRate = 0.04f;
    float zoomSpeed = 20;
    float minDist = 2;
    float maxDist = 7;
    float tempDist = 10;
    bool canStretching = false;

    engine::Touch touch1, touch2;
    engine::Vector2 tempTouchPos1, tempTouchPos2, oldTouchPos1, oldTouchPos2;
};
