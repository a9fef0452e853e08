// The image-gesture component: strokes of pointer 0 recorded while enabled, one "lines
// updated" per frame the drawing grew, "lines cleared" on reset.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageGesture.h"

namespace {

using engine::ImageGesture;
using engine::ImageGestureEventArgs;
using engine::Input;

// Holds one gesture component in an emptied world and copies the arguments of both events into
// lists, so the tests can check how many were sent and what they carried.
class ImageGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.Reset();
        gesture = engine::SceneObject::Create("gesture")->AddComponent<ImageGesture>();
        // The handlers capture the fixture. It outlives the world they run in, because TearDown
        // resets the player first.
        gesture->AddLinesUpdatedHandler([this](ImageGesture& sender, const ImageGestureEventArgs& a) {
            EXPECT_EQ(&sender, gesture.get());
            updates.push_back(a);
        });
        gesture->AddLinesClearedHandler([this](ImageGesture&, const ImageGestureEventArgs& a) { clears.push_back(a); });
    }
    void TearDown() override { player.Reset(); }
    // Each input change in a frame of its own.
    void Stroke(std::vector<engine::Vector2> points) {
        // The press itself gives the first point, so a stroke of n points takes n frames plus one
        // for the release. The list must not be empty, since front() needs an element.
        Input::Get().Press(points.front());
        player.Step(0.016f);
        for (size_t i = 1; i < points.size(); ++i) {
            Input::Get().Move(points[i]);
            player.Step(0.016f);
        }
        Input::Get().Release();
        player.Step(0.016f);
    }
    engine::Player& player = engine::Player::Get();
    std::shared_ptr<ImageGesture> gesture;
    std::vector<ImageGestureEventArgs> updates, clears;
};

TEST_F(ImageGestureTest, RecordsStrokesAndReportsEachFrameTheDrawingGrew) {
    Stroke({{10, 10}, {20, 10}, {30, 10}});
    Input::Get().Move({90, 90});  // not held: no point
    player.Step(0.016f);
    Stroke({{50, 50}, {50, 60}});
    ASSERT_EQ(gesture->lines().size(), 2u);
    EXPECT_EQ(gesture->lines()[0].size(), 3u);
    EXPECT_EQ(gesture->lines()[1].size(), 2u);
    // Three points and then two, one update for each. The release frames and the move without a
    // press added nothing, so they sent nothing.
    ASSERT_EQ(updates.size(), 5u);
    EXPECT_EQ(updates.back().lineCount, 2);
    // The count covers the whole drawing, 3 + 2, not just the latest line.
    EXPECT_EQ(updates.back().pointCount, 5);
    EXPECT_TRUE(clears.empty());
}

TEST_F(ImageGestureTest, DisabledItRecordsNothingAndAPressThenHeldStartsNoLine) {
    gesture->SetEnabled(false);
    Stroke({{10, 10}, {20, 10}});
    EXPECT_TRUE(gesture->lines().empty());
    Input::Get().Press({10, 10});
    player.Step(0.016f);
    gesture->SetEnabled(true);  // the press began while off
    // The pointer is still held and moves, but a line starts with a press seen while enabled, so
    // this move has no line to extend.
    Input::Get().Move({40, 10});
    player.Step(0.016f);
    EXPECT_TRUE(gesture->lines().empty());
    EXPECT_TRUE(updates.empty());
}

TEST_F(ImageGestureTest, ResetClearsAndReportsAndTemplatesMatch) {
    gesture->AddTemplate("bar", {{0, 0}, {1, 0}});
    // The template is a unit-long bar of two points at the origin. This stroke is 100 long, has
    // three points and lies elsewhere, so matching must not depend on position, size or number of
    // points.
    Stroke({{100, 100}, {150, 100}, {200, 100}});
    ASSERT_TRUE(gesture->Match());
    EXPECT_EQ(gesture->Match()->name, "bar");
    gesture->Reset();
    EXPECT_TRUE(gesture->lines().empty());
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].lineCount, 0);
    // The drawing is now empty, so there is nothing to compare with the template.
    EXPECT_FALSE(gesture->Match());
}

}  // namespace
