#pragma once
// A tween of one value read and written through a getter and a setter: from the value at its
// start to an end value. Incremental loops add the whole change once per loop.
//
// `Access` reaches the target: `T Get()`, `void Set(const T&)` and `T Mix(from, to, t)`, the
// value `t` of the way from `from` to `to` (t may leave [0, 1] for eases that overshoot). The
// default holds them as std::function and a function pointer; the engine's own starters give
// an access of their own type, so a frame's step calls no function through a pointer.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T (*mix)(const T& from, const T& to, float t);

    T Get() const { return get(); }
    void Set(const T& v) const { set(v); }
    T Mix(const T& from, const T& to, float t) const { return mix(from, to, t); }
};

template <class T, class Access = FunctionAccess<T>>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = T (*)(const T& from, const T& to, float t);

    ValueTween(const std::shared_ptr<Object>& target, Access access, T end, float duration)
        : Tween(duration, target), end_(end), access_(std::move(access)) {}
    ValueTween(const std::shared_ptr<Object>& target, Getter get, Setter set, T end, float duration, Mix mix)
        requires std::is_same_v<Access, FunctionAccess<T>>
        : ValueTween(target, Access{std::move(get), std::move(set), mix}, end, duration) {}

    const T& endValue() const { return end_; }
    const T& startValue() const { return start_; }

protected:
    void Begin() override { start_ = access_.Get(); }
    void Apply(int loopIndex, float eased) override {
        if (loopIndex == 0) return access_.Set(access_.Mix(start_, end_, eased));
        T from = access_.Mix(start_, end_, static_cast<float>(loopIndex));
        T to = access_.Mix(start_, end_, static_cast<float>(loopIndex + 1));
        access_.Set(access_.Mix(from, to, eased));
    }

private:
    T start_{}, end_;  // next to the base's step fields
    Access access_;
};

}  // namespace engine
