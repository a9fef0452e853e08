/*
 * Plays a press, a move and a release against three boxes and compares the callbacks that arrive,
 * once as touch and once as mouse. Each box carries a component that appends its object's name and
 * the event to one shared log. Every case rebuilds the scene, and a frame is stepped after each
 * input change so that it is handled before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// One list for all watchers, created on first use; each case has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Watcher : public SceneComponent {
public:
    void OnColliderPressed() override { Log().push_back(sceneObject()->GetName() + ".pressed"); }
    void OnColliderReleased() override { Log().push_back(sceneObject()->GetName() + ".released"); }
};

std::shared_ptr<SceneObject> Box(const char* name, Vector3 at) {
    auto o = SceneObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<BoxCollider>();
    o->AddComponent<Watcher>();
    return o;
}

TEST(BoxCollider, TheNearestBoxUnderThePointerGetsThePressAndItsRelease) {
    struct Case {
        const char* name;
        Vector2 press, release;
        std::vector<std::string> log;
    };
    // The release belongs to the box that was pressed, wherever the pointer has gone by then. A
    // press on nothing therefore logs nothing, even when the release lands on the front box.
    const std::vector<Case> cases = {
        {"a tap on the front box", {540, 960}, {540, 960}, {"Front.pressed", "Front.released"}},
        {"released far away", {540, 960}, {10, 10}, {"Front.pressed", "Front.released"}},
        {"beside the front box, the side box", {740, 960}, {740, 960}, {"Side.pressed", "Side.released"}},
        {"no box", {10, 10}, {540, 960}, {}},
    };
    for (auto platform : {RuntimePlatform::Android, RuntimePlatform::WindowsEditor}) {
        for (auto& c : cases) {
            Player::Get().Reset();
            Log().clear();
            App().platform = platform;
            // Makes (540, 960) the centre of the screen, straight in line with the front box.
            GetScreen().SetResolution(1080, 1920, true);
            auto camera = SceneObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<Camera>();
            camera->transform()->SetPosition({0, 0, -10});
            Box("Front", {0, 0, 0});
            Box("Back", {0, 0, 5});
            // The camera stands at z = -10, so depth 10 is the plane z = 0, and this x puts the
            // box under screen column 740.
            Box("Side", {Camera::main()->ScreenToWorldPoint({740, 960, 10}).x, 0, 0});
            Input::Get().Press(c.press);
            Player::Get().Step(0.02f);
            Input::Get().Move(c.release);
            Player::Get().Step(0.02f);
            Input::Get().Release();
            Player::Get().Step(0.02f);
            EXPECT_EQ(Log(), c.log) << c.name << (platform == RuntimePlatform::Android ? " (touch)" : " (mouse)");
        }
    }
    // The platform is a global setting and would otherwise stay on the editor for later tests.
    App().platform = RuntimePlatform::Android;
    Player::Get().Reset();
}

}  // namespace
