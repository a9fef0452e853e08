#pragma once
// A named shape a drawing can match: the points of one line, in drawing order.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct GestureTemplate {
    std::string name;
    std::vector<Vector2> points;
};

}  // namespace engine
