/*
 * Turns a queue of injected events into a snapshot that stays fixed between two BeginFrame calls.
 * The injection methods only append to pending_; BeginFrame clears what lasts one frame, then
 * applies events from the front until one of the Apply methods returns false. That event stays at
 * the front and is tried again next frame, which holds back those behind it. The query methods
 * read the resulting touches, mouse fields, axes and key sets without changing them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exception.h"

namespace engine {

namespace {
bool IsEnd(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
constexpr std::string_view kMouseX = "Mouse X", kMouseY = "Mouse Y", kWheel = "Mouse ScrollWheel";
}  // namespace

Input& Input::Get() {
    static Input input;
    return input;
}

// The index is a position in this frame's list, not a finger id; it can shift when BeginFrame
// removes ended touches.
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw ArgumentOutOfRangeException("touch index " + std::to_string(index) + " out of range");
    return touches_[static_cast<size_t>(index)];
}

// Touches that ended this frame are still found. The pointer goes into touches_, so it must not be
// kept across BeginFrame, which erases and appends elements.
const Touch* Input::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// The cast is sound because this overload runs on a non-const Input, so the touch itself is not
// const.
Touch* Input::Find(int fingerId) { return const_cast<Touch*>(std::as_const(*this).FindTouch(fingerId)); }

bool Input::GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
bool Input::GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

// An override wins even over the built-in names. Without one, a mouse that went from x 100 to 130
// this frame gives "Mouse X" 3.0.
float Input::GetAxis(std::string_view name) const {
    if (auto it = axisOverrides_.find(std::string(name)); it != axisOverrides_.end()) return it->second;
    if (name == kMouseX) return (mousePosition_.x - frameStartMouse_.x) * kMouseAxisPerPixel;
    if (name == kMouseY) return (mousePosition_.y - frameStartMouse_.y) * kMouseAxisPerPixel;
    if (name == kWheel) return scroll_;
    if (knownAxes_.count(name)) return 0;
    throw ArgumentException("unknown input axis: " + std::string(name));
}

bool Input::GetKey(std::string_view name) const { return keysHeld_.count(name) > 0; }
bool Input::GetKeyDown(std::string_view name) const { return keysDown_.count(name) > 0; }
bool Input::GetKeyUp(std::string_view name) const { return keysUp_.count(name) > 0; }

void Input::Press(Vector2 position, int pointerId) { Inject({InputEvent::Kind::Press, pointerId, position, 0, {}}); }
void Input::Move(Vector2 position, int pointerId) { Inject({InputEvent::Kind::Move, pointerId, position, 0, {}}); }
void Input::Release(int pointerId) { Inject({InputEvent::Kind::Release, pointerId, {}, 0, {}}); }
void Input::Cancel(int pointerId) { Inject({InputEvent::Kind::Cancel, pointerId, {}, 0, {}}); }
void Input::Scroll(float steps) { Inject({InputEvent::Kind::Scroll, 0, {}, steps, {}}); }
void Input::SetKey(std::string name, bool down) {
    Inject({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, 0, std::move(name)});
}
void Input::SetAxis(std::string name, float value) { Inject({InputEvent::Kind::Axis, 0, {}, value, std::move(name)}); }

// A press and release injected together take three frames: the first shows Began and leaves the
// release queued, the second shows Ended, the third drops the touch. Held keys, the held button
// and known axis names are not cleared here.
void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return IsEnd(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    mouseDown_ = mouseUp_ = false;
    scroll_ = 0;
    axisOverrides_.clear();
    keysDown_.clear();
    keysUp_.clear();
    // Taken before the queue is applied; taken afterwards, both mouse axes would read 0.
    frameStartMouse_ = mousePosition_;
    while (!pending_.empty() && Apply(pending_.front())) pending_.pop_front();
}

bool Input::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Press: return ApplyPress(e);
        case InputEvent::Kind::Move: return ApplyMove(e);
        case InputEvent::Kind::Release: return ApplyEnd(e, TouchPhase::Ended);
        case InputEvent::Kind::Cancel: return ApplyEnd(e, TouchPhase::Canceled);
        // Scroll steps within a frame add up, while a repeated Axis event overwrites the earlier
        // value. Neither kind makes the queue wait.
        case InputEvent::Kind::Scroll: scroll_ += e.value; return true;
        case InputEvent::Kind::KeyDown: return ApplyKey(e, true);
        case InputEvent::Kind::KeyUp: return ApplyKey(e, false);
        case InputEvent::Kind::Axis:
            axisOverrides_[e.name] = e.value;
            knownAxes_.insert(e.name);
            return true;
    }
    return true;
}

bool Input::ApplyPress(const InputEvent& e) {
    Touch* t = Find(e.pointerId);
    if (t && IsEnd(t->phase)) return false;  // released this frame: the new press is next frame's
    if (t) return ApplyMove(e);              // already down: a press where it is now
    // For pointer 0 the mouse jumps to the press position as well, so the mouse axes include that
    // jump even though the touch's own delta starts at zero.
    touches_.push_back(Touch{e.pointerId, e.position, Vector2::zero(), TouchPhase::Began});
    if (e.pointerId == 0) {
        mouseHeld_ = mouseDown_ = true;
        mousePosition_ = e.position;
    }
    return true;
}

// Moves in one frame accumulate: from x 10 to 14 to 19 gives a delta of 9. Began is kept so that
// the frame still shows the touch as new.
bool Input::ApplyMove(const InputEvent& e) {
    Touch* t = Find(e.pointerId);
    if (t && IsEnd(t->phase)) return false;
    if (t) {
        t->deltaPosition = t->deltaPosition + (e.position - t->position);
        t->position = e.position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    if (e.pointerId == 0) mousePosition_ = e.position;
    return true;
}

// A second release in the same frame waits, then finds its touch gone and is dropped. A cancel of
// pointer 0 also counts as the mouse button going up.
bool Input::ApplyEnd(const InputEvent& e, TouchPhase phase) {
    Touch* t = Find(e.pointerId);
    if (!t) return true;  // nothing is down
    if (t->phase == TouchPhase::Began || IsEnd(t->phase)) return false;
    t->phase = phase;
    if (e.pointerId == 0) {
        mouseHeld_ = false;
        mouseUp_ = true;
    }
    return true;
}

// A key cannot be in keysDown_ and keysUp_ in the same frame: the opposite change waits. Repeated
// downs of a held key are consumed without a new down edge.
bool Input::ApplyKey(const InputEvent& e, bool down) {
    if ((down ? keysUp_ : keysDown_).count(e.name)) return false;
    if (down == (keysHeld_.count(e.name) > 0)) return true;  // no change
    if (down) {
        keysHeld_.insert(e.name);
        keysDown_.insert(e.name);
    } else {
        keysHeld_.erase(e.name);
        keysUp_.insert(e.name);
    }
    return true;
}

// Drops queued events and known axis names too, so a custom axis throws again until it is set. The
// object stays in place, so references from Get() remain valid.
void Input::Reset() { *this = Input(); }

}  // namespace engine
