/*
 * Feeds simulated touches, mouse positions and axis values to an avatar's rotation component and
 * checks the yaw that results. The input tests share one pattern: set the input, run a frame with
 * Step so the component sees it, then compare the yaw through a signed difference. The fixture
 * builds the camera and avatar anew for each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/AvatarFreeRotate.h"

using namespace engine;

namespace {

// An avatar at the origin in front of the main camera; the screen's centre (540, 960) looks
// at its body.
class AvatarRotateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        auto cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // From (0, 1, -10) the centre of the view meets the collider's centre at (0, 1, 0), so a
        // press at (540, 960) hits the avatar.
        cam->transform()->SetPosition({0, 1, -10});
        cam->AddComponent<Camera>();
        avatar = SceneObject::Create("avatar");
        rotate = avatar->AddComponent<AvatarFreeRotate>();
        Step();
    }
    void TearDown() override { Player::Get().Reset(); }
    static void Step() { Player::Get().Step(0.016f); }
    // The signed yaw change since `from`, in (-180, 180].
    float Yaw(float from) const {
        // Adding 540 (360 + 180) keeps the remainder positive for small negative turns: a yaw of
        // 354 measured from 0 gives 894, remainder 174, result -6.
        float d = std::fmod(avatar->transform()->eulerAngles().y - from + 540.0f, 360.0f) - 180.0f;
        return d;
    }
    std::shared_ptr<SceneObject> avatar;
    std::shared_ptr<AvatarFreeRotate> rotate;
};

TEST_F(AvatarRotateTest, ACollidersSizeIsSetAtStartOverAnExistingOne) {
    auto box = avatar->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->center == Vector3(0, 1, 0));
    EXPECT_TRUE(box->size == Vector3(1, 3, 0.5f));
    auto other = SceneObject::Create("other");
    auto existing = other->AddComponent<BoxCollider>();
    existing->size = {9, 9, 9};
    other->AddComponent<AvatarFreeRotate>();
    Step();
    EXPECT_EQ(other->GetComponent<BoxCollider>(), existing);
    EXPECT_TRUE(existing->size == Vector3(1, 3, 0.5f));
}

TEST_F(AvatarRotateTest, ATouchDragTurnsTheYawAndOnlyWhilePressed) {
    App().platform = RuntimePlatform::Android;
    Input::Get().Press({540, 960}, 1);
    Step();
    ASSERT_TRUE(rotate->pressed());
    Input::Get().Move({550, 960}, 1);
    Step();
    EXPECT_NEAR(Yaw(0), -6, 1e-3f) << "10 pixels right";
    Input::Get().Press({100, 100}, 2);
    // Finger 1 moves 10 more pixels, which alone would add another -6 degrees at 0.6 a pixel.
    Input::Get().Move({560, 960}, 1);
    Step();
    EXPECT_NEAR(Yaw(0), -6, 1e-3f) << "two fingers: no turn";
    Input::Get().Release(2);
    Input::Get().Move({900, 100}, 1);
    Step();
    Input::Get().Release(1);
    Step();
    EXPECT_FALSE(rotate->pressed()) << "released away from the avatar";
    // The baseline is read afresh because finger 1's last move, made alone, may have turned the
    // avatar.
    const float yaw = avatar->transform()->eulerAngles().y;
    // This press misses the avatar, so its 100 pixel drag must leave the yaw alone.
    Input::Get().Press({100, 100}, 3);
    Input::Get().Move({200, 100}, 3);
    Step();
    EXPECT_NEAR(Yaw(yaw), 0, 1e-3f);
}

TEST_F(AvatarRotateTest, TheMouseAxisTurnsTenDegreesAUnit) {
    App().platform = RuntimePlatform::WindowsPlayer;
    Input::Get().Move({540, 960});  // hover first: the press itself moves the mouse no further
    Step();
    Input::Get().Press({540, 960});
    Step();
    ASSERT_TRUE(rotate->pressed());
    Input::Get().SetAxis("Mouse X", 1);
    Step();
    EXPECT_NEAR(Yaw(0), -10, 1e-3f);
}

}  // namespace
