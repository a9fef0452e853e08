// Scripts awaiting tweens and timeline tracks. The frames are stepped from here, outside any
// script call, as the engine steps them: a continuation then resumes the awaiting script
// function inside the frame that kills the tween.
#include <gtest/gtest.h>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"

namespace {

using namespace engine;

struct MotionFixtures : Object {};

std::shared_ptr<PlayableDirector> TwoSecondTrack() {
    auto asset = std::make_shared<PlayableAsset>("timeline");
    auto track = std::make_shared<AnimationTrack>("A");
    track->clips.push_back(std::make_shared<TimelineClip>(0, 2));
    asset->outputs.push_back({"A", track});
    auto director = SceneObject::Create("Timeline")->AddComponent<PlayableDirector>();
    director->playableAsset = asset;
    return director;
}

void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(TypeOf<MotionFixtures>("qmtest.Motion"), [] {
        return BindingBuilder<MotionFixtures>()
            .StaticMethod("Now", [] { return GameClock().UnscaledTime(); })
            .StaticMethod("Director", &TwoSecondTrack)
            .Build();
    });
}

TEST(MotionScripts, AwaitsResumeInTheirFramesAndACancelledOneThrows) {
    Player::Get().Reset();
    {
        qmtest::ScriptHarness h(qmtest::DefaultScriptRoot(), &Register);
        h.RunModule("motion/awaits.js");
        for (int i = 0; i < 10; ++i) Player::Get().Step(0.1f);
        h.Run("cancelSlow()");
        for (int i = 0; i < 20; ++i) Player::Get().Step(0.1f);
        h.Run("finish()");
        EXPECT_FALSE(h.Checks().empty());
        for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
    }
    Player::Get().Reset();
}

}  // namespace
