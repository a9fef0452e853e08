/*
 * Checks curve evaluation inside and outside the range of the keys, the editing of keys, and the
 * bounds and repeatability of the random generator. Fixed seeds make the random checks give the
 * same result on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesEachWrapMode) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);  // slope 2 over [0, 2]
    // Times outside [0, 2] are mapped into it before evaluation. Loop takes 2.5 to 0.5 and -0.5 to
    // 1.5, giving 1 and 3; PingPong runs back from the end, so 2.5 becomes 1.5 and gives 3.
    struct Case {
        WrapMode mode;
        float t, expected;
    } cases[] = {
        {WrapMode::Clamp, 1, 2},        {WrapMode::Clamp, -1, 0},        {WrapMode::Clamp, 3, 4},
        {WrapMode::ClampForever, 9, 4}, {WrapMode::Loop, 2.5f, 1},       {WrapMode::Loop, -0.5f, 3},
        {WrapMode::Loop, 4.5f, 1},      {WrapMode::PingPong, 2.5f, 3},   {WrapMode::PingPong, 3.5f, 1},
        {WrapMode::PingPong, -0.5f, 1}, {WrapMode::PingPong, 4.5f, 1},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = line;
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f) << static_cast<int>(c.mode) << " at " << c.t;
    }
}

TEST(AnimationCurve, HermiteSegmentsAndSteps) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3t^2 - 2t^3
    // An infinite tangent makes the segment a step: it holds 1 until the next key's own time,
    // where the value jumps to 5.
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5, INFINITY, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
    AnimationCurve keys({Keyframe(2, 7), Keyframe(0, 3)});  // sorted on the way in
    EXPECT_EQ(keys[0].time, 0);
    // AddKey returns the new key's index, or -1 if a key already has that time, whose value then
    // stays at 5.
    EXPECT_EQ(keys.AddKey(1, 5), 1);
    EXPECT_EQ(keys.AddKey(1, 6), -1);
    EXPECT_EQ(keys.Evaluate(1), 5);
    // Time 2 belongs to the last key, so only the value of the moved key changes, from 5 to 8.
    EXPECT_EQ(keys.MoveKey(1, Keyframe(2, 8)), 1) << "time taken: the key stays at 1";
    EXPECT_EQ(keys.length(), 3);
    EXPECT_EQ(keys.Evaluate(1), 8);
    // Without keys the result is 0; a single key gives its value at whatever time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 9)}).Evaluate(-3), 9);
}

TEST(Random, SeededRangesAndBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);  // max excluded
        seen.insert(v);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // With the bounds reversed the first is still included and the second excluded, leaving 3,
        // 4 and 5.
        int rev = r.Range(5, 2);
        ASSERT_GT(rev, 2);
        ASSERT_LE(rev, 5);
    }
    // All of 0 to 3 must turn up, which the range checks alone would not show.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}
