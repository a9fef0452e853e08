// Particle attraction: the delayed pull, its speed, arrivals and the stop.
#include "MotionFixture.h"

#include <span>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/particles/ParticleSystem.h"
#include "motion/ParticleTargetMove.h"

using namespace engine;
using namespace motiontest;

namespace {

class Attraction : public MotionTest {
protected:
    // Particles that stay where they are born (at the object) and live long, in world space.
    std::shared_ptr<ParticleSystem> AddSystem(float rate = 7) {
        auto ps = obj->AddComponent<ParticleSystem>();
        // The cap of 20 stays below the 64 slots of the buffer in Live, so no particle is cut off
        // there.
        ps->main().SetMaxParticles(20);
        ps->main().startSpeed = 0.0f;
        ps->main().startLifetime = 100.0f;
        ps->main().playOnStart = false;
        ps->main().simulationSpace = ParticleSimulationSpace::World;
        ps->shape().shapeType = ParticleShapeType::Point;
        ps->emission().SetRateOverTimeMultiplier(rate);
        // The burst's count of 12 differs from the rate of 7, so a test can tell which of the two
        // values the component stored.
        ps->emission().SetBursts({ParticleBurst(0, 12.0f)});
        return ps;
    }
    // Returns copies, cut down to the number the system reports; changing them does not affect the
    // system.
    std::vector<Particle> Live(const ParticleSystem& ps) {
        std::vector<Particle> out(64);
        out.resize(static_cast<size_t>(ps.GetParticles(std::span<Particle>(out))));
        return out;
    }
};

TEST_F(Attraction, ThePullStartsAfterTheDelayWithItsFirstSpeed) {
    auto ps = AddSystem();
    auto pull = obj->AddComponent<ParticleTargetMove>();
    EXPECT_FLOAT_EQ(pull->originEmissionRate, 7);
    pull->Play({10, 0, 0}, 3);
    // Play emits the requested three and leaves emission stopped, so no further particles join the
    // group being pulled.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(Live(*ps).size(), 3u);
    Frames(10, 0.1f);  // 1.0 s
    EXPECT_FALSE(pull->isActive);
    Frame(0.1f);  // 1.1 s: the delayed call ran after this frame's hooks
    EXPECT_TRUE(pull->isActive);
    ExpectNear(Live(*ps)[0].position, {0, 0, 0});
    Frame(0.1f);
    // (0.1 + 0.1 x 2) units per second for 0.1 s.
    for (const Particle& p : Live(*ps)) ExpectNear(p.position, {0.03f, 0, 0});
    // speedAdd has grown to 0.2 by the end of this frame, so the next one moves at 0.1 + 0.2 x 2 =
    // 0.5 units per second, which is 0.05 in 0.1 s.
    EXPECT_FLOAT_EQ(pull->speedAdd, 0.2f);
    Frame(0.1f);
    for (const Particle& p : Live(*ps)) ExpectNear(p.position, {0.03f + 0.05f, 0, 0});
}

TEST_F(Attraction, AParticleWithinOneStepLandsAndDiesAndEmissionStops) {
    auto ps = AddSystem();
    auto pull = obj->AddComponent<ParticleTargetMove>();
    pull->delayTime = 0;
    // The target is 0.02 away and the first step would cover 0.03, so the particles must be set on
    // the target and not carried past it.
    pull->Play({0.02f, 0, 0}, 2);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 7);
    Frame(0.1f);  // the pull starts
    Frame(0.1f);  // both land
    for (const Particle& p : Live(*ps)) {
        ExpectNear(p.position, {0.02f, 0, 0});
        EXPECT_EQ(p.remainingLifetime, 0);
    }
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 0);
    // The landed particles have no lifetime left and vanish. With none alive the pull ends and
    // clears its added speed, so a later pull does not start fast.
    Frames(3, 0.1f);
    EXPECT_TRUE(Live(*ps).empty());
    EXPECT_FALSE(pull->isActive);
    EXPECT_FLOAT_EQ(pull->speedAdd, 0);
    // The next Play switches emission back on.
    pull->Play({1, 0, 0}, 1);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 7);
}

TEST_F(Attraction, TwoQuickPlaysGiveOnePullFromTheSecond) {
    auto ps = AddSystem();
    auto pull = obj->AddComponent<ParticleTargetMove>();
    pull->Play({10, 0, 0}, 2);
    Frames(5, 0.1f);
    pull->Play({10, 0, 0}, 2);
    // The first Play alone would have started the pull at 1.1 s. Still being inactive at 1.3 s
    // shows that the second Play cancelled that pending start.
    Frames(8, 0.1f);  // 1.3 s after the first Play, 0.8 s after the second
    EXPECT_FALSE(pull->isActive);
    // Now 1.1 s after the second Play, the same wait as for a single one.
    Frames(3, 0.1f);
    EXPECT_TRUE(pull->isActive);
}

TEST_F(Attraction, CountZeroEmitsNothingAndThePullStopsAtOnce) {
    auto ps = AddSystem();
    // Started beforehand so that the check below proves Play stops a system that was emitting,
    // even when it emits nothing itself.
    ps->Play();
    auto pull = obj->AddComponent<ParticleTargetMove>();
    pull->delayTime = 0;
    pull->Play({1, 0, 0}, 0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(Live(*ps).empty());
    // A delay of 0 still takes one frame to begin the pull; the next frame finds no live particles
    // and ends it.
    Frame(0.1f);
    EXPECT_TRUE(pull->isActive);
    Frame(0.1f);
    EXPECT_FALSE(pull->isActive);
}

TEST_F(Attraction, ASystemAddedAfterCreationIsFoundByPlay) {
    auto pull = obj->AddComponent<ParticleTargetMove>();
    // With no system present at creation the stored rate is 0. Play looks for the system again but
    // does not read the rate anew, so it later sets 0 and not 7.
    EXPECT_FLOAT_EQ(pull->originEmissionRate, 0);
    Frame();
    EXPECT_THROW(pull->Play({1, 0, 0}, 2), NullReferenceException);
    auto ps = AddSystem();
    pull->delayTime = 0;
    pull->Play({10, 0, 0}, 2);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 0);  // the rate read at creation
    Frames(2, 0.1f);
    for (const Particle& p : Live(*ps)) EXPECT_GT(p.position.x, 0);
}

TEST_F(Attraction, TheBurstModeRestoresTheFirstBurstsCount) {
    auto ps = AddSystem();
    // An inactive object puts off the component's creation step, which leaves time to set oncePar
    // before the value to restore is read.
    obj->SetActive(false);
    auto pull = obj->AddComponent<ParticleTargetMove>();
    pull->oncePar = true;
    obj->SetActive(true);  // created now, in the burst mode
    EXPECT_FLOAT_EQ(pull->originEmissionRate, 12);
    // Time and count both change here, but Play puts back only the count: 12 returns, 0.5 stays,
    // and the emission rate is left at 7.
    ps->emission().SetBurst(0, ParticleBurst(0.5f, 3.0f));
    pull->Play({1, 0, 0}, 1);
    const ParticleBurst b = ps->emission().GetBurst(0);
    EXPECT_FLOAT_EQ(b.count.constant(), 12);
    EXPECT_FLOAT_EQ(b.time, 0.5f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 7);
}

}  // namespace
