/*
 * Holds keys for a number of frames and compares how far the tagged camera and the component's own
 * object have moved. The control sits on the rig, yet w, s and d move the camera, while space
 * lifts the rig. Camera travel depends on elapsed seconds and the lift on the frame count. The
 * camera is looked up once, at the start, so its tag must be set before the first step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/FreeCameraControl.h"

using namespace engine;

namespace {

class FreeCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetEulerAngles({0, 90, 0});  // its forward is world +x
        rig = SceneObject::Create("rig");
        rig->AddComponent<FreeCameraControl>();
    }
    void TearDown() override { Player::Get().Reset(); }
    // The closing step of zero seconds lets a frame pass with the keys up, without adding any
    // travel by time.
    void Hold(std::initializer_list<const char*> keys, int frames, float dt) {
        for (const char* k : keys) Input::Get().SetKey(k, true);
        for (int i = 0; i < frames; ++i) Player::Get().Step(dt);
        for (const char* k : keys) Input::Get().SetKey(k, false);
        Player::Get().Step(0);
    }
    std::shared_ptr<SceneObject> camera, rig;
};

TEST_F(FreeCameraTest, KeysMoveTheCameraAlongItsOwnAxesBySecondsAndSpaceRaisesByFrames) {
    struct Case {
        std::initializer_list<const char*> keys;
        int frames;
        float dt;
        Vector3 cameraMove, rigMove;
    } cases[] = {
        {{"w"}, 30, 1.0f / 30, {5, 0, 0}, {}},
        {{"w"}, 120, 1.0f / 120, {5, 0, 0}, {}},
        {{"w", "s"}, 30, 1.0f / 30, {}, {}},
        {{"w", "d"}, 30, 1.0f / 30, {5, 0, -5}, {}},
        {{"space"}, 60, 0.05f, {}, {0, 60, 0}},
    };
    // 30 frames of 1/30 s and 120 of 1/120 s both make 1 s, hence 5 units. 60 frames of 0.05 s
    // make 3 s, yet space lifts by 60, one per frame. With the camera's yaw at 90 its right is
    // world -z, so d gives z -5. Positions carry over between cases, so differences are compared.
    for (const auto& c : cases) {
        const Vector3 cam0 = camera->transform()->position(), rig0 = rig->transform()->position();
        Hold(c.keys, c.frames, c.dt);
        const Vector3 dc = camera->transform()->position() - cam0, dr = rig->transform()->position() - rig0;
        EXPECT_NEAR(dc.x, c.cameraMove.x, 1e-3f) << *c.keys.begin() << " " << c.frames;
        EXPECT_NEAR(dc.y, c.cameraMove.y, 1e-3f);
        EXPECT_NEAR(dc.z, c.cameraMove.z, 1e-3f);
        EXPECT_NEAR(dr.y, c.rigMove.y, 1e-3f);
    }
}

TEST(FreeCameraLookup, WithoutATaggedCameraAtStartOnlySpaceActs) {
    Player::Get().Reset();
    auto rig = SceneObject::Create("rig");
    rig->AddComponent<FreeCameraControl>();
    Player::Get().Step(0.1f);  // start: nothing tagged yet
    auto late = SceneObject::Create("late");
    late->SetTag("MainCamera");
    Input::Get().SetKey("w", true);
    Input::Get().SetKey("space", true);
    for (int i = 0; i < 10; ++i) Player::Get().Step(0.1f);
    EXPECT_TRUE(late->transform()->position() == Vector3::zero()) << "the lookup happens once";
    // Ten frames lift the rig by 10, which shows that the missing camera does not stop the space
    // key.
    EXPECT_NEAR(rig->transform()->position().y, 10, 1e-4f);
    Player::Get().Reset();
}

}  // namespace
