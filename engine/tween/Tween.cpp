/*
 * Moves a tween through its delay, loops and end, and runs its callbacks. Advance is the per-frame
 * entry: it waits out the delay, then GoTo turns the position into a loop and an eased fraction
 * for the subclass's Apply. Complete and Kill can jump to the end through the same GoTo. Finish is
 * the one place that sets killed_, which the setters and controls test first.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

Tween::Tween(float duration, const std::shared_ptr<Object>& target)
    : target_(target),
      targetId_(target.get()),
      ease_(TweenSettings::Get().defaultEaseType),
      autoKill_(TweenSettings::Get().defaultAutoKill) {
    SetDuration(duration);
}

// Zero, negative and NaN durations all become 0, with an inverse of 0 in place of a division by
// zero. Change the duration only here, so that the two stay in step.
void Tween::SetDuration(float duration) {
    duration_ = duration > 0 ? duration : 0;
    inverseDuration_ = duration_ > 0 ? 1 / duration_ : 0;
}

Tween& Tween::SetEase(Ease e) {
    if (!killed_) ease_ = e;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (!killed_ && !begun_) delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!killed_) {
        loops_ = loops < 0 ? -1 : std::max(loops, 1);
        loopType_ = type;
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (!killed_) autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (!killed_) unscaled_ = unscaled;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (!killed_) onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (!killed_) onKill_ = std::move(callback);
    return *this;
}
// A listener added after the kill is dropped, not called.
void Tween::AddKillListener(std::function<void()> listener) {
    if (killed_ || !listener) return;
    if (!firstKillListener_) firstKillListener_ = std::move(listener);
    else killListeners_.push_back(std::move(listener));
}

float Tween::FullDuration() const { return loops_ < 0 ? kInfinite : duration_ * static_cast<float>(loops_); }

void Tween::Play() {
    if (!killed_) playing_ = true;
}
void Tween::Pause() {
    if (!killed_) playing_ = false;
}

void Tween::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        log::Exception(e, what);
    } catch (...) {
        log::Error(std::string(what) + ": unknown exception");
    }
}

// begun_ is set before Begin so that a nested call cannot read the start values twice. Filling
// delayElapsed_ lets Complete or a completing Kill skip the remaining delay.
void Tween::EnsureBegun() {
    if (begun_) return;
    begun_ = true;
    delayElapsed_ = delay_;
    Begin();
}

// With duration 2 and three loops, position 5 is loop 2 at fraction 0.5. Position 6 would be loop
// 3, which does not exist, so it becomes loop 2 at fraction 1.
void Tween::GoTo(float position) {
    EnsureBegun();
    const float full = FullDuration();
    position_ = std::clamp(position, 0.0f, full);
    int loop = 0;
    float fraction = 1;
    if (loops_ == 1) {  // the common case: no loop to find
        if (duration_ > 0) fraction = std::min(position_ * inverseDuration_, 1.0f);
    } else if (duration_ > 0) {
        float loopsDone = std::floor(position_ * inverseDuration_);
        loop = static_cast<int>(loopsDone);
        fraction = position_ * inverseDuration_ - loopsDone;
        if (loops_ >= 0 && loop >= loops_) loop = loops_ - 1, fraction = 1;
        if (fraction == 0 && loop > 0 && position_ >= full) --loop, fraction = 1;
    } else {
        // With no duration there is no time to divide, so the last loop is shown finished, or the
        // first one when endless.
        loop = loops_ < 0 ? 0 : loops_ - 1;
    }
    // The fraction is mirrored before easing, so the way back retraces the same curve: 0.25 into
    // loop 1 shows the point at 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    Apply(loopType_ == LoopType::Incremental ? loop : 0, EaseValue(ease_, fraction));
}

void Tween::Advance(float delta) {
    if (killed_ || completed_ || !playing_) return;
    // Tested before anything is applied; Finish is called directly, so no completion runs for a
    // lost target.
    if (!TargetAlive()) return Finish();
    if (begun_ && loops_ == 1) {  // the common case, one loop under way: GoTo's result, shorter
        const float next = position_ + delta;
        if (next >= 0 && next < duration_) {
            position_ = next;
            return Apply(0, EaseValue(ease_, next * inverseDuration_));
        }
    }
    if (!begun_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay counts as motion: with a delay of 0.5 and two steps of 0.3, the
        // tween starts at 0.1.
        delta = delayElapsed_ - delay_;
        EnsureBegun();
    }
    const float full = FullDuration();
    const float next = position_ + delta;
    if (next < full) return GoTo(next);
    GoTo(full);
    // Set before the callback, so that a Complete or Kill(true) made inside it does not run the
    // completion again.
    completed_ = true;
    RunCompletion();
    if (autoKill_ && !killed_) Finish();
}

void Tween::RunCompletion() {
    // A copy is called because the callback may kill the tween or set a new completion, which
    // would destroy the function while it runs.
    auto callback = onComplete_;
    Call(callback, "tween completion");
}

void Tween::Complete() {
    if (killed_) return;
    if (!completed_) {
        if (std::isinf(FullDuration())) return;  // an endless tween has no end to jump to
        GoTo(FullDuration());
        completed_ = true;
        RunCompletion();
    }
    if (autoKill_ && !killed_) Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // An endless tween has no end to show, so it is killed without its completion even when
    // completing was asked for.
    if (complete && !completed_ && !std::isinf(FullDuration())) {
        GoTo(FullDuration());
        completed_ = true;
        RunCompletion();
        if (killed_) return;
    }
    Finish();
}

void Tween::Finish() {
    if (killed_) return;
    // Marked first, so that a Kill from OnKilled or a callback returns at once. A sequence's
    // children die in OnKilled, before its own kill callback.
    killed_ = true;
    playing_ = false;
    TweenManager::Get().NoteLeaving();
    OnKilled();
    // Moved into locals, the callbacks stay valid while they run, and what they captured is
    // released when this returns.
    auto onKill = std::move(onKill_);
    auto first = std::move(firstKillListener_);
    auto listeners = std::move(killListeners_);
    onComplete_ = nullptr;
    Call(onKill, "tween kill callback");
    Call(first, "tween kill listener");
    for (auto& l : listeners) Call(l, "tween kill listener");
}

}  // namespace engine
