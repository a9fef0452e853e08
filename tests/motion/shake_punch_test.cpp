// Shakes and punches: which effects start, on what, with which settings.
#include "MotionFixture.h"

#include <string>
#include <vector>

#include "engine/tween/OffsetTween.h"
#include "engine/tween/TweenManager.h"
#include "motion/CustomPunch.h"
#include "motion/CustomShake.h"

using namespace engine;
using namespace motiontest;

namespace {

// Runs a shake and a punch component on one object and checks the tweens they start by reading the
// tween manager's records. The fixture turns recording on before each test body and off again
// afterwards, so a tween started by Execute leaves a record. StartedOn turns those records into
// plain values and ExpectSettings compares one of them field by field. The last test leaves the
// records aside and steps frames, to see that the object comes back to its starting pose.
struct Started {
    std::string kind;
    float duration;
    OffsetTween::Settings settings;
};

class ShakePunch : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        TweenManager::Get().SetRecording(true);
    }
    void TearDown() override {
        TweenManager::Get().SetRecording(false);
        MotionTest::TearDown();
    }
    // Lists the offset tweens in the order they were recorded. A record whose tween can no longer
    // be locked, or is of another type, is left out, so call this before frames let the tweens
    // end. The target is checked for each record, including those left out.
    std::vector<Started> StartedOn(const Object* target) {
        std::vector<Started> out;
        for (const auto& r : TweenManager::Get().Records()) {
            auto tween = std::dynamic_pointer_cast<OffsetTween>(r.tween.lock());
            EXPECT_EQ(r.target, target) << r.kind;
            if (tween) out.push_back({r.kind, tween->Duration(), tween->settings()});
        }
        return out;
    }
};

void ExpectSettings(const Started& s, const char* kind, float duration, Vector3 strength, int vibrato, float randomness,
                    float elasticity, bool fadeOut) {
    EXPECT_EQ(s.kind, kind);
    EXPECT_FLOAT_EQ(s.duration, duration) << kind;
    ExpectNear(s.settings.strength, strength);
    EXPECT_EQ(s.settings.vibrato, vibrato) << kind;
    EXPECT_FLOAT_EQ(s.settings.randomness, randomness) << kind;
    EXPECT_FLOAT_EQ(s.settings.elasticity, elasticity) << kind;
    EXPECT_FALSE(s.settings.snapping) << kind;
    EXPECT_EQ(s.settings.fadeOut, fadeOut) << kind;
}

TEST_F(ShakePunch, DefaultsStartNothing) {
    obj->AddComponent<CustomShake>()->Execute();
    obj->AddComponent<CustomPunch>()->Execute();
    EXPECT_TRUE(TweenManager::Get().Records().empty());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(ShakePunch, OnlyEffectsWithADurationStartEachWithItsOwnSettings) {
    struct Case {
        float pos, rot;
    } cases[] = {{0.5f, 0}, {0, 0.7f}, {0.5f, 0.7f}};
    for (const auto& c : cases) {
        // Each case needs an empty record list and a new object, or the count below would include
        // the effects of the case before. Recording is switched on again after the reset and
        // before Execute.
        Player::Get().Reset();
        TweenManager::Get().SetRecording(true);
        obj = SceneObject::Create("shaken");
        auto shake = obj->AddComponent<CustomShake>();
        shake->pos_duration = c.pos, shake->pos_strength = {1, 2, 3}, shake->pos_vibrato = 4, shake->pos_randomness = 5;
        shake->rot_duration = c.rot, shake->rot_strength = {6, 7, 8}, shake->rot_vibrato = 9, shake->rot_randomness = 10;
        auto punch = obj->AddComponent<CustomPunch>();
        punch->pos_duration = c.pos, punch->pos_strength = {11, 12, 13}, punch->pos_vibrato = 14, punch->pos_elasticity = 0.15f;
        punch->rot_duration = c.rot, punch->rot_strength = {16, 17, 18}, punch->rot_vibrato = 19, punch->rot_elasticity = 0.2f;
        shake->Execute();
        punch->Execute();
        std::vector<Started> started = StartedOn(obj->transformPtr());
        size_t i = 0;
        // Each positive duration stands for one shake and one punch: {0.5, 0} gives 2 tweens,
        // {0.5, 0.7} gives 4. The check has to end the test on a mismatch, because the lines below
        // index into the list.
        ASSERT_EQ(started.size(), size_t(c.pos > 0) * 2 + size_t(c.rot > 0) * 2);
        // The index moves on only for effects the case expects, so the order is tested too: both
        // shakes before both punches, position before rotation. Shakes are expected to fade out
        // with elasticity 0, punches to keep randomness 0 and not fade.
        if (c.pos > 0) ExpectSettings(started[i++], "ShakePosition", c.pos, {1, 2, 3}, 4, 5, 0, true);
        if (c.rot > 0) ExpectSettings(started[i++], "ShakeRotation", c.rot, {6, 7, 8}, 9, 10, 0, true);
        if (c.pos > 0) ExpectSettings(started[i++], "PunchPosition", c.pos, {11, 12, 13}, 14, 0, 0.15f, false);
        if (c.rot > 0) ExpectSettings(started[i++], "PunchRotation", c.rot, {16, 17, 18}, 19, 0, 0.2f, false);
    }
}

TEST_F(ShakePunch, EffectsRunOutBackWhereTheObjectStarted) {
    T().SetLocalPosition({1, 2, 3});
    auto punch = obj->AddComponent<CustomPunch>();
    punch->pos_duration = 0.5f, punch->pos_strength = {0, 1, 0}, punch->pos_vibrato = 3, punch->pos_elasticity = 1;
    punch->rot_duration = 0.5f, punch->rot_strength = {0, 30, 0}, punch->rot_vibrato = 3, punch->rot_elasticity = 1;
    punch->Execute();
    Frame(0.1f);
    Frame(0.1f);
    // At 0.2 s of 0.5 s the object must be off its place; without this check the final comparison
    // would also pass if the punch had never moved it. Ten more frames bring the time to 1.2 s,
    // well past the end.
    EXPECT_NE(T().localPosition().y, 2);
    Frames(10, 0.1f);
    ExpectNear(T().localPosition(), {1, 2, 3});
    EXPECT_TRUE(T().localRotation() == Quaternion::identity());
}

}  // namespace
