/*
 * Interpolates two vectors by turning the direction about their common axis while the length
 * changes linearly.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float ma = a.magnitude(), mb = b.magnitude();
    // A vector this short has no dependable direction to turn.
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float angle = Angle(na, nb);
    Vector3 axis = Cross(na, nb);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Parallel vectors need no turn, so their missing axis is harmless.
        if (Dot(na, nb) > 0) return LerpUnclamped(a, b, t);
        // Opposite directions: pick any perpendicular axis.
        axis = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    Vector3 dir = Quaternion::AngleAxis(angle * t, axis) * na;
    // Lengths 2 and 4 at t = 0.5 give 3.
    return dir * (ma + (mb - ma) * t);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
