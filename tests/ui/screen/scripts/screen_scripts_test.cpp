// Script-level tests of the screen widgets on a camera canvas built here.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "tests/support/PointerCanvas.h"
#include "tests/support/ScriptHarness.h"

// The widget's script runs with the canvas drawn through a camera, where world units are no longer
// screen pixels.
TEST(ScreenScripts, JoystickOnACameraCanvas) {
    using namespace engine;
    Player::Get().Reset();
    auto cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<Camera>();
    auto canvas = qmtest::MakePointerCanvas()->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The layout is applied after the mode and camera are set, since it depends on both.
    canvas->ApplyRootLayout();
    qmtest::ExpectScriptPasses("ui/screen/joystick.js");
    Player::Get().Reset();
}

TEST(ScreenScripts, AvatarTurnedByATouchDrag) {
    using namespace engine;
    Player::Get().Reset();
    // A touch platform, for a script that turns the avatar by a finger drag.
    App().platform = RuntimePlatform::Android;
    auto cameraObject = SceneObject::Create("Main Camera");
    // No canvas refers to this camera, so the tag is what marks it as the main one.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 1, -10});
    cameraObject->AddComponent<Camera>();
    qmtest::ExpectScriptPasses("ui/screen/avatar.js");
    Player::Get().Reset();
}

TEST(ScreenScripts, ModelPreviewTurnedZoomedAndFramed) {
    using namespace engine;
    Player::Get().Reset();
    // The platform is shared by the tests in a run, so it is stated here and not left as the touch
    // test set it.
    App().platform = RuntimePlatform::WindowsPlayer;
    qmtest::MakePointerCanvas();
    qmtest::ExpectScriptPasses("ui/screen/model_preview.js");
    Player::Get().Reset();
}
