#include "motion/TweenAwaiter.h"

#include "engine/core/Exception.h"

namespace {

// One wait: shared by the cancel action and the kill listener, living as long as they do. The
// tween holds the kill listener, so the record holds the tween weakly: a tween dropped without
// being killed takes its wait with it.
struct WaitRecord {
    TweenCancelBehaviour behaviour;
    std::weak_ptr<engine::Tween> tween;
    engine::CancellationRegistration registration;
    TweenAwaiter::Continuation continuation;
};

void CancelTween(const WaitRecord& r) {
    const auto tween = r.tween.lock();
    switch (r.behaviour) {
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

void TweenAwaiter::UnsafeOnCompleted(Continuation continuation) const {
    auto record = std::make_shared<WaitRecord>(WaitRecord{_behaviour, _tween, {}, std::move(continuation)});
    record->registration = _cancellationToken.Register([record] { CancelTween(*record); });
    if (!_tween) return;
    _tween->AddKillListener([record] {
        record->registration.Dispose();
        if (record->continuation) record->continuation();
    });
}
