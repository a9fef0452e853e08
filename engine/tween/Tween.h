#pragma once
// A running tween: timing, loops, easing, play state and callbacks. What it animates is its
// subclass's (a property, a sequence of tweens, a shake or a punch).
//
// Time: after its delay, a tween's position runs from 0 to its full duration (duration times
// loops, infinite for loops -1). Each loop plays forward (restart), alternately forward and
// back (yoyo), or forward again from where the last one ended (incremental). Start values are
// read when the delay is over. A tween advances once per frame through the TweenManager, on
// scaled game time or, when `SetUnscaled`, unscaled time; a tween inside a sequence is driven
// by its sequence instead.
//
// Control: Kill ends it for good (with completing: it first jumps to its end and runs its
// completion); Complete jumps to the end, runs the completion, then kills it when it kills on
// completion. The completion runs before the kill callback, which runs before the native kill
// listeners, in the order added. Callbacks are replaced by setting them again; on a killed
// tween every setter and control does nothing. An exception from a callback is logged and the
// tween goes on. A tween whose target is destroyed is killed quietly (its callbacks run, no
// error) at its next update. Main thread only.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Sequence;

class Tween : public Object {
public:
    static constexpr float kInfinite = std::numeric_limits<float>::infinity();

    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    // 1 (or 0) plays once; -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetUnscaled(bool unscaled);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Native code only (awaiters and the like); not reachable from scripts.
    void AddKillListener(std::function<void()> listener);

    void Play();
    void Pause();
    void Kill(bool complete = false);
    void Complete();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    bool IsComplete() const { return killed_ || completed_; }
    float Delay() const { return delay_; }
    float Duration() const { return duration_; }  // one loop
    float FullDuration() const;                    // with loops; kInfinite when endless
    float Position() const { return position_; }  // after the delay
    Ease ease() const { return ease_; }
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool Unscaled() const { return unscaled_; }
    bool InSequence() const { return inSequence_; }
    const Object* Target() const { return targetId_; }

    // The frame's step; the manager calls it with the delta this tween runs on.
    void Advance(float delta);

protected:
    // `target` is what the tween animates: its destruction kills the tween, and "kill every
    // tween of this target" finds it. None for a sequence.
    explicit Tween(float duration, const std::shared_ptr<Object>& target = nullptr);
    void SetDuration(float duration);
    // Reads the start values; called once, when the delay is over.
    virtual void Begin() {}
    // Shows the tween at `loopIndex` (0-based) and `fraction` of that loop, eased.
    virtual void Apply(int loopIndex, float easedFraction) = 0;
    // Once killed, before the kill callback.
    virtual void OnKilled() {}

private:
    friend class Sequence;
    friend class TweenManager;
    void GoTo(float position);
    void EnsureBegun();
    void Finish();
    void RunCompletion();
    void Call(const std::function<void()>& fn, const char* what);

    // Main thread only, so an unexpired target cannot go away between the two tests.
    bool TargetAlive() const { return !targetId_ || (!target_.expired() && !targetId_->IsDestroyed()); }

    // Members in the order of use: what a frame's step of a running tween reads comes last,
    // next to the subclass's own, so that the step touches few cache lines.
    std::function<void()> onComplete_, onKill_;
    // The first kill listener apart: most tweens that have one have one (an await), which
    // then costs no list.
    std::function<void()> firstKillListener_;
    std::vector<std::function<void()>> killListeners_;
    float delay_ = 0, delayElapsed_ = 0;
    LoopType loopType_ = LoopType::Restart;

    std::weak_ptr<Object> target_;
    const Object* targetId_;
    float inverseDuration_ = 0, position_ = 0;
    int loops_ = 1;

protected:
    float duration_ = 0;
    Ease ease_;

private:
    bool autoKill_;
    bool unscaled_ = false;
    bool playing_ = true, begun_ = false, completed_ = false, killed_ = false, inSequence_ = false;
};

}  // namespace engine
