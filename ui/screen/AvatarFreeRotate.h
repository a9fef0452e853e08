#pragma once
// Turns a 3-D avatar about the vertical axis while the pointer is held on it: a box collider
// (centre (0, 1, 0), size (1, 3, 0.5)) set at start catches the presses; each pressed frame the
// yaw drops by 20 × the turn amount, the axis "Mouse X" × 0.5 where the mouse is the pointer
// (every platform but the Android and iPhone players) and one moving touch's horizontal
// movement × 0.03 on those players. Main thread only.
#include "engine/scene/SceneComponent.h"

class AvatarFreeRotate : public engine::SceneComponent {
public:
    void OnStarted() override;
    void OnColliderPressed() override { isMouseDown = true; }
    void OnColliderReleased() override { isMouseDown = false; }
    void OnFrame() override;

    bool pressed() const { return isMouseDown; }

private:
    bool isMouseDown = false;
};
