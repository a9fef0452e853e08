/*
 * Bundles a tween, a token and a cancel behaviour into an awaiter; nothing is registered on either
 * until a continuation is handed over.
 */
#pragma once
// Tweens as awaitables.
#include "engine/core/Object.h"
#include "motion/TweenAwaiter.h"

class TweenExtention : public engine::Object {
public:
    static TweenAwaiter ToAwaiter(std::shared_ptr<engine::Tween> tween, engine::CancellationToken cancellationToken = {},
                                  TweenCancelBehaviour behaviour = TweenCancelBehaviour::Kill) {
        return TweenAwaiter(std::move(tween), std::move(cancellationToken), behaviour);
    }
};
