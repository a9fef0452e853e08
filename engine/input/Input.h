#pragma once
// The input devices as the current frame sees them: touches, the mouse, named axes and keys.
//
// Changes are injected (by the platform, a test, an input file or a script harness) at any
// time and take effect at the next frame's start, when the frame driver calls BeginFrame. A
// Began or Ended phase, a button or key going down or up, lasts exactly one frame: a change
// that would hide one set earlier in the same batch (a release right after its press) waits
// for the next frame, together with everything injected after it, so order is kept.
//
// Pointer 0 is also the mouse: its press and release are mouse button 0 and its position is
// the mouse position, which stays where the pointer left it. A move of pointer 0 while it is
// up moves the mouse (hover); a move of any other pointer that is not down is ignored.
//
// Axes: "Mouse X" and "Mouse Y" are the mouse's movement this frame times kMouseAxisPerPixel,
// "Mouse ScrollWheel" the wheel steps scrolled this frame; an Axis event sets the named axis
// for that one frame instead (and makes any other name a known axis reading 0 afterwards).
//
// Main thread only.
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
public:
    static constexpr float kMouseAxisPerPixel = 0.1f;

    static Input& Get();

    // The current frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;  // ArgumentOutOfRangeException past the count
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    Vector2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    float MouseScrollDelta() const { return scroll_; }
    float GetAxis(std::string_view name) const;  // ArgumentException for an unknown axis
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // Injection; applied at the next frame's start.
    void Inject(InputEvent event) { pending_.push_back(std::move(event)); }
    void Press(Vector2 position, int pointerId = 0);
    void Move(Vector2 position, int pointerId = 0);
    void Release(int pointerId = 0);
    void Cancel(int pointerId = 0);
    void Scroll(float steps);
    void SetKey(std::string name, bool down);
    void SetAxis(std::string name, float value);

    // Frame driver only.
    void BeginFrame();
    void Reset();

private:
    Input() = default;
    Touch* Find(int fingerId);
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& e);
    bool ApplyPress(const InputEvent& e);
    bool ApplyMove(const InputEvent& e);
    bool ApplyEnd(const InputEvent& e, TouchPhase phase);
    bool ApplyKey(const InputEvent& e, bool down);

    std::deque<InputEvent> pending_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_, frameStartMouse_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    float scroll_ = 0;
    std::unordered_map<std::string, float> axisOverrides_;
    std::set<std::string, std::less<>> knownAxes_, keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
