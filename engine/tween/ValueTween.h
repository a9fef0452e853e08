#pragma once
// A tween of one value read and written through a getter and a setter: from the value at its
// start to an end value. Incremental loops add the whole change once per loop.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value `t` of the way from `from` to `to` (t may leave [0, 1] for eases that overshoot).
    using Mix = T (*)(const T& from, const T& to, float t);

    ValueTween(const std::shared_ptr<Object>& target, Getter get, Setter set, T end, float duration, Mix mix)
        : Tween(duration, target), get_(std::move(get)), set_(std::move(set)), end_(end), mix_(mix) {}

    const T& endValue() const { return end_; }
    const T& startValue() const { return start_; }

protected:
    void Begin() override { start_ = get_(); }
    void Apply(int loopIndex, float eased) override {
        T from = loopIndex > 0 ? mix_(start_, end_, static_cast<float>(loopIndex)) : start_;
        T to = loopIndex > 0 ? mix_(start_, end_, static_cast<float>(loopIndex + 1)) : end_;
        set_(mix_(from, to, eased));
    }

private:
    Getter get_;
    Setter set_;
    T start_{}, end_;
    Mix mix_;
};

}  // namespace engine
