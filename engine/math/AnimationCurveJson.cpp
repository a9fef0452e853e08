/*
 * Converts animation curves to and from JSON. Reading checks the shape step by step and throws
 * FormatException at the first mismatch, then lets the curve's constructor order the keys before
 * the wrap modes are set. Writing emits the full form, with four entries per key and both wrap
 * modes, whatever the source left out.
 */
#include "engine/math/AnimationCurveJson.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Exception.h"

namespace engine {

namespace {

using nlohmann::json;

// Once and Clamp are the same enum value, so "Once" is accepted on reading but comes back as
// "Clamp" when written.
constexpr struct {
    std::string_view name;
    WrapMode mode;
} kWrapModes[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},         {"Clamp", WrapMode::Clamp},
                  {"Loop", WrapMode::Loop},       {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};

WrapMode ReadWrap(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return WrapMode::Clamp;
    if (it->is_string())
        for (auto& w : kWrapModes)
            if (w.name == it->get_ref<const std::string&>()) return w.mode;
    throw FormatException(std::string("a curve's ") + key + " is one of Default, Once, Clamp, Loop, PingPong, ClampForever");
}

const char* WrapName(WrapMode mode) {
    for (auto& w : kWrapModes)
        if (w.mode == mode && w.name != "Once") return w.name.data();
    return "Clamp";
}

// Only tangents may be infinite; the same strings given as a time or value are refused.
float ReadKeyNumber(const json& j, bool tangent) {
    if (j.is_number()) return j.get<float>();
    if (tangent && j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw FormatException("a curve key is [time, value, inTangent, outTangent] of numbers");
}

json WriteTangent(float t) {
    // The JSON library dumps a non-finite number as null, which ReadKeyNumber would refuse, hence
    // the strings.
    if (std::isinf(t)) return t > 0 ? "Infinity" : "-Infinity";
    return t;
}

}  // namespace

AnimationCurve CurveFromJson(const json& j) {
    if (!j.is_object()) throw FormatException("a curve is an object with \"keys\"");
    std::vector<Keyframe> keys;
    if (auto it = j.find("keys"); it != j.end()) {
        if (!it->is_array()) throw FormatException("a curve's keys are an array");
        for (const json& k : *it) {
            if (!k.is_array() || (k.size() != 2 && k.size() != 4))
                throw FormatException("a curve key is [time, value, inTangent, outTangent] of numbers");
            // With two entries the tangents keep Keyframe's default of 0.
            Keyframe key(ReadKeyNumber(k[0], false), ReadKeyNumber(k[1], false));
            if (k.size() == 4) {
                key.inTangent = ReadKeyNumber(k[2], true);
                key.outTangent = ReadKeyNumber(k[3], true);
            }
            keys.push_back(key);
        }
    }
    // The constructor sorts by time and keeps the order of equal times, so the file may list keys
    // in any order.
    AnimationCurve curve(std::move(keys));
    curve.preWrapMode = ReadWrap(j, "preWrapMode");
    curve.postWrapMode = ReadWrap(j, "postWrapMode");
    return curve;
}

json CurveToJson(const AnimationCurve& curve) {
    // Made an array explicitly so that a curve without keys writes [] and not null, which
    // CurveFromJson rejects.
    json keys = json::array();
    for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, WriteTangent(k.inTangent), WriteTangent(k.outTangent)});
    return {{"keys", std::move(keys)}, {"preWrapMode", WrapName(curve.preWrapMode)}, {"postWrapMode", WrapName(curve.postWrapMode)}};
}

}  // namespace engine
