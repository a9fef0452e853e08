/*
 * Hands a finished task back to whoever waits for it and decides who frees its coroutine frame.
 * Release destroys the frame if the coroutine is done, otherwise it marks it detached and
 * FinalAwaiter destroys it at the end. The observed flag, set when an awaiter takes the exception,
 * keeps Release from logging it again.
 */
#include "engine/scene/Task.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
void LogUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceledException&) {
        // Cancellation at a reset is expected, not a fault.
    } catch (...) {
        LogHookException();
    }
}
}  // namespace

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.detached) {
        if (p.error) LogUnobserved(p.error);
        h.destroy();
    }
    return std::noop_coroutine();
}

void Task::Awaiter::await_resume() {
    if (h && h.promise().error) {
        h.promise().observed = true;
        std::rethrow_exception(h.promise().error);
    }
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        Release();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Task::~Task() { Release(); }

void Task::Release() {
    if (!h_) return;
    if (h_.done()) {
        if (h_.promise().error && !h_.promise().observed) LogUnobserved(h_.promise().error);
        h_.destroy();
    } else {
        h_.promise().detached = true;  // it frees itself when it finishes
    }
    h_ = {};
}

// The awaiter lives in the suspended coroutine's frame, so the pointer to canceled holds until the
// resume, when await_resume reads it.
void DelayAwaiter::await_suspend(std::coroutine_handle<> h) { TheWorld().AddDelay(milliseconds, h, &canceled); }

}  // namespace engine
