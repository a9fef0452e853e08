#pragma once
// Cancellation: a source that can be cancelled once, tokens that observe it, and actions
// registered on a token that run when it is cancelled.
//
// A default token (`CancellationToken::None()`) never cancels. An action registered on a token
// already cancelled runs at once, in Register. `Cancel` runs every registered action in the
// order registered, outside the source's lock: an action may dispose its own or any other
// registration, register new ones (they run at once) or call Cancel again (which returns at
// once). A registration disposed before its turn does not run. When actions throw, every
// action still runs and Cancel then rethrows the first failure. Thread-safe.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct CancellationState;
}

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    // Unregisters the action; no effect once it ran or was disposed.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const;
    // OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // A token that never cancels returns a registration that does nothing.
    CancellationRegistration Register(std::function<void()> action) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
