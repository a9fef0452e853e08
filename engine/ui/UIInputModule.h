#pragma once
// Turns the input devices into pointer hooks, once a frame in the frame driver's event slot
// (FrameSlot::Event: after the input of the frame is applied, the starts and the physics
// steps, before the OnFrame hooks). Touches are the pointers on the phone players (Android,
// iPhone); everywhere else the mouse's primary button is (pointer id -1).
//
// For each pointer, against the first hit of the event system's RaycastAll:
//   enter / leave  as the hit changes: a leave to the old hit's handler unless the new hit
//                  lies within it, an enter to the new hit's unless the old one lay within it
//   press          OnPointerPressed; the object that took it (or, when none did, the one that
//                  handles clicks) is the pressed object; OnDragArmed to the drag handler
//   drag           once the pointer is more than 10 pixels from where it pressed:
//                  OnDragBegan, then OnDragged at each move; a drag taken by another object
//                  than the pressed one releases the pressed object and cancels its click
//   release        OnPointerReleased to the pressed object, wherever the pointer is; then
//                  OnPointerClicked when the pointer is over that same object's click
//                  handler and the click was not cancelled; then OnDragEnded
//   scroll         OnScrolled to the hit's handler when the wheel turned
// A touch's press comes after its enter, and its release ends with a leave. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/UIRaycaster.h"

namespace engine {

class EventSystem;
class UIPointerEvent;

class UIInputModule {
public:
    static constexpr float kDragThreshold = 10;  // pixels
    static constexpr int kMousePointerId = -1;

    void Process(const EventSystem& eventSystem);
    // Forgets every pointer without sending hooks.
    void Clear();
    // The live record of a pointer, or none.
    std::shared_ptr<UIPointerEvent> Pointer(int pointerId) const;

private:
    void ProcessTouches(const EventSystem& eventSystem);
    void ProcessMouse(const EventSystem& eventSystem);
    void Raycast(const EventSystem& eventSystem, UIPointerEvent& e);
    void Hover(const std::shared_ptr<UIPointerEvent>& e, const std::shared_ptr<SceneObject>& hit);
    void Press(const std::shared_ptr<UIPointerEvent>& e);
    void Drag(const std::shared_ptr<UIPointerEvent>& e);
    void Release(const std::shared_ptr<UIPointerEvent>& e);

    std::shared_ptr<UIPointerEvent> mouse_;
    std::map<int, std::shared_ptr<UIPointerEvent>> touches_;
    std::vector<UIRaycastHit> hits_;
    std::weak_ptr<UIRaycaster> firstHitModule_;
};

}  // namespace engine
