/*
 * Gives each new set five default curves of its own, so editing one set's curves leaves other sets
 * alone.
 */
#include "hud/SkipMotionCurveData.h"

namespace {
SkipMotionCurveData::CurvePtr Flat(float value) {
    return std::make_shared<engine::AnimationCurve>(std::vector<engine::Keyframe>{{0, value}, {1, value}});
}
}  // namespace

SkipMotionCurveData::SkipMotionCurveData()
    : curve_x_axial(Flat(0)), curve_y_axial(Flat(0)), curve_speed(Flat(1)), curve_scale(Flat(1)), curve_alpha(Flat(1)) {}
