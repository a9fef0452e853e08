/*
 * Evaluates the curve from cached coefficients. Each evaluation first compares the control points
 * with those last used, so an end point set through SetEndPos takes effect at the next call.
 */
#include "motion/BezierMovement.h"

namespace {
// Exact, component by component: any change must recompute.
bool Same(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

void BezierMovement::SetConstant() {
    // Order matters: b needs c, and a needs both. Points 0, 0, 10, 10 give c = 0, b = 30, a = -20,
    // so t = 0.5 yields 7.5 - 2.5 = 5.
    cx = 3 * (p1.x - p0.x), bx = 3 * (p2.x - p1.x) - cx, ax = p3.x - p0.x - cx - bx;
    cy = 3 * (p1.y - p0.y), by = 3 * (p2.y - p1.y) - cy, ay = p3.y - p0.y - cy - by;
    cz = 3 * (p1.z - p0.z), bz = 3 * (p2.z - p1.z) - cz, az = p3.z - p0.z - cz - bz;
}

void BezierMovement::CheckConstant() {
    if (Same(p0, b0) && Same(p1, b1) && Same(p2, b2) && Same(p3, b3)) return;
    SetConstant();
    b0 = p0, b1 = p1, b2 = p2, b3 = p3;
}

engine::Vector3 BezierMovement::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t, t3 = t2 * t;
    value = {p0.x + ((t2 * bx + t3 * ax) + cx * t), p0.y + ((t2 * by + t3 * ay) + cy * t),
             p0.z + ((t2 * bz + t3 * az) + cz * t)};
    return value;
}
