#pragma once
// A running tween as an awaitable, a small value copied freely. Whoever waits reads
// IsCompleted, hands its continuation to OnCompleted when it is false, and calls GetResult
// when the continuation runs, which raises OperationCanceledException after a cancellation.
//
// The continuation runs when the tween engine kills the tween: at its completion when it kills
// on completion, on an explicit kill, or through the cancel action registered on the token.
// It joins the tween's kill listeners, so several awaits of one tween, and a kill callback a
// script set, all run. Main thread only.
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/script/Delegate.h"
#include "engine/tween/Tween.h"
#include "motion/TweenCancelBehaviour.h"

struct TweenAwaiter {
    using Continuation = engine::Delegate<void()>;

    TweenAwaiter() = default;
    TweenAwaiter(std::shared_ptr<engine::Tween> tween, engine::CancellationToken cancellationToken, TweenCancelBehaviour behaviour)
        : _tween(std::move(tween)), _cancellationToken(std::move(cancellationToken)), _behaviour(behaviour) {}

    // Not playing: paused, completed or killed. NullReferenceException without a tween.
    bool IsCompleted() const;
    void GetResult() const;
    void OnCompleted(Continuation continuation) const { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) const;
    TweenAwaiter GetAwaiter() const { return *this; }

    std::shared_ptr<engine::Tween> _tween;
    engine::CancellationToken _cancellationToken;
    TweenCancelBehaviour _behaviour = TweenCancelBehaviour::Kill;
};
