#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "engine/core/Exception.h"
#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    auto index = it - keys_.begin();
    keys_.insert(it, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    float oldTime = (*this)[index].time;
    RemoveKey(index);
    int at = AddKey(key);
    if (at >= 0) return at;
    // Another key sits at the new time: this one keeps its old time.
    Keyframe kept = key;
    kept.time = oldTime;
    return AddKey(kept);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw IndexOutOfRangeException();
    keys_.erase(keys_.begin() + index);
}

namespace {

float WrapTime(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0) return start;
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(t - start, len);
        case WrapMode::PingPong: return start + Mathf::PingPong(t - start, len);
        default: return Mathf::Clamp(t, start, end);
    }
}

// Index of the first key later than `time` (keys.size() when none), as std::upper_bound finds it;
// a plain scan for the few keys most curves have, where it beats the bisection's branches.
size_t FirstKeyAfter(const std::vector<Keyframe>& keys, float time) {
    constexpr size_t kScanKeys = 8;
    const size_t n = keys.size();
    if (n > kScanKeys) {
        auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
        return static_cast<size_t>(it - keys.begin());
    }
    size_t i = 0;
    while (i < n && !(time < keys[i].time)) ++i;
    return i;
}

// Where a time falls among a curve's keys (two or more), and the Hermite weights of its segment
// there. Curves with the same key times and wrap modes share it.
struct Position {
    size_t next = 0;  // the first key later than the (wrapped) time; 0 or the key count off the segments
    float dt = 0, h00 = 0, h10 = 0, h01 = 0, h11 = 0;
};

Position Locate(const std::vector<Keyframe>& keys, WrapMode pre, WrapMode post, float time) {
    float start = keys.front().time, end = keys.back().time;
    // One call site, so the wrap is inlined.
    if (time < start || time > end) time = WrapTime(time, start, end, time < start ? pre : post);
    Position p;
    p.next = FirstKeyAfter(keys, time);
    if (p.next == 0 || p.next == keys.size()) return p;
    const Keyframe& a = keys[p.next - 1];
    p.dt = keys[p.next].time - a.time;
    if (p.dt <= 0) return p;
    float s = (time - a.time) / p.dt;
    float s2 = s * s, s3 = s2 * s;
    p.h00 = 2 * s3 - 3 * s2 + 1, p.h10 = s3 - 2 * s2 + s, p.h01 = -2 * s3 + 3 * s2, p.h11 = s3 - s2;
    return p;
}

// A cubic Hermite segment; an infinite tangent makes a step.
float ValueAt(const std::vector<Keyframe>& keys, const Position& p) {
    if (p.next == 0) return keys.front().value;
    if (p.next == keys.size()) return keys.back().value;
    const Keyframe &a = keys[p.next - 1], &b = keys[p.next];
    if (p.dt <= 0) return a.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    return p.h00 * a.value + p.h10 * p.dt * a.outTangent + p.h01 * b.value + p.h11 * p.dt * b.inTangent;
}

bool SameTimeline(const AnimationCurve& a, const AnimationCurve& b) {
    if (a.preWrapMode != b.preWrapMode || a.postWrapMode != b.postWrapMode || a.keys().size() != b.keys().size()) return false;
    // Bit for bit: -0 and 0, or two NaNs, would not wrap and divide alike.
    return std::equal(a.keys().begin(), a.keys().end(), b.keys().begin(),
                      [](const Keyframe& x, const Keyframe& y) { return std::bit_cast<uint32_t>(x.time) == std::bit_cast<uint32_t>(y.time); });
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_[0].value;
    return ValueAt(keys_, Locate(keys_, preWrapMode, postWrapMode, time));
}

void AnimationCurve::EvaluateMany(std::span<const AnimationCurve* const> curves, float time, std::span<float> values) {
    const AnimationCurve* located = nullptr;
    Position p;
    for (size_t c = 0; c < curves.size() && c < values.size(); ++c) {
        const AnimationCurve& curve = *curves[c];
        if (curve.keys_.size() < 2) {
            values[c] = curve.Evaluate(time);
            continue;
        }
        if (!located || !SameTimeline(curve, *located)) {
            p = Locate(curve.keys_, curve.preWrapMode, curve.postWrapMode, time);
            located = &curve;
        }
        values[c] = ValueAt(curve.keys_, p);
    }
}

}  // namespace engine
