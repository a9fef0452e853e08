/*
 * Plays its children by mapping its own eased time onto slots laid end to end. Append and
 * AppendInterval add slots and lengthen the duration; Apply then positions the children through
 * GoTo, so their own Advance, with its pause and auto-kill handling, is bypassed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exception.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Append turns endless loops into one, but SetLoops can make a child endless again later; this
// keeps its length finite.
float OneLoopFull(const Tween& t) { return std::isinf(t.FullDuration()) ? t.Duration() : t.FullDuration(); }
}  // namespace

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!tween) throw ArgumentNullException("tween");
    if (begun_ || !IsActive()) throw InvalidOperationException("a sequence takes tweens only before it starts");
    if (tween->InSequence() || !tween->IsActive() || tween.get() == this)
        throw InvalidOperationException("the tween is already in a sequence, killed, or this sequence");
    tween->inSequence_ = true;
    TweenManager::Get().NoteLeaving();
    if (tween->loops_ < 0) tween->loops_ = 1;
    slots_.push_back({duration_, tween, false});
    // A child of 1 second with two loops and a 0.5 delay, appended at 2, moves the end to 4.5. Set
    // delay and loops before appending, as the length is measured here.
    SetDuration(duration_ + tween->Delay() + OneLoopFull(*tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (begun_ || !IsActive()) throw InvalidOperationException("a sequence takes intervals only before it starts");
    slots_.push_back({duration_, nullptr, false});
    SetDuration(duration_ + (seconds > 0 ? seconds : 0));
    return *this;
}

void Sequence::Apply(int, float eased) {
    const float time = eased * duration_;
    if (time < lastTime_)
        for (auto& s : slots_) s.ended = false;  // a new loop, or yoyo's way back
    lastTime_ = time;
    for (auto& s : slots_) {
        if (!s.tween || !s.tween->IsActive()) continue;
        Tween& t = *s.tween;
        const float local = time - s.start - t.Delay();
        if (local < 0) {
            // A child not yet begun is left alone, since GoTo would read its start values too
            // early.
            if (t.begun_) t.GoTo(0);  // not reached in this pass: back at its start
            continue;
        }
        const float full = OneLoopFull(t);
        t.GoTo(std::min(local, full));
        if (local >= full && !s.ended) {
            // Set before the callback, so that later frames of this pass do not run the completion
            // again.
            s.ended = true;
            t.RunCompletion();
        }
    }
}

}  // namespace engine

namespace engine {

void Sequence::OnKilled() {
    for (auto& s : slots_)
        if (s.tween) s.tween->Kill();
}

}  // namespace engine
