/*
 * Drives a joystick with hand-made pointer events and reads back its public state. The fixture
 * builds the layout, wires four references and runs one frame so the stick starts with them in
 * place. After that, a test calls the pointer handlers directly and then steps the player, because
 * a press or drag is recorded at once but the angle, ranges and direction are computed in the
 * frame's late step. A release clears the state immediately, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/Joystick.h"

using namespace engine;

namespace {

// A stick on a screen-overlay layout (world units are screen pixels): background of 200 at
// (300, 400) with a knob 40 wide (radius 80), the press area 100 × 100 about (300, 400), and
// the arrow below its turning parent.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        auto root = SceneObject::Create("stick");
        background = Rect(root.get(), "background", {200, 200}, {300, 400});
        knob = Rect(background->sceneObject(), "knob", {40, 40}, {0, 0});
        area = Rect(root.get(), "area", {100, 100}, {300, 400});
        auto arrowParent = Rect(background->sceneObject(), "arrowParent", {10, 10}, {0, 0});
        arrow = SceneObject::Create("arrow", arrowParent->transform().get());
        stick = root->AddComponent<Joystick>();
        stick->joyBackground = background;
        stick->joyCenter = knob;
        stick->joystickRect = area;
        stick->joystickArrow = arrow;
        // The references have to be assigned before this frame: starting a stick without them
        // throws, as the last test shows.
        Player::Get().Step(0.016f);  // start
    }
    void TearDown() override { Player::Get().Reset(); }

    // The position is relative to the parent, so the knob and arrow parent at (0, 0) sit on the
    // background's centre. A null parent creates a root object.
    static std::shared_ptr<UIRect> Rect(SceneObject* parent, const char* name, Vector2 size, Vector2 at) {
        auto r = SceneObject::Create(name, parent ? parent->transform().get() : nullptr)->AddComponent<UIRect>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(at);
        return r;
    }
    // A pointer at (dx, dy) from the background's centre.
    static std::shared_ptr<UIPointerEvent> At(float dx, float dy) {
        auto e = std::make_shared<UIPointerEvent>();
        e->position = {300 + dx, 400 + dy};
        return e;
    }
    // The handler is called without an event system, so the stick's own press test decides whether
    // the point counts. The step then publishes the outputs.
    void PressAndFrame(float dx, float dy) {
        stick->OnPointerPressed(At(dx, dy));
        Player::Get().Step(0.016f);
    }
    void DragAndFrame(float dx, float dy) {
        stick->OnDragged(At(dx, dy));
        Player::Get().Step(0.016f);
    }

    std::shared_ptr<UIRect> background, knob, area;
    std::shared_ptr<SceneObject> arrow;
    std::shared_ptr<Joystick> stick;
};

// The angle starts at up and grows counter-clockwise, so left is 90 and right is 270. Ranges are
// the unit direction whatever the distance: 30 pixels up gives 1, not 30/80, and (-20, 20) gives
// 0.7071 on both axes. The screen's y becomes the ground direction's z.
TEST_F(JoystickTest, DirectionsGiveAngleRangesAndGroundDirection) {
    // 80 is half the background's 200 less half the knob's 40.
    EXPECT_FLOAT_EQ(stick->radius(), 80);
    EXPECT_FALSE(arrow->activeSelf());
    struct Case {
        float dx, dy, angle, x, y;
    } cases[] = {{0, 30, 0, 0, 1}, {-30, 0, 90, -1, 0}, {0, -30, 180, 0, -1}, {30, 0, 270, 1, 0}, {-20, 20, 45, -0.7071068f, 0.7071068f}};
    for (const auto& c : cases) {
        PressAndFrame(c.dx, c.dy);
        EXPECT_NEAR(stick->angle, c.angle, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_NEAR(stick->xRange, c.x, 1e-5f);
        EXPECT_NEAR(stick->yRange, c.y, 1e-5f);
        EXPECT_NEAR(stick->targetDirection.x, c.x, 1e-5f);
        EXPECT_EQ(stick->targetDirection.y, 0);
        EXPECT_NEAR(stick->targetDirection.z, c.y, 1e-5f);
        EXPECT_NEAR(background->transform()->Find("arrowParent")->eulerAngles().z, c.angle, 1e-2f);
        // Releasing resets the stick, so the next direction does not start from this one.
        stick->OnPointerReleased(At(0, 0));
    }
}

// The drags go beyond the press area's half-width of 50 and are still followed, so that area
// limits where a press begins and not where it may go.
TEST_F(JoystickTest, TheKnobStaysOnTheCircleAndTheArrowShowsBeyondTwoFifths) {
    PressAndFrame(0, 10);
    DragAndFrame(0, 80);
    EXPECT_NEAR(knob->anchoredPosition().y, 80, 1e-4f) << "exactly the radius: on the pointer";
    DragAndFrame(120, 0);
    EXPECT_NEAR(knob->anchoredPosition().x, 80, 1e-4f) << "1.5 radius: on the circle";
    EXPECT_NEAR(stick->xRange, 1, 1e-6f);
    stick->OnPointerReleased(At(0, 0));
    EXPECT_FALSE(arrow->activeSelf());

    // 0.4 × 80 is 32, and the comparison is strict: 32 leaves the arrow hidden and 32.1 shows it.
    // Falling back to 5 does not hide it again; the release above did.
    PressAndFrame(0, 32);  // exactly 0.4 of the radius
    EXPECT_FALSE(arrow->activeSelf());
    DragAndFrame(0, 32.1f);
    EXPECT_TRUE(arrow->activeSelf());
    DragAndFrame(0, 5);
    EXPECT_TRUE(arrow->activeSelf()) << "kept on the way back";
}

// The area ends at x = 350 and y = 450. A point exactly on both edges, (50, 50), is accepted,
// while x = 100 or y = 100 passes although it lies far outside on the left or below.
TEST_F(JoystickTest, OnlyTheRightAndTopEdgesBoundAPress) {
    struct Case {
        float dx, dy;
        bool accepted;
    } cases[] = {{51, 0, false}, {0, 51, false}, {-200, 0, true}, {0, -300, true}, {50, 50, true}};
    for (const auto& c : cases) {
        // Clears isMove first, so a refused press cannot pass or fail on the state left by the
        // case before.
        stick->OnPointerReleased(At(0, 0));
        PressAndFrame(c.dx, c.dy);
        EXPECT_EQ(stick->isMove, c.accepted) << c.dx << "," << c.dy;
    }
}

TEST_F(JoystickTest, OutputsChangeOnlyAfterTheFrameAndAnyReleaseResets) {
    stick->OnPointerPressed(At(30, 0));
    EXPECT_TRUE(stick->isMove);
    EXPECT_EQ(stick->angle, 0) << "not before the after-frame step";
    Player::Get().Step(0.016f);
    EXPECT_FLOAT_EQ(stick->angle, 270);
    stick->OnDragged(At(0, 30));
    EXPECT_FLOAT_EQ(stick->angle, 270);
    // The drag to (0, 30) is still waiting, so the next step computes 0 from it and overwrites the
    // 5.
    stick->angle = 5;
    Player::Get().Step(0.016f);
    EXPECT_FLOAT_EQ(stick->angle, 0) << "a script's value lasts until the next update";
    auto other = At(0, 0);
    // The release carries an id that the press was not given, and it still ends the move. The
    // checks below follow with no step between.
    other->pointerId = 7;
    stick->OnPointerReleased(other);
    EXPECT_FALSE(stick->isMove);
    EXPECT_EQ(stick->xRange, 0);
    EXPECT_EQ(stick->yRange, 0);
    EXPECT_TRUE(stick->targetDirection == Vector3::zero());
    EXPECT_TRUE(knob->anchoredPosition() == Vector2::zero());
}

TEST(JoystickSetUp, MissingReferencesRaiseNullReferenceAndAScriptsIsMoveAloneDoesNothing) {
    Player::Get().Reset();
    auto stick = SceneObject::Create("bare")->AddComponent<Joystick>();
    EXPECT_THROW(stick->OnStarted(), NullReferenceException);
    EXPECT_THROW(stick->OnPointerPressed(std::make_shared<UIPointerEvent>()), NullReferenceException);
    EXPECT_THROW(stick->OnPointerReleased(std::make_shared<UIPointerEvent>()), NullReferenceException);
    // No press has been accepted here, so the late step has to return before it touches the null
    // references.
    stick->isMove = true;
    EXPECT_NO_THROW(stick->OnLateFrame());
    Player::Get().Reset();
}

}  // namespace
