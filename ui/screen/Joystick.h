#pragma once
// An on-screen stick on a UI element: a press inside the press area starts tracking, the knob
// follows the pointer inside a circle around the background's origin, and the stick publishes
// the drag's unit direction (`xRange`, `yRange`), its ground-plane form (`targetDirection`)
// and its angle in degrees (up 0, left 90, down 180, right 270). The outputs change only in
// the after-frame step; the release of any pointer resets them. A direction arrow turns with
// the drag and shows once the pointer is beyond 0.4 of the radius. A missing knob, background
// or press area raises NullReferenceException from the step that needs it. Main thread only.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class SceneObject;
class UIPointerEvent;
class UIRect;
}  // namespace engine

class Joystick : public engine::SceneComponent {
public:
    std::shared_ptr<engine::SceneObject> joystickArrow;
    std::shared_ptr<engine::SceneObject> joystickUI;
    std::shared_ptr<engine::UIRect> joyCenter;
    std::shared_ptr<engine::UIRect> joyBackground;
    std::shared_ptr<engine::UIRect> joystickRect;
    std::shared_ptr<engine::UIRect> joystickDragRect;
    float angle = 0;
    float xRange = 0;
    float yRange = 0;
    bool isMove = false;
    engine::Vector3 targetDirection;

    void OnStarted() override;
    void OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnDragged(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnLateFrame() override;

    float radius() const { return joyRadius; }

private:
    void UpdateJoyCenter(const engine::UIPointerEvent& event);

    std::shared_ptr<engine::UIRect> arrow;
    float joyRadius = 0;
    engine::Vector2 mousePos;
    std::shared_ptr<engine::UIPointerEvent> eventData_;
};
