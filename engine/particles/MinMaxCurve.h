#pragma once
// A particle setting that is a constant, a random value between two constants, a curve, or a
// random value between two curves. One scalar serves as the constant of a constant value and
// as the multiplier of a curve, so scaling a setting works the same in every mode. Curves are
// evaluated at the system's normalised time (or a particle's age fraction), `lerp` picks
// between the lower and upper value.
#include <optional>

#include "engine/math/AnimationCurve.h"

namespace engine {

enum class ParticleCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : scalar_(constant) {}  // NOLINT: a number is a constant setting
    MinMaxCurve(float min, float max) : mode_(ParticleCurveMode::TwoConstants), scalar_(max), min_(min) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode_(ParticleCurveMode::Curve), scalar_(multiplier), curveMax_(std::move(curve)) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode_(ParticleCurveMode::TwoCurves), scalar_(multiplier), curveMin_(std::move(min)), curveMax_(std::move(max)) {}

    ParticleCurveMode mode() const { return mode_; }
    float constant() const { return scalar_; }
    void SetConstant(float v) { scalar_ = v; }
    float constantMax() const { return scalar_; }
    void SetConstantMax(float v) { scalar_ = v; }
    float constantMin() const { return min_; }
    void SetConstantMin(float v) { min_ = v; }
    float curveMultiplier() const { return scalar_; }
    void SetCurveMultiplier(float v) { scalar_ = v; }
    // The curves, null where the mode has none: `curve` is the upper one.
    const AnimationCurve* curve() const { return curveMax_ ? &*curveMax_ : nullptr; }
    const AnimationCurve* curveMax() const { return curve(); }
    const AnimationCurve* curveMin() const { return curveMin_ ? &*curveMin_ : nullptr; }

    float Evaluate(float time, float lerp = 1) const;

private:
    ParticleCurveMode mode_ = ParticleCurveMode::Constant;
    float scalar_ = 0;
    float min_ = 0;
    std::optional<AnimationCurve> curveMin_, curveMax_;
};

}  // namespace engine
