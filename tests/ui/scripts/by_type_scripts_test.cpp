// Script tests that build their UI themselves, adding components by type under a pointer
// canvas that this file provides (native.qmtest.ByType.Canvas()).
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/PointerCanvas.h"
#include "tests/support/ScriptHarness.h"

using namespace engine;

namespace {

struct ByType : Object {};

void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(TypeOf<ByType>("qmtest.ByType"), [] {
        return BindingBuilder<ByType>().StaticMethod("Canvas", [] { return SceneObject::Find("Canvas"); }).Build();
    });
}

void RunByTypeScript(const std::string& path) {
    Player::Get().Reset();
    App().platform = RuntimePlatform::Android;
    // The local wall clock follows the frames, so that a double tap's interval is the frames'.
    GameClock().SetUtcSource([] { return int64_t(1'700'000'000'000) + int64_t(GameClock().UnscaledTime() * 1000.0 + 0.5); });
    qmtest::MakePointerCanvas();
    qmtest::ExpectScriptPasses(path, &Register);
    GameClock().SetUtcSource({});
    Player::Get().Reset();
}

TEST(UIScriptsByType, WidgetsAddedByTypeAndDrivenByPointer) { RunByTypeScript("ui/widgets_by_type.js"); }
TEST(UIScriptsByType, EntranceTweenAndMarkersByType) { RunByTypeScript("ui/entrance_by_type.js"); }

}  // namespace
