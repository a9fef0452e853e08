#pragma once
// A small awaitable task and a delay that resumes on the frame thread:
//
//   Task ShowThenClose() {
//       label->SetText("welcome...");
//       co_await Delay(300);   // real (unscaled) milliseconds
//       Destroy(panel);
//   }
//
// A task starts at once and runs until its first suspension. Awaiting a task resumes the
// awaiter when it finishes and rethrows its exception. A task whose Task object is dropped
// before it finishes runs on and frees itself; an exception it raises then is logged as an
// unhandled error. A delay of 0 ms or less does not suspend. Pending delays resume during the
// frame's continuation phase once their time has passed; Player::Reset resumes them with
// TaskCanceledException, which is not logged.
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Exception.h"

namespace engine {

QM_DECLARE_EXCEPTION(TaskCanceledException, InvalidOperationException, "A task was canceled.")

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        bool detached = false;
        bool observed = false;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsCompleted() const { return !h_ || h_.done(); }

    struct Awaiter {
        std::coroutine_handle<promise_type> h;
        bool await_ready() const noexcept { return !h || h.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation = awaiting; }
        void await_resume();
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
    void Release();
    std::coroutine_handle<promise_type> h_;
};

struct DelayAwaiter {
    int milliseconds;
    bool canceled = false;
    bool await_ready() const noexcept { return milliseconds <= 0; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {
        if (canceled) throw TaskCanceledException();
    }
};

inline DelayAwaiter Delay(int milliseconds) { return DelayAwaiter{milliseconds}; }

}  // namespace engine
