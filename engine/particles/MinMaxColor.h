#pragma once
// A particle colour setting: one colour, or a random colour between two.
#include "engine/math/Color.h"

namespace engine {

struct MinMaxColor {
    Color colorMax{1, 1, 1, 1};
    Color colorMin{1, 1, 1, 1};
    bool twoColors = false;

    MinMaxColor() = default;
    MinMaxColor(Color c) : colorMax(c), colorMin(c) {}  // NOLINT: a colour is a constant setting
    MinMaxColor(Color min, Color max) : colorMax(max), colorMin(min), twoColors(true) {}

    Color color() const { return colorMax; }
    Color Evaluate(float lerp) const { return twoColors ? Color::Lerp(colorMin, colorMax, lerp) : colorMax; }
};

}  // namespace engine
