#pragma once
// One injected change of the input state: what a device, a test or an input file reports.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Scroll, KeyDown, KeyUp, Axis };
    Kind kind = Kind::Press;
    int pointerId = 0;   // Press, Move, Release, Cancel
    Vector2 position;    // Press, Move
    float value = 0;     // Scroll (wheel steps), Axis
    std::string name;    // KeyDown, KeyUp, Axis
};

}  // namespace engine
