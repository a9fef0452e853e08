#include "engine/math/AnimationCurve.h"

#include <algorithm>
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

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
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

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    const size_t n = keys_.size();
    if (n == 0) return 0;
    if (n == 1) return keys_[0].value;
    float start = keys_.front().time, end = keys_.back().time;
    // One call site, so the wrap is inlined.
    if (time < start || time > end) time = WrapTime(time, start, end, time < start ? preWrapMode : postWrapMode);
    size_t i = FirstKeyAfter(keys_, time);
    if (i == 0) return keys_.front().value;
    if (i == n) return keys_.back().value;
    return Hermite(keys_[i - 1], keys_[i], time);
}

}  // namespace engine
