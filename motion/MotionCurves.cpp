/*
 * Holds the movers' shared handling of a missing curve and of a duration that is not a number.
 */
#include "motion/MotionCurves.h"

#include <cmath>
#include <string>

#include "engine/core/Exception.h"

namespace motion {

float Evaluate(const CurveRef& curve, float t, const char* what) {
    if (!curve) throw engine::NullReferenceException(std::string(what) + " is null");
    return curve->Evaluate(t);
}

CurveRef CopyCurve(const CurveRef& curve) { return curve ? std::make_shared<engine::AnimationCurve>(*curve) : nullptr; }

// Only NaN is replaced; a duration of 0 divides as it stands, so 0.5 / 0 gives infinity, which
// passes a t >= 1 test.
float TimeFraction(float elapsed, float duration) { return elapsed / (std::isnan(duration) ? 0.0f : duration); }

}  // namespace motion
