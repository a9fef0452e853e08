// Script-level tests of the UI: a small scene built here, driven by the scripts through the
// harness's pointer input.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include "tests/support/ScriptHarness.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIToggle.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "ui/screen/LongClickButton.h"

using namespace engine;

namespace {

// Hands the scene's controls to the scripts.
struct UIScene : Object {};

// Places three controls in a row, 200 apart at y = 100, so a script can aim at one of them by
// coordinates without touching its neighbours.
void BuildScene() {
    Player::Get().Reset();
    App().platform = RuntimePlatform::Android;
    auto canvas = qmtest::MakePointerCanvas();
    // Adds the rect and image before the caller adds the control, so the control finds both on its
    // object. The size is left at the UIRect default.
    auto add = [&](const char* name, Vector3 at) {
        auto o = SceneObject::Create(name, canvas->transformPtr());
        o->transform()->SetPosition(at);
        o->AddComponent<UIRect>();
        o->AddComponent<UIImage>();
        return o;
    };
    add("Button", {100, 100, 0})->AddComponent<UIButton>();
    add("Toggle", {300, 100, 0})->AddComponent<UIToggle>();
    add("LongButton", {500, 100, 0})->AddComponent<LongClickButton>();
}

// Each control is found by name at the time of the call, and unlike SetPolygon these lookups do
// not check for a missing object. The names here must match those in BuildScene.
void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(TypeOf<UIScene>("qmtest.UIScene"), [] {
        return BindingBuilder<UIScene>()
            .StaticMethod("Button", [] { return SceneObject::Find("Button")->GetComponent<UIButton>(); })
            .StaticMethod("Toggle", [] { return SceneObject::Find("Toggle")->GetComponent<UIToggle>(); })
            .StaticMethod("LongButton", [] { return SceneObject::Find("LongButton")->GetComponent<LongClickButton>(); })
            .StaticMethod("Canvas", [] { return SceneObject::Find("Canvas"); })
            // Colliders are not bound: the quadrangle tests give their points from here.
            .StaticMethod("SetPolygon", [](std::shared_ptr<SceneObject> o, std::vector<Vector2> points) {
                // A script can pass null for the object; throwing the engine's exception reports
                // that as an error instead of dereferencing a null pointer.
                if (!o) throw NullReferenceException();
                auto c = o->GetComponent<PolygonCollider2D>();
                // Reuses a collider that is already there, so a second call replaces the points
                // and does not stack a second shape on the object.
                if (!c) c = o->AddComponent<PolygonCollider2D>();
                c->points = std::move(points);
            })
            .Build();
    });
}

// Builds the scene before the script and resets the player after it, so toggled states, listeners
// and colliders stay within one test.
void RunUIScript(const std::string& path) {
    BuildScene();
    qmtest::ExpectScriptPasses(path, &Register);
    Player::Get().Reset();
}

TEST(UIScripts, ButtonsTogglesAndListenerEvents) { RunUIScript("ui/pointer.js"); }
TEST(UIScripts, LongClickButton) { RunUIScript("ui/long_click.js"); }
TEST(UIScripts, QuadrangleButtonsAndHitTesting) { RunUIScript("ui/hit_testing.js"); }

}  // namespace
// Passes only a path to the harness, so neither BuildScene nor Register above takes part in this
// test.
QM_SCRIPT_TEST(UIScripts, EntranceDepthAndMarkers, "ui/markers.js")
