#pragma once
// One motion curve set of a floating HUD item: offsets, speed factor, scale and opacity over
// the item's age in seconds, and its lifetime in milliseconds. Items share the set and its
// curves (setting an item's set switches the curves to repeat, on the shared curves).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

class SkipMotionCurveData : public engine::Object {
public:
    using CurvePtr = std::shared_ptr<engine::AnimationCurve>;

    // Flat curves: no offset, speed 1, scale 1, opaque, keys at 0 and 1 s; one second of life.
    SkipMotionCurveData();

    std::optional<std::string> typeName = std::string();
    CurvePtr curve_x_axial;
    CurvePtr curve_y_axial;
    CurvePtr curve_speed;
    CurvePtr curve_scale;
    CurvePtr curve_alpha;
    int32_t duration = 1000;
};
