// The straight mover: modes, curves, endings and the zero-length move.
#include "MotionFixture.h"

#include "engine/core/Exception.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "motion/CustomMoveToDestination.h"

using namespace engine;
using namespace motiontest;

namespace {

// Moves an object along a line by a duration or by a speed and checks where it stands after each
// frame and when the completion runs. SetUp lays out a path of 4 units along x, from 1 to 5, and
// registers a completion that counts. DOMove starts a move; each frame then places the object for
// the time summed so far and adds its own delta afterwards. So the first frame shows fraction 0,
// and the end is reported one frame after the sum reaches the total. A frame without an argument
// lasts 0.25 s.
class StraightMover : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        T().SetPosition({1, 0, 0});
        mover = obj->AddComponent<CustomMoveToDestination>();
        mover->destinationPosition = {5, 0, 0};
        mover->OnComplete([this] { ++completions; });
    }
    std::shared_ptr<CustomMoveToDestination> mover;
    int completions = 0;
};

std::shared_ptr<AnimationCurve> Linear() { return std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1)); }

TEST_F(StraightMover, DefaultsSitOnTheDestinationFromTheFirstFrameAndCompleteAfterOneSecond) {
    ASSERT_EQ(mover->DOMove(), mover);
    Frame();
    ExpectNear(Pos(), {5, 0, 0});
    Frames(3);  // 1 s summed after the fourth frame
    // The fourth frame brings the sum to 1 s but had looked at 0.75 s, so the completion is left
    // to the fifth. The four frames after that must not report it again.
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mover->isPlaying());
    ExpectNear(Pos(), {5, 0, 0});
    Frames(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(StraightMover, SpeedModeWithTheDefaultCurveStaysAtTheStartForDistanceOverSpeed) {
    mover->SetUseSpeed(true);
    mover->speed = 2;  // 4 units: 2 s
    mover->DOMove();
    // In speed mode DOMove writes the total time itself, as distance over speed: 4 / 2 = 2 s.
    // Eight frames use it up and the ninth completes.
    EXPECT_FLOAT_EQ(mover->totalTime, 2);
    Frames(8);
    ExpectNear(Pos(), {1, 0, 0});
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
    // Completion does not snap the object to the destination. The curve alone decides the place,
    // and the default speed curve still holds it at the start.
    ExpectNear(Pos(), {1, 0, 0});
}

TEST_F(StraightMover, ALinearCurveEndsOnTheDestination) {
    struct Case {
        bool speedMode;
        // 0.25 divides the second evenly and 0.3 does not: the sums run 0.3, 0.6, 0.9, 1.2, and
        // the last must still land on the end point, not beyond it. Speed 4 over 4 units also
        // takes 1 s, so both modes share the expected positions.
        float delta;
    } cases[] = {{false, 0.25f}, {false, 0.3f}, {true, 0.25f}, {true, 0.3f}};
    for (const auto& c : cases) {
        T().SetPosition({1, 0, 0});
        completions = 0;
        mover->SetUseSpeed(c.speedMode);
        mover->timeCurve = Linear();
        mover->speedCurve = Linear();
        mover->speed = 4;
        mover->totalTime = 1;
        mover->DOMove();
        Frame(c.delta);
        ExpectNear(Pos(), {1, 0, 0});
        Frame(c.delta);
        // The second frame is placed at the time the first one added: with 0.3 that is 1 + 4 * 0.3
        // = 2.2.
        ExpectNear(Pos(), {1 + 4 * c.delta, 0, 0});
        while (mover->isPlaying()) Frame(c.delta);
        EXPECT_EQ(completions, 1);
        ExpectNear(Pos(), {5, 0, 0});
    }
}

TEST_F(StraightMover, EndlessMovesNeverComplete) {
    struct Case {
        const char* name;
        bool speedMode;
        float speed, totalTime;
    } cases[] = {
        {"speed 0", true, 0, 1},
        {"negative speed", true, -1, 1},
        {"negative time", false, 1, -1},
    };
    for (const auto& c : cases) {
        T().SetPosition({1, 0, 0});
        mover->SetUseSpeed(c.speedMode);
        // The constant curve puts the speed cases halfway, at x = 3, whatever the time does. The
        // time case still uses the default time curve and so stands on the destination.
        mover->speedCurve = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 0.5f));
        mover->speed = c.speed;
        mover->totalTime = c.totalTime;
        mover->DOMove();
        Frames(40);
        // Speed 0 makes the total infinite, and speed -1 makes it -4 s. A negative total must
        // count as endless, not as already over, even after 40 frames.
        EXPECT_TRUE(mover->isPlaying()) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        ExpectNear(Pos(), c.speedMode ? Vector3(3, 0, 0) : Vector3(5, 0, 0));
    }
}

TEST_F(StraightMover, WritingAModePropertyStopsWhereItStandsWithoutCompletion) {
    for (bool useTimeProperty : {true, false}) {
        T().SetPosition({1, 0, 0});
        // The call before ended with a stopped move; this puts the mover back into time mode, and
        // DOMove then starts it afresh.
        mover->SetUseTime(true);
        mover->timeCurve = Linear();
        mover->DOMove();
        Frames(3);
        const Vector3 at = Pos();
        // Writing the value a property already has stops the move too. Either call must leave the
        // flags as opposites, time on and speed off, which the checks at the end of the loop read
        // directly.
        if (useTimeProperty) mover->SetUseTime(true);
        else mover->SetUseSpeed(false);
        EXPECT_FALSE(mover->isPlaying());
        Frames(8);
        ExpectNear(Pos(), at);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(mover->_useTime);
        EXPECT_FALSE(mover->_useSpeed);
    }
}

TEST_F(StraightMover, ClearingBothFlagsFreezesUntilOneIsSetAgain) {
    mover->timeCurve = Linear();
    mover->DOMove();
    Frames(2);  // placed at 0.25
    // Writing the field goes past the property, so the move is not stopped. It stays in play with
    // no mode to advance it, and setting the flag again lets it go on from the same fraction.
    mover->_useTime = false;
    Frames(10);
    ExpectNear(Pos(), {2, 0, 0});
    EXPECT_TRUE(mover->isPlaying());
    EXPECT_EQ(completions, 0);
    mover->_useTime = true;
    Frame();  // 0.5: the time did not run while frozen
    ExpectNear(Pos(), {3, 0, 0});
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(StraightMover, BothFlagsFalseStartsNothingAndNullRemovesTheCompletion) {
    mover->_useTime = false;
    // With neither mode chosen DOMove returns null instead of the mover, so a chained call on its
    // result needs a check first.
    EXPECT_EQ(mover->DOMove(), nullptr);
    Frames(8);
    ExpectNear(Pos(), {1, 0, 0});
    mover->_useTime = true;
    // Null is a valid argument: it takes away the counter from SetUp and still returns the mover
    // for chaining. The move afterwards ends as usual, just silently.
    EXPECT_EQ(mover->OnComplete(nullptr), mover);
    mover->DOMove();
    Frames(8);
    EXPECT_FALSE(mover->isPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(StraightMover, TimeScaleZeroFreezesTheMove) {
    mover->timeCurve = Linear();
    mover->DOMove();
    Frames(2);
    GameClock().SetTimeScale(0);
    Frames(20);  // held at the fraction the second frame reached
    // The second frame placed x = 2 and then raised the sum to 0.5 s. Frozen frames add nothing
    // but still place the object, so it steps on once to x = 3 and stays there.
    ExpectNear(Pos(), {3, 0, 0});
    EXPECT_EQ(completions, 0);
    GameClock().SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(completions, 1);
}

// A move without duration divides 0 by 0: the first frame places the end point, never a not-a-
// number coordinate, and the completion follows at the next frame.
TEST_F(StraightMover, AMoveWithoutDurationPlacesTheEndPointThenCompletes) {
    struct Case {
        const char* name;
        bool speedMode;
        Vector3 destination;
        float speed, totalTime;
        Vector3 end;
    } cases[] = {
        {"time 0", false, {5, 0, 0}, 1, 0, {5, 0, 0}},
        {"distance 0", true, {1, 0, 0}, 3, 1, {1, 0, 0}},
        {"distance 0 at speed 0", true, {1, 0, 0}, 0, 1, {1, 0, 0}},
        {"distance 0, linear speed curve", true, {1, 0, 0}, 0, 1, {1, 0, 0}},
    };
    // With distance 0 and speed 3 the total is 0 / 3 = 0, and the fraction becomes 0 / 0. With
    // speed 0 the total itself is already 0 / 0. Both have to end at the same finite point.
    for (const auto& c : cases) {
        T().SetPosition({1, 0, 0});
        completions = 0;
        mover->SetUseSpeed(c.speedMode);
        mover->timeCurve = Linear();
        mover->speedCurve = Linear();
        mover->destinationPosition = c.destination;
        mover->speed = c.speed;
        mover->totalTime = c.totalTime;
        mover->DOMove();
        Frame();
        EXPECT_TRUE(Finite(Pos())) << c.name;
        ExpectNear(Pos(), c.end);
        EXPECT_EQ(completions, 0) << c.name;
        Frame();
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_TRUE(Finite(Pos())) << c.name;
    }
}

TEST_F(StraightMover, TheCompletionMayStartTheNextMove) {
    mover->timeCurve = Linear();
    // This takes the place of the counter from SetUp, so it has to count by itself. The test for
    // the first completion keeps the second move from starting a third.
    mover->OnComplete([this] {
        ++completions;
        if (completions == 1) {
            mover->destinationPosition = {5, 4, 0};
            mover->DOMove();
        }
    });
    mover->DOMove();
    // The next move is started from inside the fifth frame. The mover must have finished its own
    // ending before it calls back; clearing its state afterwards would wipe out the move just
    // begun.
    Frames(5);
    EXPECT_EQ(completions, 1);
    ExpectNear(Pos(), {5, 0, 0});
    Frame();  // the new move's first frame, from (5, 0, 0)
    ExpectNear(Pos(), {5, 0, 0});
    Frames(4);
    EXPECT_EQ(completions, 2);
    ExpectNear(Pos(), {5, 4, 0});
}

TEST_F(StraightMover, AMissingCurveRaisesFromTheFrameAndLeavesTheObject) {
    mover->DOMove();
    // Cleared after DOMove, so the failure comes from the frame and not from the start. Called
    // directly the exception reaches the test; within a stepped frame it is caught and logged.
    mover->timeCurve = nullptr;
    EXPECT_THROW(mover->OnFrame(), NullReferenceException);
    Frame();  // logged by the frame
    ExpectNear(Pos(), {1, 0, 0});
    mover->timeCurve = Linear();
    Frame();
    // The first good frame shows fraction 0, so the failed ones added no time to the move.
    ExpectNear(Pos(), {1, 0, 0});
}

TEST_F(StraightMover, AnUnplacedComponentRaisesInsteadOfCrashing) {
    // Created without a scene object, the component has no transform to read the start from.
    auto loose = std::make_shared<CustomMoveToDestination>();
    EXPECT_THROW(loose->DOMove(), NullReferenceException);
}

}  // namespace

namespace {

TEST_F(StraightMover, MoveByNameStartsFromTheFixedPointAndPlaysTheParticles) {
    auto ps = obj->AddComponent<ParticleSystem>();
    // The system must be still beforehand, so that finding it playing can only be the work of the
    // call by name.
    ps->main().playOnStart = false;
    ps->Stop();
    mover->timeCurve = Linear();
    ASSERT_TRUE(mover->CallMethod("_Move"));
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    // The start is the fixed point (0, 0, -6), not x = 1 where SetUp put the object. After the
    // stop, eight frames cover twice the default second and bring neither movement nor completion.
    ExpectNear(Pos(), {0, 0, -6});
    ASSERT_TRUE(mover->CallMethod("_Stop"));
    Frames(8);
    ExpectNear(Pos(), {0, 0, -6});
    EXPECT_EQ(completions, 0);
}

}  // namespace
