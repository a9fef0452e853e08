#pragma once
// The JSON form of an animation curve, as data assets and bundles store it:
//     {"keys": [[time, value, inTangent, outTangent], ...], "preWrapMode": "Clamp", "postWrapMode": "Loop"}
// A key may leave out both tangents ([time, value]: flat); a tangent written "Infinity" or
// "-Infinity" makes a step (JSON has no infinite numbers). Wrap modes go by name: "Default",
// "Once", "Clamp", "Loop", "PingPong", "ClampForever"; an absent one is Clamp.
#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"

namespace engine {

// FormatException, naming what is wrong, for anything but the form above.
AnimationCurve CurveFromJson(const nlohmann::json& j);
nlohmann::json CurveToJson(const AnimationCurve& curve);

}  // namespace engine
