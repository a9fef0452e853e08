// Camera shake, line move, local rotation and billboard.
#include "MotionFixture.h"

#include "engine/core/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/tween/TweenManager.h"
#include "kernel/NativeGlobal.h"
#include "motion/CustomParticalUV.h"
#include "motion/KobuCameraShake.h"
#include "motion/KobuLocalRotation.h"
#include "motion/KobuPositionLineMove.h"
#include "motion/KobuSpriteBillBoard.h"

using namespace engine;
using namespace motiontest;

namespace {

// Steps five small motion components frame by frame and checks what they leave on a transform, on
// a material or in the tween records. Recording is on for the length of each test, which lets
// ShakesOf count the camera shakes. Seconds turns a time into steps of 0.1 s, so waits are chosen
// a step to either side of a delay. Tests that destroy an object step a frame before they rely on
// its absence.
class SmallComponents : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        TweenManager::Get().SetRecording(true);
    }
    void TearDown() override {
        TweenManager::Get().SetRecording(false);
        MotionTest::TearDown();
    }
    // Counts the shakes ever recorded for the object, not those still running. A count that stays
    // at 1 long after a 0.3 s shake has ended therefore shows that no second one began.
    static size_t ShakesOf(const std::shared_ptr<SceneObject>& o) {
        size_t n = 0;
        for (const auto& r : TweenManager::Get().Records()) n += r.kind == "ShakePosition" && r.target == o->transformPtr();
        return n;
    }
    // Steps of 0.1 s, the clock's game time following them.
    static void Seconds(float s) { Frames(static_cast<int>(s * 10 + 0.5f), 0.1f); }
};

TEST_F(SmallComponents, CameraShakeShakesOncePerActivation) {
    auto camera = SceneObject::Create("Main Camera");
    camera->AddComponent<Camera>();
    // Set up as a scene would be: the fields hold their values when the object first activates.
    obj->SetActive(false);
    auto shake = obj->AddComponent<KobuCameraShake>();
    shake->delay = 0.5f;
    shake->duration = 0.3f;
    shake->vibrato = 10;
    obj->SetActive(true);
    // The delay is 0.5 s: after 0.4 s nothing may have started, after 0.6 s the shake must have.
    // Staying one step away on both sides keeps the test free of rounding in the summed time.
    Seconds(0.4f);
    EXPECT_EQ(ShakesOf(camera), 0u);
    Seconds(0.2f);
    EXPECT_EQ(ShakesOf(camera), 1u);
    Seconds(2);
    EXPECT_EQ(ShakesOf(camera), 1u);  // one activation, one shake
    // Switching the object off and on arms the delay again, so the second shake comes after
    // another 0.5 s, not at once.
    obj->SetActive(false);
    obj->SetActive(true);
    Seconds(0.6f);
    EXPECT_EQ(ShakesOf(camera), 2u);
    Seconds(2);
    EXPECT_EQ(ShakesOf(camera), 2u);
}

TEST_F(SmallComponents, CameraShakeWithoutAMainCameraSkipsAndLooksAgainNextTime) {
    auto shake = obj->AddComponent<KobuCameraShake>();
    shake->duration = 0.3f;
    shake->ExecShake();
    EXPECT_TRUE(TweenManager::Get().Records().empty());
    // The name alone is not enough: an object called like the main camera but without a camera
    // component must be passed over without an error and without a tween.
    auto bare = SceneObject::Create("Main Camera");  // no camera on it
    shake->ExecShake();
    EXPECT_TRUE(TweenManager::Get().Records().empty());
    Destroy(bare);
    // The bare object is gone only after a frame. Without this step two objects of the same name
    // would exist and the lookup could meet the wrong one.
    Frame();
    auto camera = SceneObject::Create("Main Camera");
    camera->AddComponent<Camera>();
    shake->ExecShake();
    EXPECT_EQ(ShakesOf(camera), 1u);
    // The camera found is kept until it is destroyed; then the next one is looked up.
    Destroy(camera);
    Frame();
    auto next = SceneObject::Create("Main Camera");
    next->AddComponent<Camera>();
    shake->ExecShake();
    EXPECT_EQ(ShakesOf(next), 1u);
}

TEST_F(SmallComponents, LineMoveRepeatsOrEndsOnItsEndPoint) {
    for (bool once : {false, true}) {
        // Both passes start from a reset player and a new object, so the clock and the position of
        // the repeating pass do not leak into the single one.
        Player::Get().Reset();
        obj = SceneObject::Create("line");
        T().SetPosition({1, 0, 0});
        auto line = obj->AddComponent<KobuPositionLineMove>();
        line->moveTime = 2;
        line->once = once;
        line->moveOffsetVector = {0, 4, 0};
        Frame(0.1f);  // started at game time 0.1
        Seconds(1);
        // Half of the 2 s have passed, so half of the offset of 4 is added to the start: y is 2 in
        // both modes.
        ExpectNear(Pos(), {1, 2, 0});
        Seconds(1);
        // At the full 2 s the modes part: the repeating move wraps to its start, the single one
        // rests on its end point. Half a second later the repeating one is a quarter into its
        // second round, at y = 1.
        ExpectNear(Pos(), once ? Vector3(1, 4, 0) : Vector3(1, 0, 0));
        Seconds(0.5f);
        ExpectNear(Pos(), once ? Vector3(1, 4, 0) : Vector3(1, 1, 0), 1e-3f);
        // A move time of 0 set during the run must hold the object where it is, with no jump and
        // no invalid position from dividing by it.
        line->moveTime = 0;
        const Vector3 at = Pos();
        Seconds(1);
        ExpectNear(Pos(), at);
    }
}

TEST_F(SmallComponents, LocalRotationTurnsAQuarterAboutItsOwnUpEachFrame) {
    // The tilt makes the object's own up differ from the world's up. The turn is expected on the
    // right-hand side of the product; multiplied from the left it would turn about the world axis
    // and fail here.
    T().SetRotation(Quaternion::Euler(0, 0, 90));
    obj->AddComponent<KobuLocalRotation>()->eulerAngles = {0, 90, 0};
    Frame(0.01f);
    EXPECT_TRUE(T().rotation() == Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 90, 0));
    Frame(1.0f);  // not scaled by the frame time
    EXPECT_TRUE(T().rotation() == Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 180, 0));
}

TEST_F(SmallComponents, BillboardCopiesPitchAndYawOfTheFaceCamera) {
    T().SetEulerAngles({5, 6, 7});
    obj->AddComponent<KobuSpriteBillBoard>();
    Frame();
    ExpectNear(T().eulerAngles(), {5, 6, 7}, 1e-3f);  // no face camera yet
    auto camera = SceneObject::Create("face");
    // The camera gets a roll of 10 and the object had one of 7, so the expected 0 shows that the
    // billboard neither copies the camera's roll nor keeps its own.
    camera->transform()->SetEulerAngles({30, 45, 10});
    NativeGlobal::faceCamera = camera;
    Frame();
    ExpectNear(T().eulerAngles(), {30, 45, 0}, 1e-3f);
    Destroy(camera);
    Frame();  // destroyed at the end of this frame
    // The angles are set anew after the camera is gone. If the billboard still followed it, the
    // next frame would overwrite them with 30 and 45.
    T().SetEulerAngles({5, 6, 7});
    Frame();
    ExpectNear(T().eulerAngles(), {5, 6, 7}, 1e-3f);
}

}  // namespace

namespace {

TEST_F(SmallComponents, TextureScrollPushesOnlyChangesToTheRenderersOwnMaterial) {
    auto renderer = obj->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>(nullptr);
    renderer->SetSharedMaterial(shared);
    auto uv = obj->AddComponent<CustomParticalUV>();
    Frame();
    // Read after the first frame, and expected to be an instance apart from the shared material.
    // The checks below watch this one, and the last two make sure the shared one never changes.
    const auto& own = renderer->material();
    ASSERT_NE(own, shared);
    own->mainTextureScale = {5, 5};  // set elsewhere: an unchanged field pushes nothing
    // Assigning the value the field already had is no change. The component has to compare with
    // its own last value; comparing with the material would find 5 against 1 and overwrite what
    // was set elsewhere.
    uv->Tiling = {1, 1};
    Frame();
    EXPECT_EQ(own->mainTextureScale, Vector2(5, 5));
    uv->Tiling = {2, 2};
    uv->Offset = {0.25f, 0};
    Frame();
    EXPECT_EQ(own->mainTextureScale, Vector2(2, 2));
    EXPECT_EQ(own->mainTextureOffset, Vector2(0.25f, 0));
    // Only the tiling changes here, and the offset pushed earlier must survive it.
    uv->Tiling = {1, 1};
    Frame();
    EXPECT_EQ(own->mainTextureScale, Vector2(1, 1));
    EXPECT_EQ(own->mainTextureOffset, Vector2(0.25f, 0));
    EXPECT_EQ(shared->mainTextureScale, Vector2(1, 1));
    EXPECT_EQ(shared->mainTextureOffset, Vector2(0, 0));
}

TEST_F(SmallComponents, TextureScrollWithoutARendererDoesNothing) {
    auto uv = obj->AddComponent<CustomParticalUV>();
    // The field does change, so the component has something to push and no renderer to push it to.
    // It must get through the frames without failing and without adding a renderer.
    uv->Tiling = {2, 2};
    Frame();
    Frame();
    EXPECT_EQ(obj->GetComponent<Renderer>(), nullptr);
}

}  // namespace
