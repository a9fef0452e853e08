// Evaluate finds its segment by a plain scan for few keys and by bisection for many: both must
// give, bit for bit, what a straightforward evaluation (wrap, upper_bound, Hermite) gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

// The reference the tested code is held against. No key gives 0, one key gives its value at any
// time, NaN included, and the wrap applies only outside the keys' span.
float Straightforward(const AnimationCurve& c, float time) {
    const auto& k = c.keys();
    if (k.empty()) return 0;
    if (k.size() == 1) return k[0].value;
    float start = k.front().time, end = k.back().time, len = end - start;
    // Maps a time outside the span back into it. Over keys from 0 to 1, time 1.25 becomes 0.25
    // under Loop and 0.75 under PingPong; Clamp and ClampForever both end at the nearer end. A
    // span of zero length returns the start first, so neither Repeat nor PingPong gets a length of
    // 0.
    auto wrap = [&](WrapMode mode) {
        if (len <= 0) return start;
        if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, len);
        if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, len);
        return Mathf::Clamp(time, start, end);
    };
    // Both comparisons are strict, so a time exactly on the last key is not wrapped and gives that
    // key's value even under Loop. NaN fails both and passes through unwrapped.
    if (time < start) time = wrap(c.preWrapMode);
    else if (time > end) time = wrap(c.postWrapMode);
    // Finds the first key strictly later than the time, so of several keys at one time the last
    // begins the segment: with values 2 and 7 both at 0.5, time 0.5 gives 7. NaN is less than no
    // key, which leads to the end and the last key's value.
    auto it = std::upper_bound(k.begin(), k.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (it == k.begin()) return k.front().value;
    if (it == k.end()) return k.back().value;
    const Keyframe &a = *(it - 1), &b = *it;
    float dt = b.time - a.time;
    // A non-finite tangent on either side of the segment makes it a step that holds the earlier
    // key's value until the next key.
    if (dt <= 0 || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. Values 0
    // and -2 one second apart, both facing tangents -2, give -0.25 - 1 + 0.25 = -1 at s = 0.5.
    // Results are compared by their bits, so an algebraically equal but reordered formula may fail
    // by rounding.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Keys 0.37 apart from -1.1 on, in strictly rising order, with different formulas for the two
// tangents so that mixing them up shows.
std::vector<Keyframe> Wavy(int count) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < count; ++i) {
        float t = 0.37f * static_cast<float>(i) - 1.1f;
        keys.emplace_back(t, std::sin(t) * 3, std::cos(t), -std::cos(t * 2));
    }
    return keys;
}

}  // namespace

TEST(AnimationCurve, SegmentSearchMatchesStraightforwardEvaluation) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Keyframe> keys;
    } curves[] = {
        {"one key", {Keyframe(0.5f, 4)}},
        {"two keys", {Keyframe(0, 0, 0, -2), Keyframe(1, -2, -2, 0)}},
        {"equal key times", {Keyframe(0, 1), Keyframe(0.5f, 2, 1, 1), Keyframe(0.5f, 7, 3, 3), Keyframe(1, 3)}},
        {"all keys at one time", {Keyframe(2, 1), Keyframe(2, 5)}},
        {"non-finite tangents", {Keyframe(0, 1, 0, inf), Keyframe(1, 5, nan, 0), Keyframe(2, 2, 0, 1), Keyframe(3, 0, -inf, 0)}},
        {"eight keys: the last scanned", Wavy(8)},
        {"nine keys: the first bisected", Wavy(9)},
        {"many keys with equal times",
         [] {
             // All three take the time of the latest one, so the keys stay sorted while a run of
             // equal times sits in the middle of a long list.
             auto k = Wavy(30);
             k[10].time = k[11].time = k[12].time;
             return k;
         }()},
    };
    std::vector<float> times = {-inf, -1e6f, -3.3f, -1.1f, -0.5f, 0, 1e-7f, 0.25f, 0.5f, 0.74f,
                                1,    1.5f,  2,     2.9f,  3,     7.77f, 9.9f, 123.4f, 1e6f, inf, nan};
    // An even sweep from -2 to 9.31, across nearly all of the 30-key curve, which ends at 9.63.
    for (int i = 0; i < 40; ++i) times.push_back(-2.0f + 0.29f * static_cast<float>(i));
    const WrapMode modes[] = {WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever};
    for (const auto& c : curves) {
        AnimationCurve curve(c.keys);
        auto at = times;  // and each key's own time with its neighbours
        // The floats directly below and above a key's time reveal a < used where <= belongs, which
        // rounder times would miss.
        for (const auto& k : curve.keys()) at.insert(at.end(), {k.time, std::nextafter(k.time, -inf), std::nextafter(k.time, inf)});
        // All sixteen pairs of modes are run, so using the mode of the wrong side shows up.
        for (auto pre : modes) {
            for (auto post : modes) {
                curve.preWrapMode = pre, curve.postWrapMode = post;
                for (float t : at) {
                    float want = Straightforward(curve, t), got = curve.Evaluate(t);
                    // Comparing bits tells -0 from 0 and lets a NaN equal the same NaN, neither of
                    // which a float comparison does.
                    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
                        << c.name << ", modes " << static_cast<int>(pre) << "/" << static_cast<int>(post) << ", at " << t << ": " << got
                        << " vs " << want;
                }
            }
        }
    }
}

// The single-curve Evaluate serves as the reference here. The order of the set matters, because
// each entry is chosen for how it differs from the one before it.
TEST(AnimationCurve, EvaluateManyGivesEachCurvesOwnEvaluation) {
    auto make = [](std::vector<Keyframe> keys, WrapMode pre = WrapMode::Loop, WrapMode post = WrapMode::Loop) {
        AnimationCurve c(std::move(keys));
        c.preWrapMode = pre, c.postWrapMode = post;
        return c;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Neighbours that share a time axis, and ones that differ from the one before in a key time
    // (-0 against 0 too), a wrap mode, the key count or a non-finite tangent.
    std::vector<AnimationCurve> set = {
        make({Keyframe(0, 0, 0, -2), Keyframe(1, -2, -2, 0)}),
        make({Keyframe(0, 1, 0, -1), Keyframe(1, 0, -1, 0)}),
        make({Keyframe(0, 1), Keyframe(1, 1)}, WrapMode::PingPong),
        make({Keyframe(0, 3, 0, inf), Keyframe(1, 4)}, WrapMode::PingPong),
        make({Keyframe(-0.0f, 5, 1, 1), Keyframe(1, 6, 1, 1)}, WrapMode::PingPong),
        make({Keyframe(0, 2)}),
        make({}),
        make({Keyframe(0, 1), Keyframe(0.5f, 3, 2, 2), Keyframe(1, 0)}, WrapMode::Clamp, WrapMode::Loop),
        make({Keyframe(0, 2), Keyframe(0.5f, 1, -2, -2), Keyframe(1, 5)}, WrapMode::Clamp, WrapMode::Loop),
        make({Keyframe(0, 2), Keyframe(0.5f, 1, -2, -2), Keyframe(1, 5)}, WrapMode::Clamp, WrapMode::Clamp),
        make({Keyframe(0, 0), Keyframe(2, 2, 1, 1)}),
        make(Wavy(12)),
        make(Wavy(12)),
    };
    // These pointers aim into the set's own storage, so the set must not grow or shrink from here
    // on.
    std::vector<const AnimationCurve*> curves;
    for (const auto& c : set) curves.push_back(&c);
    std::vector<float> values(curves.size());
    for (float t : {-2.5f, -0.0f, 0.0f, 0.3f, 0.5f, 0.99f, 1.0f, 1.7f, 3.25f, 1e5f, inf, std::numeric_limits<float>::quiet_NaN()}) {
        AnimationCurve::EvaluateMany(curves, t, values);
        for (size_t i = 0; i < curves.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(values[i]), std::bit_cast<uint32_t>(curves[i]->Evaluate(t))) << "curve " << i << " at " << t;
    }
    // Thirteen curves but room for two values: the call has to stop at the shorter length and
    // still fill both.
    float two[2] = {-1, -1};
    AnimationCurve::EvaluateMany(curves, 0.3f, two);
    EXPECT_EQ(two[1], curves[1]->Evaluate(0.3f)) << "as many as the values hold";
}
