#include "motion/TweenAwaiter.h"

#include "engine/core/Exception.h"

namespace {

// A cancellation's effect on the tween, held weakly: the tween holds the kill listener, which
// disposes this action's registration, and a tween dropped without being killed goes at once.
void CancelTween(TweenCancelBehaviour behaviour, const std::weak_ptr<engine::Tween>& weak) {
    const auto tween = weak.lock();
    switch (behaviour) {
        case TweenCancelBehaviour::Kill:
            if (tween) tween->Kill(false);
            return;
        case TweenCancelBehaviour::KillWithCompleteCallback:
            if (tween) tween->Kill(true);
            return;
        case TweenCancelBehaviour::Complete:
            if (tween) tween->Complete();
            return;
    }
    throw engine::ArgumentOutOfRangeException("behaviour: not a TweenCancelBehaviour");
}

}  // namespace

bool TweenAwaiter::IsCompleted() const {
    if (!_tween) throw engine::NullReferenceException();
    return !_tween->IsPlaying();
}

void TweenAwaiter::GetResult() const { _cancellationToken.ThrowIfCancellationRequested(); }

// The cancel action and the kill listener share nothing once both exist, so each holds its own
// part: the action the behaviour and the tween, the listener the registration and the
// continuation.
void TweenAwaiter::UnsafeOnCompleted(Continuation continuation) const {
    auto registration = _cancellationToken.Register(
        [behaviour = _behaviour, tween = std::weak_ptr<engine::Tween>(_tween)] { CancelTween(behaviour, tween); });
    if (!_tween) return;
    _tween->AddKillListener([registration, continuation = std::move(continuation)]() mutable {
        registration.Dispose();
        if (continuation) continuation();
    });
}
