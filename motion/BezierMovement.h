#pragma once
// A cubic Bezier curve in polynomial form, a t^3 + b t^2 + c t + p0 per axis. The coefficients
// are recomputed only when a control point changed since the last evaluation, so evaluating an
// unchanged curve costs a comparison and a few multiply-adds. Four zero points need no
// coefficients: zero ones are already right.
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class BezierMovement : public engine::Object {
public:
    BezierMovement(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3)
        : p0(p0), p1(p1), p2(p2), p3(p3) {}

    void SetEndPos(engine::Vector3 endPos) { p3 = endPos; }
    // Not clamped: t outside [0, 1] extrapolates.
    engine::Vector3 GetPointAtTime(float t);

private:
    void SetConstant();
    void CheckConstant();

    engine::Vector3 p0, p1, p2, p3;
    engine::Vector3 b0, b1, b2, b3;  // the points the coefficients belong to
    float ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0, cx = 0, cy = 0, cz = 0;
    engine::Vector3 value;
};
