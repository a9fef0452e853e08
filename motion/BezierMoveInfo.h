#pragma once
// The settings of one kind of Bezier move: handle heights over the start and the destination,
// the destination (overwritten at each start), the speed that gives the duration, and the
// pace and scale curves. Shared by reference between the component, scene values and scripts.
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "motion/MotionCurves.h"

class BezierMoveInfo : public engine::Object {
public:
    BezierMoveInfo();
    // A record with the same values and copies of the curves.
    std::shared_ptr<BezierMoveInfo> Clone() const;

    float startHeight = 0;
    float destHeight = 0;
    engine::Vector3 destinationPosition;
    motion::CurveRef speedCurve;
    float speed = 1;
    motion::CurveRef scaleCurve;
};
