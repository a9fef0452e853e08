#pragma once
// Resumable routines: C++20 coroutines started on a component, resumed by the frame driver.
//
//   ResumableRoutine Blink() {
//       co_await WaitForSeconds(0.5f);   // scaled game time
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. Each wait lasts at least until the next
// frame; waiting routines are checked once a frame, after the delayed calls. A routine dies with
// its component, when its scene object is deactivated, or by StopRoutine; an exception that
// escapes it is logged and ends that routine only. Only the three waits above can be awaited.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};

// Identifies a started routine for StopRoutine; 0 when none was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class ResumableRoutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float until = 0;          // game time, for Seconds
        int64_t sinceFrame = 0;   // frame count when the wait began
        std::function<bool()> condition;

        ResumableRoutine get_return_object() { return ResumableRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
    };

    ResumableRoutine() = default;
    ResumableRoutine(ResumableRoutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    ResumableRoutine& operator=(ResumableRoutine&& o) noexcept;
    ResumableRoutine(const ResumableRoutine&) = delete;
    ResumableRoutine& operator=(const ResumableRoutine&) = delete;
    ~ResumableRoutine();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Frame driver only.
    bool ReadyToResume() const;
    void Resume();

private:
    explicit ResumableRoutine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace engine
