#pragma once
// A curve of keys with tangents, evaluated piecewise as cubic Hermite segments. Outside the
// keys' time range the pre- and post-wrap modes decide: Clamp (the end key's value), Loop
// (repeat the range) or PingPong (bounce back and forth). An infinite tangent makes a step.
// Scripts and components hold curves by reference (std::shared_ptr, which may be none), as the
// engine object it is; C++ code may also copy one like a value (a copy is a new object).
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve : public Object {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(const AnimationCurve& other) : Object(), preWrapMode(other.preWrapMode), postWrapMode(other.postWrapMode), keys_(other.keys_) {}
    AnimationCurve& operator=(const AnimationCurve& other) {
        preWrapMode = other.preWrapMode;
        postWrapMode = other.postWrapMode;
        keys_ = other.keys_;
        return *this;
    }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    // Each curve's Evaluate(time) into `values` (as many as both spans hold; no null curves).
    // Curves with the same key times and wrap modes as the one before them share its wrap,
    // segment search and Hermite weights, so a set of curves on one time axis costs little more
    // than one.
    static void EvaluateMany(std::span<const AnimationCurve* const> curves, float time, std::span<float> values);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<size_t>(index)); }
    // Index of the added key, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index (it may move; when another key sits at the new time it keeps
    // its old time); index of the key afterwards.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
