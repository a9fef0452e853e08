// Awaitable tweens: when continuations run, what cancellation does, the value copies; and the
// small helpers beside them.
#include <gtest/gtest.h>

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Exception.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "kernel/DataAssetRegistration.h"
#include "motion/AnimationUtil.h"
#include "motion/TweenConfig.h"
#include "motion/TweenExtention.h"
#include "motion/TweenPathUtil.h"

namespace {

using engine::CancellationTokenSource;
using engine::Vector3;

// Checks when code that awaits a tween goes on, what cancelling does to the tween and to the wait,
// and a few helpers that hand out copies or decode a config. An awaiter ties a continuation to the
// kill of its tween, not to the end of its motion; the two coincide only while the tween kills
// itself on completion. With a token, Cancel acts on the tween at once according to the chosen
// behaviour, and GetResult then throws. Frames are steps of 0.1 s, with the player reset around
// each fixture test.
class Awaiters : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        target_ = engine::SceneObject::Create("mover")->transform();
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    std::shared_ptr<engine::Tween> Move(float seconds = 0.5f) { return engine::Tweens::LocalMove(*target_, {10, 0, 0}, seconds); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Player::Get().Step(0.1f);
    }
    std::shared_ptr<engine::Transform> target_;
};

TEST_F(Awaiters, ContinuationRunsInTheKillFrameAndGetResultReturns) {
    auto tween = Move();
    auto aw = TweenExtention::ToAwaiter(tween);
    EXPECT_FALSE(aw.IsCompleted());
    int runs = 0;
    aw.OnCompleted([&] { ++runs; });
    // 0.4 s of a 0.5 s tween: the continuation must still be waiting. Two further frames reach 0.6
    // s, past the end with one step to spare.
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 1) << "killed on completion in its last frame";
    EXPECT_TRUE(aw.IsCompleted());
    EXPECT_NO_THROW(aw.GetResult()) << "one argument: never cancelled";
    EXPECT_EQ(target_->localPosition().x, 10);
}

TEST_F(Awaiters, TwoAwaitsAndAScriptKillCallbackAllRun) {
    auto tween = Move();
    std::vector<std::string> runs;
    // Set before the awaiters are made: an awaiter has to add itself to the kill and not replace a
    // callback already there. The expected order is this callback first, then the continuations as
    // they were handed over.
    tween->OnKill([&] { runs.push_back("kill callback"); });
    TweenExtention::ToAwaiter(tween).OnCompleted([&] { runs.push_back("first"); });
    TweenExtention::ToAwaiter(tween).UnsafeOnCompleted([&] { runs.push_back("second"); });
    tween->Kill();
    EXPECT_EQ(runs, (std::vector<std::string>{"kill callback", "first", "second"}));
}

TEST_F(Awaiters, PausedKilledAndMissingTweens) {
    auto paused = Move();
    paused->Pause();
    EXPECT_TRUE(TweenExtention::ToAwaiter(paused).IsCompleted()) << "a paused tween counts as completed";
    auto killed = Move();
    killed->Kill();
    auto aw = TweenExtention::ToAwaiter(killed);
    EXPECT_TRUE(aw.IsCompleted());
    bool ran = false;
    // The kill has already happened and will not come again, so this continuation is lost. Code
    // that awaits must ask IsCompleted first and go straight on when it is true.
    aw.OnCompleted([&] { ran = true; });
    Frames(10);
    EXPECT_FALSE(ran) << "a continuation handed to a killed tween never runs";
    // An awaiter without a tween throws when asked for its state but quietly accepts a
    // continuation, which is then dropped.
    TweenAwaiter none;
    EXPECT_THROW(none.IsCompleted(), engine::NullReferenceException);
    EXPECT_NO_THROW(none.OnCompleted([&] { ran = true; }));
}

TEST_F(Awaiters, CancellationByBehaviour) {
    struct Case {
        TweenCancelBehaviour behaviour;
        bool autoKill;
        float endX;              // where the tween leaves the target
        bool completionRan;
        bool continuationAtCancel;
    } cases[] = {
        {TweenCancelBehaviour::Kill, true, -1, false, true},
        {TweenCancelBehaviour::KillWithCompleteCallback, true, 10, true, true},
        {TweenCancelBehaviour::Complete, true, 10, true, true},
        {TweenCancelBehaviour::Complete, false, 10, true, false},
    };
    for (const auto& c : cases) {
        engine::Player::Get().Reset();
        target_ = engine::SceneObject::Create("mover")->transform();
        auto tween = Move(1);
        tween->SetAutoKill(c.autoKill);
        bool completed = false, continued = false;
        tween->OnComplete([&] { completed = true; });
        CancellationTokenSource source;
        auto aw = TweenExtention::ToAwaiter(tween, source.Token(), c.behaviour);
        aw.OnCompleted([&] { continued = true; });
        Frames(3);
        // Taken after 0.3 s of a 1 s tween, just before the cancel, as the place a plain kill has
        // to leave untouched.
        const float midway = target_->localPosition().x;
        source.Cancel();
        const int b = static_cast<int>(c.behaviour);
        EXPECT_EQ(continued, c.continuationAtCancel) << b;
        EXPECT_EQ(completed, c.completionRan) << b;
        EXPECT_EQ(target_->localPosition().x, c.endX < 0 ? midway : c.endX) << b;
        // The token decides, not the tween: GetResult throws even in the rows where the tween
        // reached its end and its completion ran.
        EXPECT_THROW(aw.GetResult(), engine::OperationCanceledException) << b;
        if (!c.autoKill) {
            tween->Kill();
            EXPECT_TRUE(continued) << "the continuation waits for the later kill";
        }
    }
}

TEST_F(Awaiters, ABehaviourOutsideTheEnumerationRaisesFromCancel) {
    auto tween = Move();
    CancellationTokenSource source;
    // The value 3 passes unnoticed through construction and OnCompleted, and is looked at only
    // when the token is cancelled. The exception then comes out of Cancel, and the tween goes on
    // playing.
    TweenAwaiter(tween, source.Token(), static_cast<TweenCancelBehaviour>(3)).OnCompleted([] {});
    EXPECT_THROW(source.Cancel(), engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(Awaiters, AContinuationAfterTheKillDisposesItsRegistration) {
    auto tween = Move();
    CancellationTokenSource source;
    int runs = 0;
    TweenExtention::ToAwaiter(tween, source.Token()).OnCompleted([&] { ++runs; });
    tween->Kill();
    EXPECT_EQ(runs, 1);
    // The kill has used up the continuation and released the hold on the token. Were the
    // registration still there, this would act on a dead tween or run the continuation a second
    // time.
    EXPECT_NO_THROW(source.Cancel());
    EXPECT_EQ(runs, 1) << "cancelling later kills nothing and runs nothing again";
}

TEST(TweenHelpers, PathPointsCopiesClipsAndEvents) {
    TweenPathUtil path;
    path.AddPoint({0, 0, 0});
    path.AddPoint({1, 2, 3});
    path.AddPoint({4, 5, 6});
    // The list is a copy: the fourth point, added afterwards, must not show up in it.
    auto points = path.GetPathPoints();
    path.AddPoint({7, 8, 9});
    EXPECT_EQ(points, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}));

    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetName("walk");
    clip->length = 1.5f;
    auto copy = AnimationUtil::Clone(clip);
    // A clone is a clip of its own with the same name and length, so a change to one does not
    // reach the other.
    EXPECT_NE(copy, clip);
    EXPECT_EQ(copy->GetName(), "walk");
    EXPECT_EQ(copy->length, 1.5f);
    EXPECT_THROW(AnimationUtil::Clone(nullptr), engine::NullReferenceException);
    EXPECT_TRUE(AnimationUtil::GetEmptyArray().empty());
}

TEST(TweenHelpers, TweenConfigDecodesItsCurveAndText) {
    // Registration has to come before Decode, which finds the class to create by the type name in
    // the text.
    RegisterDataAssetTypes();
    auto asset = engine::DataAssetTypes::Instance().Decode(
        R"({"$type": "TweenConfig", "FlyCure": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}, "JsonParameters": "{\"speed\": 2}"})");
    auto config = std::dynamic_pointer_cast<TweenConfig>(asset);
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->GetCure());
    // Both keys have slope 1 and join (0, 0) to (1, 1), so the curve is a straight line and gives
    // 0.5 at 0.5.
    EXPECT_NEAR(config->GetCure()->Evaluate(0.5f), 0.5f, 1e-5f);
    // The parameters are JSON kept inside a string. They come back as text with the escapes
    // removed and are not parsed any further; a bare number in that field is refused as a format
    // error.
    EXPECT_EQ(config->GetJson(), R"({"speed": 2})");
    EXPECT_EQ(TweenConfig().GetCure(), nullptr);
    EXPECT_THROW(engine::DataAssetTypes::Instance().Decode(R"({"$type": "TweenConfig", "JsonParameters": 3})"), engine::FormatException);
}

}  // namespace
