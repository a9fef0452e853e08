/*
 * Records each awaited wait in the coroutine's promise and suspends; ReadyToResume tests that
 * record against the game clock, and Resume clears it and runs the body to its next wait. The
 * wrapper is the sole owner of the coroutine frame: a move empties the source, and destruction
 * frees the frame.
 */
#include "engine/scene/ResumableRoutine.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

void ResumableRoutine::promise_type::unhandled_exception() { LogHookException(); }

std::suspend_always ResumableRoutine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    until = GameClock().Time() + w.seconds;
    sinceFrame = GameClock().FrameCount();
    return {};
}

std::suspend_always ResumableRoutine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    sinceFrame = GameClock().FrameCount();
    return {};
}

std::suspend_always ResumableRoutine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    sinceFrame = GameClock().FrameCount();
    return {};
}

ResumableRoutine& ResumableRoutine::operator=(ResumableRoutine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

ResumableRoutine::~ResumableRoutine() {
    if (h_) h_.destroy();
}

bool ResumableRoutine::ReadyToResume() const {
    if (done()) return false;
    const promise_type& p = h_.promise();
    if (p.wait == WaitKind::None) return true;
    // A wait begun in frame 10 is not ready before frame 11, even for zero seconds.
    if (GameClock().FrameCount() <= p.sinceFrame) return false;
    switch (p.wait) {
        case WaitKind::Seconds: return GameClock().Time() >= p.until;
        // An empty condition counts as met; calling it would throw.
        case WaitKind::Until: return !p.condition || p.condition();
        default: return true;
    }
}

void ResumableRoutine::Resume() {
    if (done()) return;
    // Cleared before resuming, because the body records its next wait while it runs.
    h_.promise().wait = WaitKind::None;
    h_.resume();
}

}  // namespace engine
