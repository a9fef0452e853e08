/*
 * Runs tweens frame by frame through the player and checks the values they write, their callbacks
 * and when they leave the manager. A tween is created on a target, configured through chained
 * setters, and then moved forward by each player step until it completes or is killed. Steps are
 * 0.1 s unless stated, so expected positions follow from the frame count. The player, the
 * settings, the clock and the manager are shared singletons, which is why the fixture resets the
 * player around each test and sets the settings up again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"

using namespace engine;

namespace {

// Expected values come from the curve equations, for example OutQuad at 0.25 is 1 - 0.75 * 0.75 =
// 0.4375. Init has to run first because numbers without a curve fall back to the default ease held
// in the settings.
TEST(Ease, CurvesAgainstTheirEquations) {
    TweenSettings::Init();
    struct Case {
        Ease ease;
        float at, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(3.14159265f / 4)) / 2},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1 + std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * 3.14159265f / 0.3f)},
        {Ease::InFlash, 0.25f, 0.0625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease);
    for (int n = 1; n <= 35; ++n) {
        // Compared exactly, without tolerance: a finished tween has to land on its end value, so
        // each numbered curve must give precisely 0 and 1 at its ends.
        EXPECT_EQ(EaseValue(EaseFromNumber(n), 0), 0) << n;
        EXPECT_EQ(EaseValue(EaseFromNumber(n), 1), 1) << n;
    }
    // Numbers that name no curve take the default (OutQuad until start-up changes it).
    for (int n : {0, 36, 37, -1, 99}) EXPECT_NEAR(EaseValue(EaseFromNumber(n), 0.25f), 0.4375f, 1e-6f) << n;
    EXPECT_EQ(EaseFromNumber(11), Ease::InQuart);
    EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
}

// Gives each test a fresh player, default settings and one target object. The reset comes before
// the object is created, so the target belongs to the new state. Recording is switched on for the
// test that reads the manager's records.
class Tweening : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        TweenSettings::Init();
        TweenManager::Get().SetRecording(true);
        obj = SceneObject::Create("target");
        t = obj->transform();
    }
    void TearDown() override { Player::Get().Reset(); }
    // Moves the whole player forward n times, so tweens are updated as part of a frame and not
    // called directly.
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Player::Get().Step(dt);
    }
    std::shared_ptr<SceneObject> obj;
    std::shared_ptr<Transform> t;
};

TEST_F(Tweening, DelayLoopsAndDurations) {
    auto tw = Tweens::LocalMove(*t, {10, 0, 0}, 0.3f);
    // The full duration counts the loops but not the delay: 2 * 0.3 = 0.6 s. With the delay the
    // tween is over at 1.1 s, which the 11 frames below reach exactly.
    tw->SetDelay(0.5f).SetLoops(2).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(tw->Delay(), 0.5f);
    EXPECT_FLOAT_EQ(tw->FullDuration(), 0.6f);
    t->SetLocalPosition({4, 0, 0});  // read when the delay is over, not at creation
    Frames(5);  // 0.5 s: the delay just ends
    EXPECT_NEAR(t->localPosition().x, 4, 1e-4f);
    Frames(2);  // 0.2 s in
    // Two thirds of a 0.3 s loop have passed, and the start value is 4, so x is 4 + 6 * 2/3 = 8.
    EXPECT_NEAR(t->localPosition().x, 4 + 6 * 2 / 3.0f, 1e-3f);
    Frames(2);  // 0.4 s: the second loop restarts from the start value
    EXPECT_NEAR(t->localPosition().x, 4 + 6 / 3.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(t->localPosition().x, 10, 1e-4f);
    EXPECT_TRUE(tw->IsComplete());
    EXPECT_FALSE(tw->IsPlaying());
    EXPECT_FALSE(tw->IsActive()) << "killed on completion by default";

    // A loop count of -1 means no end, so the full duration is infinite; code that adds up
    // durations must expect that.
    auto endless = Tweens::LocalMove(*t, {0, 0, 0}, 1);
    endless->SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(endless->FullDuration()));
}

// A yoyo loop runs backwards every second time, so after 1.5 s x is on its way back at 5. An
// incremental loop starts where the one before ended: 2.5 loops of 10 give 25, and three end at 30
// although the tween's end value is 10.
TEST_F(Tweening, YoyoAndIncrementalLoops) {
    auto yoyo = Tweens::LocalMove(*t, {10, 0, 0}, 1);
    yoyo->SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3f);
    Frames(5);
    EXPECT_NEAR(t->localPosition().x, 0, 1e-3f) << "an even number of yoyo loops ends at the start";
    auto other = SceneObject::Create("other")->transform();
    auto inc = Tweens::LocalMove(*other, {10, 0, 0}, 1);
    inc->SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(other->localPosition().x, 25, 1e-3f);
    Frames(5);
    EXPECT_NEAR(other->localPosition().x, 30, 1e-3f);
}

// Runs once with plain and once with smoothed delta time, because smoothing must not let a scaled
// tween creep on while the time scale is 0. The unscaled tween counts all five frames and reaches
// 5.
TEST_F(Tweening, TimeScaleStopsScaledTweensUnscaledOnesGoOn) {
    for (bool smooth : {false, true}) {
        TweenSettings::Get().useSmoothDeltaTime = smooth;
        // The pass before left the time scale at 0, so it has to be set back before new tweens
        // start.
        GameClock().SetTimeScale(1);
        t->SetLocalPosition({0, 0, 0});
        auto other = SceneObject::Create("other")->transform();
        auto scaled = Tweens::LocalMove(*t, {10, 0, 0}, 1);
        scaled->SetEase(Ease::Linear);
        auto real = Tweens::LocalMove(*other, {10, 0, 0}, 1);
        real->SetEase(Ease::Linear).SetUnscaled(true);
        Frames(2);
        const float before = t->localPosition().x;
        GameClock().SetTimeScale(0);
        Frames(3);
        EXPECT_EQ(t->localPosition().x, before) << "smooth " << smooth;
        EXPECT_NEAR(other->localPosition().x, 5, 1e-3f) << "smooth " << smooth;
        // Both are killed here so that the tween of this pass does not also write to the shared
        // target in the next one.
        scaled->Kill();
        real->Kill();
    }
    GameClock().SetTimeScale(1);
}

// Killing with true first jumps to the end value and runs the completion callback, then the kill
// callback, then the listeners in the order they were added. OnKill holds one callback and a
// second call replaces it, while AddKillListener collects them.
TEST_F(Tweening, KillCompleteAndCallbackOrder) {
    std::vector<std::string> calls;
    auto tw = Tweens::LocalMove(*t, {10, 0, 0}, 1);
    tw->OnComplete([&] { calls.push_back("complete"); });
    tw->OnKill([&] { calls.push_back("replaced"); });
    tw->OnKill([&] { calls.push_back("kill"); });
    tw->AddKillListener([&] { calls.push_back("listener 1"); });
    tw->AddKillListener([&] { calls.push_back("listener 2"); });
    Frames(3);
    tw->Kill(true);
    EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill", "listener 1", "listener 2"}));
    calls.clear();
    tw->OnKill([&] { calls.push_back("late"); });  // killed: no effect
    tw->AddKillListener([&] { calls.push_back("late listener"); });
    // Calls on a killed tween are ignored, so a caller that kept the pointer may still call them
    // without running callbacks again.
    tw->Kill();
    tw->Complete();
    tw->Play();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(tw->IsPlaying());

    auto plain = Tweens::LocalMove(*t, {0, 0, 0}, 1);
    plain->OnComplete([&] { calls.push_back("complete"); });
    Frames(2);
    plain->Kill();
    EXPECT_TRUE(calls.empty()) << "a kill without completing runs no completion";
    // The move goes from 10 towards 0 and was stopped after 0.2 of 1 s, so x stays part of the
    // way.
    EXPECT_GT(t->localPosition().x, 0);

    auto paused = Tweens::LocalMove(*t, {0, 0, 0}, 1);
    paused->Pause();
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_FALSE(paused->IsComplete());
    // Completing works on a paused tween too. With auto-kill off, the tween is complete and still
    // active, so being active does not mean that it has anything left to play.
    paused->SetAutoKill(false);
    paused->Complete();
    EXPECT_TRUE(paused->IsComplete());
    EXPECT_TRUE(paused->IsActive()) << "completed without kill-on-completion stays";
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

// An exception from a completion callback must not leave the player step. The failing tween is
// still killed, and the one started after it still gets its step in the same frame.
TEST_F(Tweening, ACallbackErrorIsLoggedAndTheFrameGoesOn) {
    auto first = Tweens::LocalMove(*t, {1, 0, 0}, 0.1f);
    first->OnComplete([] { throw std::runtime_error("boom"); });
    auto other = SceneObject::Create("other")->transform();
    auto second = Tweens::LocalMove(*other, {1, 0, 0}, 0.1f);
    Frames(1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(other->localPosition(), Vector3(1, 0, 0));
}

TEST_F(Tweening, KillByTargetAndDestroyedTargets) {
    auto group = obj->AddComponent<CanvasGroup>();
    auto move = Tweens::LocalMove(*t, {1, 0, 0}, 1);
    auto scale = Tweens::Scale(*t, 2, 1);
    auto fade = Tweens::Fade(*group, 0, 1);
    // Tweens are matched by the exact target. The move and the scale act on the transform and
    // count as 2, while the fade belongs to the CanvasGroup and goes on, though both sit on one
    // object. Passing true completes them, hence the scale of 2.
    EXPECT_EQ(Tweens::KillTweensOf(*t, true), 2);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(fade->IsActive());
    bool killed = false;
    fade->OnKill([&] { killed = true; });
    // Nobody kills the fade by hand here: once its target is destroyed, the following frames must
    // drop it and still run its kill callback.
    Destroy(obj.get());
    Frames(2);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(killed);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(Tweening, CallbacksKillAndStartTweensDuringAFrame) {
    // In start order: `early` (stepped before the callback runs), `killer` (ends in the first
    // frame, its completion kills the two others and starts one), `later` (not yet stepped).
    auto a = SceneObject::Create("a")->transform(), b = SceneObject::Create("b")->transform();
    auto c = SceneObject::Create("c")->transform(), d = SceneObject::Create("d")->transform();
    std::shared_ptr<Tween> early = Tweens::LocalMove(*a, {10, 0, 0}, 1), killer = Tweens::LocalMove(*b, {1, 0, 0}, 0.1f),
                           later = Tweens::LocalMove(*c, {10, 0, 0}, 1), started;
    early->SetEase(Ease::Linear);
    later->SetEase(Ease::Linear);
    killer->OnComplete([&] {
        early->Kill();
        later->Kill();
        started = Tweens::LocalMove(*d, {10, 0, 0}, 1);
        started->SetEase(Ease::Linear);
    });
    // Weak pointers show whether the manager has let go of the tweens. The strong pointers held by
    // the test must be reset first, or the tweens would stay alive whatever the manager does.
    std::weak_ptr<Tween> gone[] = {early, killer, later};
    Frames(1);
    EXPECT_NEAR(a->localPosition().x, 1, 1e-4f) << "stepped before its kill";
    EXPECT_EQ(b->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(c->localPosition().x, 0) << "killed before its step";
    ASSERT_TRUE(started);
    EXPECT_EQ(d->localPosition().x, 0) << "a tween started during a frame waits for the next one";
    early.reset();
    killer.reset();
    later.reset();
    for (auto& w : gone) EXPECT_TRUE(w.expired()) << "killed tweens leave the live list in their frame";
    Frames(1);
    EXPECT_NEAR(a->localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(d->localPosition().x, 1, 1e-4f);
    // Only the tween started in the callback is left; after its first own step it stands at 1 of
    // 10.
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 1);

    // Killed between frames: it leaves at the next update.
    std::weak_ptr<Tween> between = started;
    started->Kill();
    started.reset();
    Frames(1);
    EXPECT_TRUE(between.expired());
    EXPECT_NEAR(d->localPosition().x, 1, 1e-4f);
}

// One pass is 2 s of waiting, 2 s of sliding and 2 s of waiting, so Duration gives 6 although the
// loops are endless. At 3 s the slide is half done at -100. At 6.5 s the second pass is in its
// first interval, so x must be back at 0 and not still at -200.
TEST_F(Tweening, ASequenceWithIntervalsLoopsFromItsStart) {
    auto rect = SceneObject::Create("panel")->AddComponent<UIRect>();
    auto seq = Tweens::NewSequence();
    // A sequence is linear by default, unlike single tweens, which take the default ease; another
    // curve would bend the time of all its parts.
    EXPECT_EQ(seq->ease(), Ease::Linear);
    seq->AppendInterval(2);
    auto slide = Tweens::AnchorPosX(*rect, -200, 2);
    slide->SetEase(Ease::Linear);
    seq->Append(slide);
    seq->AppendInterval(2);
    seq->SetLoops(-1);
    EXPECT_FLOAT_EQ(seq->Duration(), 6);
    struct Check {
        int frames;
        float x;
    } checks[] = {{10, 0}, {20, -100}, {20, -200}, {15, 0}};  // at 1, 3, 5 and 6.5 s
    for (const Check& c : checks) {
        Frames(c.frames);
        EXPECT_NEAR(rect->anchoredPosition().x, c.x, 1e-2f) << "at " << GameClock().Time();
    }
    // Once a sequence has been played, its timeline is fixed and adding to it throws.
    EXPECT_THROW(seq->AppendInterval(1), InvalidOperationException);
    seq->Kill();
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(Tweening, ShakesAndPunchesReturnToTheStart) {
    // A duration of 0 gives no tween at all, so callers must check for null before chaining
    // setters.
    EXPECT_EQ(Tweens::ShakePosition(*t, 0, {1, 1, 1}), nullptr);
    EXPECT_EQ(Tweens::PunchPosition(*t, {1, 1, 1}, 0), nullptr);
    t->SetLocalPosition({5, 5, 0});
    auto a = Tweens::ShakePosition(*t, 1, {2, 2, 0});
    auto b = Tweens::PunchPosition(*t, {0, 3, 0}, 0.6f, 5, 0.5f);
    auto r = Tweens::ShakeRotation(*t, 0.7f, {0, 0, 30});
    Frames(3);
    EXPECT_NE(t->localPosition(), Vector3(5, 5, 0));
    // 13 frames make 1.3 s, longer than the longest of the three. The shake and the punch overlap
    // on the same position, and it must still come back to 5, 5.
    Frames(10);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(t->localPosition().y, 5, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0, 1e-2f);
    EXPECT_FALSE(a->IsActive());

    // The same seed draws the same path.
    std::vector<Vector3> paths[2];
    for (auto& path : paths) {
        // The reset before each pass must also restart the random sequence, or the two paths would
        // differ.
        Player::Get().Reset();
        auto o = SceneObject::Create("again")->transform();
        Tweens::ShakePosition(*o, 0.5f, {1, 1, 1});
        for (int i = 0; i < 5; ++i) {
            Player::Get().Step(0.1f);
            path.push_back(o->localPosition());
        }
    }
    EXPECT_EQ(paths[0], paths[1]);

    // A script's enormous duration makes a bounded path, not an allocation without end.
    auto huge = Tweens::ShakePosition(*t, 1e9f, {1, 1, 1}, 1000000);
    ASSERT_TRUE(huge);
    huge->Kill();
}

// A record is made when the tween is created but refers to the tween itself, so the delay set
// afterwards is visible through it. A single-number end value is kept in x, even for a move along
// y.
TEST_F(Tweening, RecordsKeepKindTargetAndSettings) {
    auto tw = Tweens::AnchorPosY(*obj->AddComponent<UIRect>(), 50, 0.3f);
    tw->SetDelay(0.5f);
    Tweens::PunchRotation(*t, {0, 0, 10}, 1);
    const auto& records = TweenManager::Get().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, "AnchorPosY");
    EXPECT_EQ(records[0].value.x, 50);
    EXPECT_FLOAT_EQ(records[0].tween.lock()->Delay(), 0.5f);
    EXPECT_EQ(records[1].kind, "PunchRotation");
    EXPECT_EQ(records[1].target, t.get());
}

}  // namespace
