// Particle systems: emission by rate and bursts, the cap, stepping by itself and by Simulate,
// stop and play (with children), reading and writing the live particles, seeds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::MinMaxCurve;
using engine::Particle;
using engine::ParticleBurst;
using engine::ParticleSystem;
using engine::Vector3;

// The player is one object shared by all tests, so it is reset on both sides of each test to keep
// systems from running on into the next.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { player.Reset(); }
    void TearDown() override { player.Reset(); }

    // A system that plays from the next frame: lifetime 5 s, speed 1, the given rate.
    std::shared_ptr<ParticleSystem> Make(float rate, const char* name = "fx") {
        auto o = engine::SceneObject::Create(name);
        auto ps = o->AddComponent<ParticleSystem>();
        // Only rate and speed are set here. The 5 s lifetime is the system's default, and several
        // tests depend on it, both for exact ages and for nothing dying while they count.
        ps->emission().rateOverTime = rate;
        ps->main().startSpeed = 1.0f;
        return ps;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) player.Step(dt);
    }
    // A snapshot: GetParticles fills no more than the buffer's size, so the buffer is sized first,
    // and later frames leave the copies as they were.
    std::vector<Particle> Live(const ParticleSystem& ps) {
        std::vector<Particle> out(static_cast<size_t>(ps.particleCount()));
        ps.GetParticles(out);
        return out;
    }
    engine::Player& player = engine::Player::Get();
};

TEST_F(ParticleSystemTest, RateOverOneSecondEmitsItsCountWhateverTheFrameLength) {
    struct Case { int frames; float dt; };
    // Every case adds up to one second, down to a single frame that must emit all ten at once.
    // Sixty float steps of 1/60 need not sum to exactly 1, yet the tenth particle, due right at
    // the end, must still be counted.
    for (Case c : {Case{10, 0.1f}, Case{50, 0.02f}, Case{60, 1.0f / 60}, Case{1, 1.0f}}) {
        player.Reset();
        auto ps = Make(10);
        Frames(c.frames, c.dt);
        EXPECT_EQ(ps->particleCount(), 10) << c.frames << " frames of " << c.dt;
        EXPECT_TRUE(ps->isPlaying());
    }
}

TEST_F(ParticleSystemTest, ABurstFiresOnceACycleAtItsTime) {
    auto ps = Make(0);
    ps->main().duration = 1;
    ps->emission().SetBursts({ParticleBurst(0.5f, 7.0f)});
    // Four frames reach 0.4 s, short of the burst at 0.5; two more pass it, and the three after
    // that must not fire it again.
    Frames(4, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(2, 0.1f);
    EXPECT_EQ(ps->particleCount(), 7);
    Frames(3, 0.1f);
    EXPECT_EQ(ps->particleCount(), 7);
    // The first seven are still alive at 1.5 s, so the second burst brings the total to 14.
    Frames(6, 0.1f);  // 1.5 s: the next cycle's burst
    EXPECT_EQ(ps->particleCount(), 14);
}

TEST_F(ParticleSystemTest, BurstsAreReadAndWrittenByIndex) {
    auto ps = Make(0);
    ps->emission().SetBursts({ParticleBurst(0, 3.0f), ParticleBurst(1, 4.0f)});
    auto b = ps->emission().GetBurst(1);
    EXPECT_EQ(b.count.constant(), 4.0f);
    // For a constant, the multiplier is the constant itself.
    EXPECT_EQ(b.count.curveMultiplier(), 4.0f);
    // Here b is a copy, so the new count reaches the system only through SetBurst.
    b.count = 9.0f;
    ps->emission().SetBurst(1, b);
    EXPECT_EQ(ps->emission().GetBurst(1).count.constant(), 9.0f);
    // Two bursts make 0 and 1 the valid indexes; reading one past the end and writing below zero
    // both throw.
    EXPECT_THROW(ps->emission().GetBurst(2), engine::IndexOutOfRangeException);
    EXPECT_THROW(ps->emission().SetBurst(-1, b), engine::IndexOutOfRangeException);
}

TEST_F(ParticleSystemTest, TheMaximumCapsEmissionAndIsNeverNegative) {
    auto ps = Make(100);
    ps->main().SetMaxParticles(4);
    // A hundred particles fall due in this second and four are kept. Emit by hand obeys the same
    // cap.
    Frames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->main().SetMaxParticles(-5);
    EXPECT_EQ(ps->main().maxParticles(), 0);
}

TEST_F(ParticleSystemTest, TheRateMultiplierScalesAndStopsTheRate) {
    auto ps = Make(10);
    EXPECT_EQ(ps->emission().rateOverTimeMultiplier(), 10.0f);
    // For a constant rate the multiplier takes the place of the constant, so 0 silences it.
    ps->emission().SetRateOverTimeMultiplier(0);
    Frames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    // Multiplier 2 times a flat curve of 5 is 10 per second. The silent second before leaves no
    // backlog, so exactly ten appear.
    ps->emission().rateOverTime = MinMaxCurve(2, engine::AnimationCurve::Constant(0, 1, 5));
    Frames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesMoveAgeAndDie) {
    auto ps = Make(0);
    // Short enough for the particles to die within the test: 0.4 s after their emission both live,
    // and at 0.6 s both are gone. The checks stay a frame clear of 0.5, where rounding could tip
    // the result.
    ps->main().startLifetime = 0.5f;
    ps->shape().shapeType = engine::ParticleShapeType::Point;
    player.Step(0.1f);  // starts playing
    ps->Emit(2);
    auto before = Live(*ps);
    player.Step(0.1f);
    auto after = Live(*ps);
    ASSERT_EQ(after.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Nothing but the start velocity acts on them, so one frame moves each by velocity times
        // 0.1 while its speed stays 1.
        Vector3 moved = before[i].position + before[i].velocity * 0.1f;
        EXPECT_NEAR(after[i].position.x, moved.x, 1e-5f);
        EXPECT_NEAR(after[i].position.y, moved.y, 1e-5f);
        EXPECT_NEAR(after[i].remainingLifetime, 0.4f, 1e-5f);
        EXPECT_EQ(after[i].startLifetime, 0.5f);
        EXPECT_NEAR(after[i].velocity.magnitude(), 1.0f, 1e-5f);
    }
    Frames(3, 0.1f);
    EXPECT_EQ(ps->particleCount(), 2);
    Frames(2, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesGoOn) {
    auto ps = Make(10);
    Frames(5, 0.1f);
    ASSERT_EQ(ps->particleCount(), 5);
    auto before = Live(*ps);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Frames(2, 0.1f);
    auto after = Live(*ps);
    ASSERT_EQ(after.size(), 5u);
    // Index 0 is the same particle in both snapshots because none died or was added in between.
    EXPECT_NEAR(after[0].remainingLifetime, before[0].remainingLifetime - 0.2f, 1e-5f);
    EXPECT_NEAR(after[0].position.x, before[0].position.x + before[0].velocity.x * 0.2f, 1e-5f);
    // Emitting by hand works on a stopped system: five still alive and two new ones.
    ps->Emit(2);
    EXPECT_EQ(ps->particleCount(), 7);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsEmittingAfterItsDuration) {
    auto ps = Make(10);
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    // Twice the duration is run, but only its first half emits: 0.5 s at 10 per second.
    Frames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    ps->Play();  // from the beginning again
    // The first five are at most 1.5 s old by now and still count beside the five of the second
    // run.
    Frames(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, SimulatePausesTheSystemUntilPlayed) {
    auto ps = Make(10);
    player.Step(0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    // Advances the system by 0.1 s at once, which emits one particle, and leaves it paused.
    ps->Simulate(0.1f, false, false, false);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    ASSERT_EQ(ps->particleCount(), 2);
    float age = Live(*ps)[0].remainingLifetime;
    Frames(3, 0.1f);
    EXPECT_EQ(ps->particleCount(), 2);
    // Neither count nor age may change over three frames, which shows that a pause halts the live
    // particles too, unlike Stop.
    EXPECT_EQ(Live(*ps)[0].remainingLifetime, age);
    ps->Play();
    Frames(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, SimulateInFixedStepsKeepsTheRestForTheNextCall) {
    auto ps = Make(0);
    // Set explicitly, as the expected ages below are whole multiples of this step.
    engine::GameClock().SetFixedDeltaTime(0.02f);
    ps->Emit(1);
    ps->Simulate(0.05f, false, false, true);  // two steps, 0.01 kept
    EXPECT_NEAR(Live(*ps)[0].remainingLifetime, 5 - 0.04f, 1e-5f);
    ps->Simulate(0.03f, false, false, true);  // 0.04 due: two more
    EXPECT_NEAR(Live(*ps)[0].remainingLifetime, 5 - 0.08f, 1e-5f);
    // The times carried over are float remainders, so a slightly short sum must not cost this
    // step. Five steps of 0.02 in all make 0.10.
    ps->Simulate(0.02f, false, false, true);  // a frame of exactly one step
    EXPECT_NEAR(Live(*ps)[0].remainingLifetime, 5 - 0.10f, 1e-5f);
}

TEST_F(ParticleSystemTest, SimulateWithRestartStartsOverAndALongOneEnds) {
    auto ps = Make(10);
    ps->Emit(5);
    // The restart drops the five emitted by hand; without that the count would be ten. The
    // system's time then counts from zero, hence 0.5.
    ps->Simulate(0.5f, false, true, false);
    EXPECT_EQ(ps->particleCount(), 5);  // the emitted ones cleared, five from the rate
    EXPECT_NEAR(ps->time(), 0.5f, 1e-6f);
    ps->Simulate(1e9f, false, false, true);  // split, not a billion steps
    EXPECT_TRUE(ps->isPaused());
    // Negative and NaN times are accepted without throwing and leave the system paused.
    ps->Simulate(-1, false, false, true);
    ps->Simulate(std::numeric_limits<float>::quiet_NaN(), false, false, false);
    EXPECT_TRUE(ps->isPaused());
}

TEST_F(ParticleSystemTest, LiveParticlesAreCopiedOutAndWrittenBack) {
    auto ps = Make(0);
    ps->Emit(5);
    std::vector<Particle> buf(3);
    // The buffer decides how many are copied: three of the five.
    ASSERT_EQ(ps->GetParticles(buf), 3);
    buf[0].position = {1, 2, 3};
    buf[1].remainingLifetime = 0.25f;
    // Writing replaces the whole set instead of merging into it, so the three particles left out
    // of the two written are gone.
    ps->SetParticles(buf, 2);
    auto live = Live(*ps);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(live[1].remainingLifetime, 0.25f);
    ps->SetParticles(buf, 99);  // no more than the buffer holds
    EXPECT_EQ(ps->particleCount(), 3);
    ps->SetParticles(buf, 0);
    EXPECT_EQ(ps->particleCount(), 0);
    std::vector<Particle> big(10);
    ps->main().SetMaxParticles(4);
    // The cap holds here as well: ten offered, four kept.
    ps->SetParticles(big);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsARun) {
    auto a = Make(20, "a"), b = Make(20, "b"), c = Make(20, "c");
    // Seeds are set before the first frame, so no particle has drawn from another sequence yet.
    a->SetRandomSeed(42), b->SetRandomSeed(42), c->SetRandomSeed(43);
    // A range of speeds makes each particle's velocity depend on the random draws; with a fixed
    // speed the seeds would have less to show.
    for (auto& s : {a, b, c}) s->main().startSpeed = MinMaxCurve(0.5f, 3.0f);
    Frames(5, 0.1f);
    auto la = Live(*a), lb = Live(*b), lc = Live(*c);
    ASSERT_EQ(la.size(), 10u);
    ASSERT_EQ(lb.size(), la.size());
    bool differs = false;
    for (size_t i = 0; i < la.size(); ++i) {
        EXPECT_EQ(la[i].position, lb[i].position);
        EXPECT_EQ(la[i].velocity, lb[i].velocity);
        // One differing velocity is enough, since two seeds may agree on single particles.
        differs = differs || !(la[i].velocity == lc[i].velocity);
    }
    EXPECT_TRUE(differs);
    // Played again from the beginning, the run repeats.
    a->Stop(), a->Clear();
    // The old particles were cleared first, so index 3 means the fourth particle of the new run
    // and can be compared with that of the first.
    a->Play();
    Frames(5, 0.1f);
    EXPECT_EQ(Live(*a)[3].velocity, la[3].velocity);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenOnRequest) {
    auto parent = Make(10, "parent");
    // With automatic play off on both, only the explicit calls below can start either system.
    parent->main().playOnStart = false;
    auto childObj = engine::SceneObject::Create("child", parent->transform().get());
    auto child = childObj->AddComponent<ParticleSystem>();
    child->main().playOnStart = false;
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Without an argument the call reaches the children too, as do Stop and Clear; passing false
    // keeps it to this system.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(2, 0.1f);
    EXPECT_EQ(child->particleCount(), 2);
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStartWhereTheObjectIs) {
    for (auto space : {engine::ParticleSimulationSpace::Local, engine::ParticleSimulationSpace::World}) {
        player.Reset();
        auto ps = Make(0);
        ps->main().simulationSpace = space;
        ps->shape().shapeType = engine::ParticleShapeType::Point;
        ps->transform()->SetPosition({10, 0, 0});
        // No frame is stepped after emission, so the position read is the starting one: 0 measured
        // from the object, 10 measured in the world.
        ps->Emit(1);
        float expected = space == engine::ParticleSimulationSpace::World ? 10.0f : 0.0f;
        EXPECT_EQ(Live(*ps)[0].position.x, expected);
    }
}

TEST_F(ParticleSystemTest, AddingASystemAddsItsRenderer) {
    auto ps = Make(0);
    auto r = ps->renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // Exactly one, so asking for the renderer has not added another.
    EXPECT_EQ(ps->gameObject()->GetComponents<engine::ParticleSystemRenderer>().size(), 1u);
    // A system made directly, without a scene object, has no renderer but can still emit and
    // count.
    ParticleSystem loose;  // on no object
    EXPECT_EQ(loose.renderer(), nullptr);
    loose.Emit(2);
    EXPECT_EQ(loose.particleCount(), 2);
}

TEST(MinMaxCurve, EvaluatesEachMode) {
    auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    auto flat = engine::AnimationCurve::Constant(0, 1, 3);
    // Time is where a curve is read, lerp where the result lies between two bounds. For 2 and 6 at
    // 0.25 that is 2 + 0.25 * 4 = 3. With two curves the bounds at 0.5 are 2 * 0.5 = 1 and 2 * 3 =
    // 6, and halfway between them is 3.5.
    struct Case { MinMaxCurve curve; float time, lerp, expected; };
    Case cases[] = {
        {MinMaxCurve(4), 0.3f, 0.1f, 4},
        {MinMaxCurve(2, 6), 0.3f, 0.25f, 3},
        {MinMaxCurve(2, line), 0.5f, 0.9f, 1},
        {MinMaxCurve(2, line, flat), 0.5f, 0.5f, 3.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time, c.lerp), c.expected) << int(c.curve.mode());
    // A curve pointer is null in modes that do not use it; the lower curve exists only when two
    // were given.
    EXPECT_EQ(cases[0].curve.curve(), nullptr);
    EXPECT_NE(cases[2].curve.curve(), nullptr);
    EXPECT_EQ(cases[2].curve.curveMin(), nullptr);
    EXPECT_NE(cases[3].curve.curveMin(), nullptr);
}

}  // namespace
