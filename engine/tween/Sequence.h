#pragma once
// Tweens and intervals played one after another as one tween. A tween appended to a sequence
// is driven by it (the manager no longer advances it on its own); its delay is part of its
// slot and an endless one plays one loop there. The sequence's own ease (linear unless set)
// maps its time; its loops replay the children from their start values.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    // Before the sequence starts; later appends, and a tween already in a sequence or killed,
    // are refused with InvalidOperationException.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);

protected:
    void Apply(int loopIndex, float eased) override;
    void OnKilled() override;  // its tweens die with it

private:
    struct Slot {
        float start = 0;
        std::shared_ptr<Tween> tween;  // null for an interval
        bool ended = false;            // its end was reached in the current pass
    };
    std::vector<Slot> slots_;
    float lastTime_ = 0;
};

}  // namespace engine
