/*
 * Drives a model viewer with simulated input and measured frame times, then checks the model's
 * angles and the camera's position. Drags turn the model while it is pressed, and wheel or pinch
 * steps set a camera goal that the camera glides towards. Presets turn the model and either place
 * the camera at once or tween it back to its recorded position. SetModelHeight records that
 * position and sets the zoom limit, so the zoom tests call it first. The zoom is off during a move
 * back and returns when the move completes. The platform setting decides between mouse axes and
 * touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/ImageFreeRotate.h"

using namespace engine;

namespace {

// A model at the origin and a preview camera on the line z < 0 at the height of the model's
// front (1.13 of a model 1 unit high), so distances from the aim point run along z.
class ImageFreeRotateTest : public ::testing::Test {
protected:
    static constexpr float kFront = 1.13f;

    void SetUp() override {
        Player::Get().Reset();
        model = SceneObject::Create("model");
        auto cameraObject = SceneObject::Create("preview camera");
        cameraObject->transform()->SetPosition({0, kFront, -30});
        camera = cameraObject->AddComponent<Camera>();
        preview = SceneObject::Create("preview")->AddComponent<ImageFreeRotate>();
        preview->targetGo = model;
        preview->camera = camera;
        // Both references are set before this first step, which starts the component. Zero seconds
        // keeps the camera from gliding during setup.
        Step(0);  // start
    }
    void TearDown() override { Player::Get().Reset(); }
    static void Step(float dt) { Player::Get().Step(dt); }
    Transform& Cam() const { return *camera->transform(); }
    // Euler angles may come back as 354 for a turn of -6. The remainder brings them into -180 to
    // 180, so the expected values can be signed.
    float Yaw() const { return std::remainder(model->transform()->eulerAngles().y, 360.0f); }
    float Pitch() const { return std::remainder(model->transform()->eulerAngles().x, 360.0f); }
    // The camera goal's distance from the aim point.
    float GoalDistance() const { return Vector3::Distance(preview->cameraGoal(), preview->aimPoint()); }
    // SetModelHeight(1) with the camera 30 units away, then the camera put `d` from the aim point.
    void ZoomFrom(float d) {
        // The camera's place during SetModelHeight also sets the farthest zoom. Recorded from 4
        // units away, that limit would be about 4.16 and would cut off the 4.8 that the pinch test
        // expects.
        Cam().SetPosition({0, kFront, -30});
        preview->SetModelHeight(1);
        Cam().SetPosition({0, kFront, -d});
    }

    std::shared_ptr<SceneObject> model;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<ImageFreeRotate> preview;
};

TEST_F(ImageFreeRotateTest, DragsTurnTheModelWhilePressed) {
    // A finger turns 0.6 degrees per pixel in both modes, so 10 px give 6. A mouse axis unit turns
    // 10 degrees about the vertical axis and 20 in free mode. Moving right lowers the yaw, moving
    // up raises the pitch, and outside free mode vertical movement is ignored.
    struct Case {
        const char* what;
        RuntimePlatform platform;
        bool free;
        float mouseX, mouseY;  // axis units on the mouse platforms, pixels of one finger on phones
        float yaw, pitch;
    } cases[] = {
        {"one finger 10 px", RuntimePlatform::Android, false, 10, 0, -6, 0},
        {"one finger 10 px, free", RuntimePlatform::IPhonePlayer, true, 10, 0, -6, 0},
        {"one finger 10 px up, free", RuntimePlatform::Android, true, 0, 10, 0, 6},
        {"mouse 1, vertical axis", RuntimePlatform::WindowsPlayer, false, 1, 0, -10, 0},
        {"mouse 1, free", RuntimePlatform::WindowsEditor, true, 1, 0, -20, 0},
        {"mouse up 1, vertical axis", RuntimePlatform::LinuxEditor, false, 0, 1, 0, 0},
        {"mouse up 1, free", RuntimePlatform::WindowsPlayer, true, 0, 1, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App().platform = c.platform;
        // Starts each case from no rotation, so the angles read below are this case's turn alone.
        model->transform()->SetRotation(Quaternion::identity());
        preview->SetVerticalRotationState(c.free);
        preview->OnPointerPressed(nullptr);
        if (App().IsMobilePlatform()) {
            Input::Get().Press({540, 960}, 1);
            // The finger needs a frame at its first position, so that the move after it counts as
            // 10 px from there.
            Step(0.016f);
            Input::Get().Move({540 + c.mouseX, 960 + c.mouseY}, 1);
        } else {
            Input::Get().SetAxis("Mouse X", c.mouseX);
            Input::Get().SetAxis("Mouse Y", c.mouseY);
        }
        Step(0.016f);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-3f);
        EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
        // Released: the same drag turns nothing.
        preview->OnPointerReleased(nullptr);
        const Quaternion held = model->transform()->rotation();
        if (App().IsMobilePlatform()) {
            Input::Get().Move({600, 900}, 1);
        } else {
            Input::Get().SetAxis("Mouse X", 1);
        }
        Step(0.016f);
        EXPECT_NEAR(Quaternion::Angle(model->transform()->rotation(), held), 0, 1e-3f);
        // Lifts the finger so that the next case starts with no touch held.
        Input::Get().Release(1);
        Step(0.016f);
    }
}

TEST_F(ImageFreeRotateTest, TwoFingersAndTheVerticalAxisModeAfterFreeTurns) {
    App().platform = RuntimePlatform::Android;
    preview->SetVerticalRotationState(true);
    preview->OnPointerPressed(nullptr);
    Input::Get().Press({540, 960}, 1);
    Step(0.016f);
    // 10 px up in free mode at 0.6 degrees per pixel gives the pitch of 6 that the rest of the
    // test relies on.
    Input::Get().Move({540, 970}, 1);
    Step(0.016f);
    ASSERT_NEAR(Pitch(), 6, 1e-3f);
    // Back to the vertical axis: pitch stays, drags change the yaw only.
    preview->SetVerticalRotationState(false);
    Input::Get().Move({550, 970}, 1);
    Step(0.016f);
    EXPECT_NEAR(Pitch(), 6, 1e-3f);
    EXPECT_NEAR(Yaw(), -6, 1e-3f);
    // A second finger: no turn.
    Input::Get().Press({100, 100}, 2);
    // The second finger gets a frame of its own before both move. First contact and movement are
    // thus both shown to leave the yaw at -6.
    Step(0.016f);
    Input::Get().Move({600, 970}, 1);
    Input::Get().Move({200, 100}, 2);
    Step(0.016f);
    EXPECT_NEAR(Yaw(), -6, 1e-3f);
}

TEST_F(ImageFreeRotateTest, TheWheelAsksTwentyUnitsAStepWithinTheLimits) {
    App().platform = RuntimePlatform::WindowsPlayer;
    preview->SetModelHeight(1);
    const float maxDist = preview->maximumDistance();
    EXPECT_NEAR(maxDist, std::sqrt(30 * 30 + kFront * kFront), 1e-3f) << "from the target's own position";
    // A wheel step is 20 units, held between 2 and maxDist, about 30.02. From 30 a step in gives
    // 10, from 10 it would give -10 and stops at 2, from 2 a step out gives 22, and from 22 it
    // would give 42 and stops at maxDist.
    struct Case {
        float from, wheel, goal;
    } cases[] = {{30, 1, 10}, {10, 1, 2}, {2.5f, 1, 2}, {2, -1, 22}, {22, -1, maxDist}, {maxDist, -1, maxDist}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Cam().SetPosition({0, kFront, -c.from});
        Input::Get().Scroll(c.wheel);
        Step(0);  // no glide: the goal of this one step
        EXPECT_NEAR(GoalDistance(), c.goal, 1e-3f);
        EXPECT_NEAR(preview->cameraGoal().x, 0, 1e-5f) << "on the line from the aim point through the camera";
        EXPECT_LT(preview->cameraGoal().z, 0);
    }
    // The zoom needs no press, and nothing zooms before SetModelHeight.
    EXPECT_FALSE(preview->pressed());
    // This second component has a camera but neither a target nor a model height, so the scroll
    // must leave its goal at the zero it began with.
    auto fresh = SceneObject::Create("fresh")->AddComponent<ImageFreeRotate>();
    fresh->camera = camera;
    Input::Get().Scroll(1);
    Step(0);
    EXPECT_FALSE(fresh->stretching());
    EXPECT_TRUE(fresh->cameraGoal() == Vector3::zero());
}

TEST_F(ImageFreeRotateTest, APinchStepsAFixedPointEightWhenBothFingersMove) {
    App().platform = RuntimePlatform::Android;
    ZoomFrom(4);
    const Vector3 recorded = preview->cameraGoal();
    Input::Get().Press({400, 960}, 1);
    Input::Get().Press({600, 960}, 2);
    Step(0);
    EXPECT_TRUE(preview->cameraGoal() == recorded) << "new fingers only set the reference";
    // Spreading adds 0.8 to the camera's distance and squeezing takes 0.8 away, however far the
    // fingers moved: 4 becomes 4.8 or 3.2. A goal of -1 marks a case where nothing may change.
    struct Case {
        const char* what;
        float x1, x2, goal;
    } cases[] = {
        {"spread", 390, 610, 4.8f},
        {"spread by a pixel: the same step", 389, 611, 4.8f},
        {"squeeze", 395, 605, 3.2f},
        {"one finger still", 395, 700, -1},
    };
    // The fingers stay down from case to case, so the order matters. The gap goes from 200 to 220,
    // 222 and 210, and each case is judged against the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZoomFrom(4);
        const Vector3 before = preview->cameraGoal();
        const Touch* t1 = Input::Get().FindTouch(1);
        // A finger already in place is not moved again. In the last case finger 1 thus rests at
        // 395 while finger 2 jumps to 700, and a wider gap alone must not zoom.
        if (!t1 || t1->position.x != c.x1) Input::Get().Move({c.x1, 960}, 1);
        Input::Get().Move({c.x2, 960}, 2);
        Step(0);
        if (c.goal < 0) EXPECT_TRUE(preview->cameraGoal() == before) << "no zoom";
        else EXPECT_NEAR(GoalDistance(), c.goal, 1e-3f);
    }
    // A lifted finger ends the frame's zoom.
    ZoomFrom(4);
    const Vector3 before = preview->cameraGoal();
    // Finger 1 does move in this frame, but with finger 2 lifted there is no pair left to measure.
    Input::Get().Move({300, 960}, 1);
    Input::Get().Release(2);
    Step(0);
    EXPECT_TRUE(preview->cameraGoal() == before);
}

TEST_F(ImageFreeRotateTest, TheCameraGlidesByTheUnscaledFrameTime) {
    preview->SetModelHeight(1);  // goal: where the camera is
    const Vector3 goal = preview->cameraGoal();
    Cam().SetPosition(goal + Vector3(0, 0, 8));
    // Stopping the scaled clock proves that the glide uses unscaled time, since the camera would
    // otherwise stand still.
    GameClock().SetTimeScale(0);
    float remaining = 8;
    for (float dt : {0.25f, 0.5f, 0.1f}) {
        Step(dt);
        // A frame covers the fraction dt of what is left: 8 becomes 6 after 0.25 s, 3 after 0.5 s
        // and 2.7 after 0.1 s.
        remaining *= 1 - dt;
        EXPECT_NEAR(Vector3::Distance(Cam().position(), goal), remaining, 1e-3f) << dt;
    }
    // Without the clamp a factor of 2 would carry the camera past the goal and leave it 2.7 away
    // on the other side.
    Step(2);  // the factor is clamped to 1
    EXPECT_NEAR(Vector3::Distance(Cam().position(), goal), 0, 1e-5f);
    GameClock().SetTimeScale(1);
}

TEST_F(ImageFreeRotateTest, PresetsFrameTheirPartsWithTweens) {
    preview->SetModelHeight(2);
    const Vector3 original = Cam().position();
    // Heights are the model height 2 times a ratio for the part, so the face is aimed at 1.9 and
    // the back at 1. Face and waist put the camera 2 from the aim point and leg 2.6, while front
    // and back have no near distance and use the move back.
    struct Case {
        const char* what;
        void (ImageFreeRotate::*look)();
        float height, distance, yaw;  // distance < 0: the camera tweens back to where it was
    } cases[] = {
        {"face", &ImageFreeRotate::LookFace, 2 * 0.95f, 2, 0},
        {"waist", &ImageFreeRotate::LookWaist, 2 * 0.618f, 2, 0},
        {"leg", &ImageFreeRotate::LookLeg, 0, 2.6f, 0},
        {"front", &ImageFreeRotate::LookFront, 2 * 1.13f, -1, 0},
        {"back", &ImageFreeRotate::LookBack, 2 * 0.5f, -1, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A yaw of 90 is a quarter turn away from both 0 and 180, so each preset has a real turn
        // to make.
        model->transform()->SetEulerAngles({0, 90, 0});
        // Moves the camera off its recorded place. The move back then has a way to go, and the
        // near presets are shown to start from the recorded position rather than the current one.
        Cam().SetPosition({0, 3, -12});
        (preview.get()->*c.look)();
        EXPECT_TRUE(preview->aimPoint() == Vector3(0, c.height, 0));
        // The waist shares the face's distance of 2, so FACE serves for it as well. For front and
        // back the result is not used.
        const Vector3 near = preview->CalcNearPos(preview->aimPoint(), c.look == &ImageFreeRotate::LookLeg ? ImageFreeRotate::PART::LEG
                                                                                                              : ImageFreeRotate::PART::FACE);
        if (c.distance > 0) {
            EXPECT_TRUE(preview->stretching());
            EXPECT_NEAR(Vector3::Distance(Cam().position(), preview->aimPoint()), c.distance, 1e-4f) << "placed at once";
            EXPECT_NEAR(Vector3::Distance(near, Cam().position()), 0, 1e-4f);
            // The two distances add up to the whole just when the camera lies on the straight line
            // between the recorded position and the aim point.
            EXPECT_NEAR(Vector3::Distance(original, preview->aimPoint()) - c.distance, Vector3::Distance(original, Cam().position()), 1e-4f)
                << "on the line from the recorded camera position";
        } else {
            EXPECT_FALSE(preview->stretching());
            EXPECT_TRUE(preview->cameraGoal() == original);
        }
        Step(0.1f);
        EXPECT_GT(std::abs(Yaw() - c.yaw), 1) << "the turn takes 0.2 s";
        // Together with the step above this makes 0.7 s, past the end of both the 0.2 s turn and
        // the 0.5 s move.
        for (int i = 0; i < 6; ++i) Step(0.1f);
        // Wrapping the difference lets -180 count as 180 for the back preset.
        EXPECT_NEAR(std::abs(std::remainder(Yaw() - c.yaw, 360.0f)), 0, 1e-2f);
        if (c.distance < 0) {
            EXPECT_NEAR(Vector3::Distance(Cam().position(), original), 0, 1e-4f) << "moved back in 0.5 s";
            EXPECT_TRUE(preview->stretching()) << "the move's completion turns the zoom back on";
        }
    }
}

TEST_F(ImageFreeRotateTest, ANewPresetStopsTheCameraMoveWithoutItsCompletion) {
    preview->SetModelHeight(1);
    const Vector3 original = Cam().position();
    Cam().SetPosition({0, 0, -5});
    preview->LookFront();
    Step(0.3f);
    preview->LookBack();  // the first move would complete at 0.5 s
    // Now at 0.6 s. The first move would have ended at 0.5 s and the second, begun at 0.3 s, ends
    // at 0.8 s, so a zoom that is already on would betray the stopped move's completion. The next
    // step reaches 0.9 s.
    Step(0.3f);
    EXPECT_FALSE(preview->stretching()) << "only the newest move turns the zoom back on";
    Step(0.3f);
    EXPECT_TRUE(preview->stretching());
    EXPECT_NEAR(Vector3::Distance(Cam().position(), original), 0, 1e-4f);

    // LookFront then LookFace: the face framing stays, the move does not drag the camera away.
    Cam().SetPosition({0, 0, -5});
    preview->LookFront();
    Step(0.1f);
    preview->LookFace();
    const Vector3 face = Cam().position();
    // 0.8 s goes well past the 0.5 s that the stopped move would have needed, so any leftover pull
    // on the camera would show.
    for (int i = 0; i < 8; ++i) Step(0.1f);
    EXPECT_NEAR(Vector3::Distance(Cam().position(), face), 0, 1e-4f);
}

TEST_F(ImageFreeRotateTest, PresetsBeforeSetModelHeightAimAtTheTargetFromTheOrigin) {
    model->transform()->SetPosition({0, 0, 5});
    // The height is still 0 and the recorded camera position is the origin. The aim point is
    // therefore the target itself at z 5, and the camera stands 2 from it towards the origin, at z
    // 3.
    preview->LookFace();
    EXPECT_TRUE(preview->aimPoint() == Vector3(0, 0, 5));
    EXPECT_NEAR(Vector3::Distance(Cam().position(), Vector3(0, 0, 3)), 0, 1e-5f);
    // The move back leads to that same recorded origin, not to where the camera stood at the start
    // of the test.
    preview->LookFront();
    for (int i = 0; i < 6; ++i) Step(0.1f);
    EXPECT_NEAR(Cam().position().magnitude(), 0, 1e-5f);
    EXPECT_EQ(preview->GetPartRatio(ImageFreeRotate::PART::FACE), 0);
    EXPECT_EQ(preview->GetPartRatio(static_cast<ImageFreeRotate::PART>(9)), 0) << "modelHeight itself";
    preview->SetModelHeight(3);
    EXPECT_FLOAT_EQ(preview->GetPartRatio(static_cast<ImageFreeRotate::PART>(9)), 3);
    EXPECT_FLOAT_EQ(preview->GetZoomInDist(ImageFreeRotate::PART::LEG), 2.6f);
    EXPECT_FLOAT_EQ(preview->GetZoomInDist(ImageFreeRotate::PART::BACK), 2);
}

TEST_F(ImageFreeRotateTest, MissingOrDestroyedReferencesRaiseOrDoNothing) {
    App().platform = RuntimePlatform::WindowsPlayer;
    // Lambdas without captures convert to plain function pointers, so one table can run the three
    // calls against each broken reference.
    const struct {
        const char* what;
        void (*call)(ImageFreeRotate&);
    } calls[] = {
        {"SetModelHeight", [](ImageFreeRotate& p) { p.SetModelHeight(1); }},
        {"LookFace", [](ImageFreeRotate& p) { p.LookFace(); }},
        {"LookBack", [](ImageFreeRotate& p) { p.LookBack(); }},
    };
    auto other = SceneObject::Create("other camera")->AddComponent<Camera>();
    auto spare = SceneObject::Create("spare model");
    // The shared pointers stay non-null after this, which gives a destroyed reference as a case
    // apart from an unset one.
    DestroyImmediate(other->gameObject());
    DestroyImmediate(spare);
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        preview->targetGo = nullptr;
        EXPECT_THROW(c.call(*preview), NullReferenceException);
        preview->targetGo = spare;
        EXPECT_THROW(c.call(*preview), NullReferenceException);
        // The model is put back before the camera is broken, so the exceptions that follow can
        // come from the camera alone.
        preview->targetGo = model;
        preview->camera = other;
        EXPECT_THROW(c.call(*preview), NullReferenceException);
        preview->camera = std::make_shared<Camera>();  // on no object
        EXPECT_THROW(c.call(*preview), NullReferenceException);
        preview->camera = camera;
        EXPECT_NO_THROW(c.call(*preview));
    }
    // The frame hooks just skip what is missing.
    preview->SetModelHeight(1);
    // Pressed, with a mouse movement and a wheel step waiting, both the turn and the zoom have
    // work to do when they find their references destroyed.
    preview->OnPointerPressed(nullptr);
    preview->targetGo = spare;
    preview->camera = other;
    Input::Get().SetAxis("Mouse X", 1);
    Input::Get().Scroll(1);
    // Must exist before the step, because an exception raised inside a frame ends up in the log
    // rather than in the test.
    LogCapture log;
    Step(0.1f);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    preview->speed = 99;  // read by scripts only
    preview->targetGo = model;
    preview->camera = camera;
    // LookBack was the last preset called and its turn takes 0.2 s. The yaw is read after that, so
    // the tween cannot add to the drag measured next.
    Step(0.3f);  // the presets' turns end
    const float yaw = Yaw();
    Input::Get().SetAxis("Mouse X", 1);
    Step(0.016f);
    // One axis unit about the vertical axis is still 10 degrees with speed at 99. The press from
    // before the references were broken still holds.
    EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.0f), -10, 1e-3f);
}

}  // namespace
