#pragma once
// What the movers share: their curves, held by reference so scripts and records can share and
// replace them, and the time fraction of a move.
#include <memory>

#include "engine/math/AnimationCurve.h"

namespace motion {

using CurveRef = std::shared_ptr<engine::AnimationCurve>;

// The curve at `t`; NullReferenceException naming `what` when there is none.
float Evaluate(const CurveRef& curve, float t, const char* what);
// A copy for a cloned component, so the clone's curve edits stay its own.
CurveRef CopyCurve(const CurveRef& curve);
// elapsed / duration, where a duration that is not a number counts as 0: 0 / 0 (not a number)
// at the first frame of a move without duration, then infinity.
float TimeFraction(float elapsed, float duration);

}  // namespace motion
