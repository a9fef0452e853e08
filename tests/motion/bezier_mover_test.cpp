// The Bezier curve and the Bezier mover.
#include "MotionFixture.h"

#include "engine/core/Exception.h"
#include "engine/math/AnimationCurve.h"
#include "motion/BezierMoveInfo.h"
#include "motion/BezierMovement.h"
#include "motion/CustomBezierMoveToDestination.h"

using namespace engine;
using namespace motiontest;

namespace {

TEST(BezierMovementCurve, EndsStartAndEndAndFollowsANewEnd) {
    // Halfway, x is (1 + 3 + 12 + 4) / 8 = 2.5 and y is (2 + 15 + 18 + 2) / 8 = 4.625.
    BezierMovement b({1, 2, 3}, {1, 5, 3}, {4, 6, 0}, {4, 2, 0});
    ExpectNear(b.GetPointAtTime(0), {1, 2, 3});
    ExpectNear(b.GetPointAtTime(1), {4, 2, 0});
    // The cubic's own value halfway: (p0 + 3 p1 + 3 p2 + p3) / 8.
    ExpectNear(b.GetPointAtTime(0.5f), {2.5f, 4.625f, 1.5f});
    // Replaces only the last control point, so the value at 0 must stay as it was.
    b.SetEndPos({-2, 0, 7});
    ExpectNear(b.GetPointAtTime(1), {-2, 0, 7});
    ExpectNear(b.GetPointAtTime(0), {1, 2, 3});
    // Not clamped: past 1 the polynomial goes on.
    BezierMovement line({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    // Evenly spaced control points make x equal to 3t, hence 6 at t = 2.
    ExpectNear(line.GetPointAtTime(2), {6, 0, 0});
    BezierMovement zero({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 4.0f}) ExpectNear(zero.GetPointAtTime(t), {0, 0, 0});
}

// One mover at the origin with a single default record. The test and the mover share that record,
// so changes made through info reach a move that is already running.
class BezierMover : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        T().SetPosition({0, 0, 0});
        mover = obj->AddComponent<CustomBezierMoveToDestination>();
        info = std::make_shared<BezierMoveInfo>();
        mover->movementInfo = {info};
        // Registered once and kept for later moves, so the counter covers every move in a test.
        mover->OnComplete([this] { ++completions; });
    }
    std::shared_ptr<CustomBezierMoveToDestination> mover;
    std::shared_ptr<BezierMoveInfo> info;
    int completions = 0;
};

TEST_F(BezierMover, TheDefaultRecordOverFiveUnitsTakesFiveSecondsAndKeepsScaleOne) {
    ASSERT_EQ(mover->DOMove(0, {5, 0, 0}), mover);
    ExpectNear(info->destinationPosition, {5, 0, 0});
    // The first frame places the start point, so frame n shows the time (n - 1) x 0.25 s: 5 frames
    // give 1 s, 20 give 4.75 s and the 21st reaches the full 5 s.
    Frame();
    ExpectNear(Pos(), {0, 0, 0});
    Frames(4);  // 1 s: slow start
    EXPECT_LT(Pos().x, 1.0f);
    EXPECT_GT(Pos().x, 0.0f);
    Frames(15);  // 4.75 s placed: slow end
    EXPECT_GT(Pos().x, 4.9f);
    EXPECT_EQ(completions, 0);
    Frame();  // t = 1: placed and completed
    EXPECT_EQ(completions, 1);
    ExpectNear(Pos(), {5, 0, 0});
    ExpectNear(T().localScale(), {1, 1, 1});
    EXPECT_FALSE(mover->isPlaying());
}

TEST_F(BezierMover, HeightsRaiseTheArcAndCurvesAreReadEveryFrame) {
    info->startHeight = 2;
    info->destHeight = 2;
    info->speedCurve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
    mover->DOMove(0, {4, 0, 0});  // 4 s
    Frames(9);                    // the ninth frame places t = 0.5
    // Halfway the arc is (p0 + 3 p1 + 3 p2 + p3) / 8 high: 1.5.
    ExpectNear(Pos(), {2, 1.5f, 0});
    info->scaleCurve = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 3));
    // With the speed curve at a constant 0 the next frame falls back to the start point, which
    // shows that curves are not copied when the move begins.
    info->speedCurve = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 0));
    Frame();
    ExpectNear(Pos(), {0, 0, 0});
    ExpectNear(T().localScale(), {3, 3, 3});
}

TEST_F(BezierMover, IndexFaultsRaiseBeforeAnyChangeAndANullRecordStartsNothing) {
    mover->DOMove(0, {5, 0, 0});
    Frames(3);
    const Vector3 at = Pos();
    // The list has one record, so 1 is the first index past the end. The later checks show that
    // the refused calls changed neither the destination nor the running move.
    for (int index : {-1, 1, 7}) EXPECT_THROW(mover->DOMove(index, {9, 9, 9}), IndexOutOfRangeException) << index;
    mover->movementInfo.push_back(nullptr);
    EXPECT_EQ(mover->DOMove(1, {9, 9, 9}), mover);
    ExpectNear(info->destinationPosition, {5, 0, 0});
    EXPECT_TRUE(mover->isPlaying());
    Frame();
    // DOMove quietly accepts a null record, while a move by name raises for it.
    EXPECT_GT(Pos().x, at.x);  // the running move went on
    // By name: the second record is null, a third one is missing.
    EXPECT_THROW(mover->CallMethod("_Move1"), NullReferenceException);
    mover->movementInfo.pop_back();
    EXPECT_THROW(mover->CallMethod("_Move1"), NullReferenceException);
}

TEST_F(BezierMover, MoveByNameUsesTheLastDestinationAndStopJumpsBack) {
    mover->DOMove(0, {3, 0, 0});
    while (mover->isPlaying()) Frame();
    // Moving the object gives the second move a start of its own: it runs from (0, 1, 0) to the
    // remembered (3, 0, 0), and stopping returns it to (0, 1, 0).
    T().SetPosition({0, 1, 0});
    ASSERT_TRUE(mover->CallMethod("_Move0"));
    Frames(2);
    EXPECT_TRUE(mover->isPlaying());
    ASSERT_TRUE(mover->CallMethod("_Stop"));
    ExpectNear(Pos(), {0, 1, 0});
    EXPECT_FALSE(mover->isPlaying());
    Frames(4);
    // The single completion is from the first move; a stopped move reports none, even some frames
    // later.
    EXPECT_EQ(completions, 1);
}

TEST_F(BezierMover, SpeedZeroHoldsAtTheStartPoint) {
    // Without speed the fraction stays at 0 and the move never finishes. The scale curve gives 2
    // there, which shows that frames are still being applied.
    info->speed = 0;
    info->scaleCurve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 2, 1, 1));
    mover->DOMove(0, {5, 0, 0});
    Frames(20);
    ExpectNear(Pos(), {0, 0, 0});
    ExpectNear(T().localScale(), {2, 2, 2});
    EXPECT_EQ(completions, 0);
}

TEST_F(BezierMover, AMissingCurveRaisesFromTheFrameAndLeavesTheObject) {
    mover->DOMove(0, {5, 0, 0});
    Frames(8);
    const Vector3 at = Pos();
    using Curve = motion::CurveRef BezierMoveInfo::*;
    // Each curve is taken away in turn and put back, so every round has exactly one missing.
    for (Curve curve : {Curve(&BezierMoveInfo::speedCurve), Curve(&BezierMoveInfo::scaleCurve)}) {
        auto kept = (*info).*curve;
        (*info).*curve = nullptr;
        // The direct call shows the exception itself. The frame after it goes through the player,
        // which must not let it escape. Position stays put even when only the scale curve is
        // missing, so both curves have to be read before the object is placed.
        EXPECT_THROW(mover->OnFrame(), NullReferenceException);
        Frame();
        ExpectNear(Pos(), at);
        (*info).*curve = kept;
    }
}

// A move onto its own start has no duration: the first frame places and scales for fraction 1,
// never a not-a-number value, and the completion follows at the next frame.
TEST_F(BezierMover, AMoveWithoutDistancePlacesTheEndThenCompletes) {
    // Zero distance at speed 0 is the harder case: dividing 0 by 0 would give not-a-number.
    for (float speed : {1.0f, 0.0f}) {
        T().SetPosition({2, 0, 0});
        completions = 0;
        info->speed = speed;
        // The curve runs from 3 to 2, so a scale of 2 tells fraction 1 apart from fraction 0.
        info->scaleCurve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 3, 1, 2));
        mover->DOMove(0, {2, 0, 0});
        Frame();
        EXPECT_TRUE(Finite(Pos()) && Finite(T().localScale())) << speed;
        ExpectNear(Pos(), {2, 0, 0});
        ExpectNear(T().localScale(), {2, 2, 2});
        EXPECT_EQ(completions, 0);
        Frame();
        EXPECT_EQ(completions, 1) << speed;
    }
}

}  // namespace
