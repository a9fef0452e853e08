#pragma once
// Collects way points for path tweens.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class TweenPathUtil : public engine::Object {
public:
    void AddPoint(engine::Vector3 point) { wayPoints.push_back(point); }
    // A copy: later points do not change it.
    std::vector<engine::Vector3> GetPathPoints() const { return wayPoints; }

    std::vector<engine::Vector3> wayPoints;
};
