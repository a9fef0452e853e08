/*
 * Resolves a setting to one number: only the curve modes read `time`, and only the two-value modes
 * read `lerp`.
 */
#include "engine/particles/MinMaxCurve.h"

#include "engine/math/Mathf.h"

namespace engine {

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode_) {
        case ParticleCurveMode::Constant: return scalar_;
        case ParticleCurveMode::TwoConstants: return Mathf::Lerp(min_, scalar_, lerp);
        // The constructors that choose a curve mode also fill its curves.
        case ParticleCurveMode::Curve: return curveMax_->Evaluate(time) * scalar_;
        case ParticleCurveMode::TwoCurves:
            return Mathf::Lerp(curveMin_->Evaluate(time), curveMax_->Evaluate(time), lerp) * scalar_;
    }
    return scalar_;
}

}  // namespace engine
