// The spiral mover.
#include "MotionFixture.h"

#include "engine/core/Clock.h"
#include "engine/math/Quaternion.h"
#include "motion/CustomSpiralMoveToDestination.h"

using namespace engine;
using namespace motiontest;

namespace {

// Runs a mover that carries an object outwards on a spiral around its starting point and turns it
// about z as it goes. SetUp places the object at (1, 2) with a destination depth of 3, and DOMove
// starts the spiral, again for each case of a test. RunOut then steps frames until the spiral
// reports its end, and the tests compare the frame count, the radius and the angle reached.
class SpiralMover : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        T().SetPosition({1, 2, 0});
        spiral = obj->AddComponent<CustomSpiralMoveToDestination>();
        spiral->destinationPosition = {0, 0, 3};
    }
    // Frames of 1/60 s until the spiral ends; how many ran.
    int RunOut(int limit = 1000) {
        // The limit ends the loop for a spiral that never stops; the count returned is then far
        // from what the tests expect, so they fail instead of hanging.
        int n = 0;
        while (spiral->isPlaying() && n < limit) Frame(1.0f / 60), ++n;
        return n;
    }
    float Radius() {
        // Measured from the start point that SetUp and the tests use. Moving that point means
        // changing these two numbers as well.
        Vector3 p = Pos();
        return std::hypot(p.x - 1, p.y - 2);
    }
    std::shared_ptr<CustomSpiralMoveToDestination> spiral;
};

TEST_F(SpiralMover, AnUnrotatedObjectTurnsHalfACircleWithTheDefaults) {
    // The starting angle must not count: from 0, 5 or 359.5 degrees the object ends near 180. The
    // last value lies just below the wrap to 0.
    for (float startZ : {0.0f, 5.0f, 359.5f}) {
        T().SetPosition({1, 2, 0});
        T().SetEulerAngles({0, 0, startZ});
        spiral->DOMove();
        Frame(1.0f / 60);
        // The depth is not approached gradually: after one frame z is already that of the
        // destination.
        EXPECT_NEAR(Pos().z, 3, 1e-5f);
        EXPECT_GT(Pos().x, 1);  // one step out along +x
        const int frames = RunOut();
        // The spiral time reaches 2 pi (0.5 w, 1 half-turn) after about 1.05 s.
        EXPECT_NEAR(frames / 60.0f, 2 * 3.1415927f / 6, 2.5f / 60) << startZ;
        // The radius grows by about 0.01 a frame, so some 63 frames give 0.63. The table of the
        // next test agrees: 126 frames give 1.26.
        EXPECT_NEAR(Radius(), 0.63f, 0.01f);
        EXPECT_LT(Pos().x, 1);  // over to -x
        EXPECT_NEAR(T().eulerAngles().z, 180, 2);
    }
}

TEST_F(SpiralMover, EndingsByRoundsRateAndTimeScale) {
    struct Case {
        const char* name;
        float rounds, w, timeScale;
        int framesRun;       // frames until the spiral stops
        float radius, turn;  // at the end
    } cases[] = {
        {"a full turn", 2, 0.5f, 1, 126, 1.26f, 0},
        {"no rounds", 0, 0.5f, 1, 1, 0, 0},
        {"no turning", 1, 0, 1, 2, 0.01f, 0},
        {"time scale 0", 1, 0.5f, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        T().SetPosition({1, 2, 0});
        T().SetRotation(Quaternion::identity());
        GameClock().SetTimeScale(c.timeScale);
        spiral->m_Round = c.rounds;
        spiral->w = c.w;
        spiral->DOMove();
        const int frames = RunOut();
        EXPECT_NEAR(frames, c.framesRun, 1) << c.name;
        EXPECT_NEAR(Radius(), c.radius, 0.02f) << c.name;
        // Angles just below 360 should count as just below 0. Adding 1 before the remainder does
        // that: 359.5 becomes 360.5, then 0.5, then -0.5, which is within 1.5 of the expected 0.
        EXPECT_NEAR(std::fmod(T().eulerAngles().z + 1, 360) - 1, c.turn, 1.5f) << c.name;
    }
}

TEST_F(SpiralMover, StopReturnsToTheStartUnrotated) {
    // Stopping is expected to set the rotation to identity and not to give back these 40 degrees,
    // while the position does return to where the move began.
    T().SetEulerAngles({0, 0, 40});
    spiral->DOMove();
    Frames(10, 1.0f / 60);
    ASSERT_TRUE(spiral->CallMethod("_Stop"));
    ExpectNear(Pos(), {1, 2, 0});
    EXPECT_TRUE(T().rotation() == Quaternion::identity());
    EXPECT_FALSE(spiral->isPlaying());
}

}  // namespace
