/*
 * Feeds pointer, key, axis and scroll events to the input singleton and checks what each frame
 * then shows. Events are queued when they are sent and take effect when the player steps, so the
 * tests alternate between sending and stepping. An event that would hide an earlier change within
 * the same frame waits for the next one, along with those queued behind it. Scripts add a text
 * form of these events, parsed with their times and played back into the same queue.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Player.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// The player and the input state outlive a single test, so both ends of each test reset them.
// Frame() makes one step of 16 ms, which is what applies the queued events.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Player::Get().Reset(); }
    void TearDown() override { engine::Player::Get().Reset(); }
    static void Frame() { engine::Player::Get().Step(0.016f); }
    static Input& in() { return Input::Get(); }
};

TEST_F(InputTest, ChangesApplyAtTheNextFrameAndPhasesLastOneFrame) {
    // Without an id the press belongs to pointer 0, which shows both as a touch and as the left
    // mouse button.
    in().Press({10, 20});
    EXPECT_EQ(in().TouchCount(), 0) << "nothing changes before the frame starts";
    Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    // From (10, 20) by way of (15, 18) to (20, 30): the delta runs from where the last frame
    // ended, so it is (10, 10), not the last step of (5, 12).
    in().Move({15, 18});
    in().Move({20, 30});
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in().GetTouch(0).deltaPosition, Vector2(10, 10)) << "moves within a frame add up";
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 10 * Input::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse Y"), 10 * Input::kMouseAxisPerPixel);
    in().Release();
    Frame();
    // The ended touch stays listed for this one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(in().TouchCount(), 0);
    EXPECT_EQ(in().MousePosition(), Vector2(20, 30)) << "the mouse stays where the pointer left it";
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, AReleaseRightAfterItsPressWaitsSoBothPhasesAreSeen) {
    // Three frames are needed: the first applies the press, the second the release, the third the
    // second press and the scroll queued behind it.
    in().Press({1, 1});
    in().Release();
    in().Press({5, 5});
    in().Scroll(2);  // after the waiting release: waits too, order is kept
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse ScrollWheel"), 0);
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse ScrollWheel"), 0) << "the press after the release waits again";
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in().GetTouch(0).position, Vector2(5, 5));
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse ScrollWheel"), 2);
    Frame();
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, TouchesAreKeptApartAndOnlyPointerZeroIsTheMouse) {
    // The touch at index 0 has finger id 3: indexes count the present touches and ids name the
    // pointers. As it isn't pointer 0, the mouse button and position don't change.
    in().Press({1, 1}, 3);
    in().Move({9, 9}, 4);  // not down: ignored
    Frame();
    ASSERT_EQ(in().TouchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).fingerId, 3);
    EXPECT_FALSE(in().GetMouseButton(0));
    EXPECT_EQ(in().MousePosition(), Vector2(0, 0));
    // Unlike the ignored move of pointer 4, a move of pointer 0 counts while it is up, because a
    // mouse has a position without a button held.
    in().Move({50, 60});  // pointer 0 up: the mouse hovers
    in().Cancel(3);
    Frame();
    EXPECT_EQ(in().MousePosition(), Vector2(50, 60));
    EXPECT_EQ(in().FindTouch(3)->phase, TouchPhase::Canceled);
    EXPECT_THROW(in().GetTouch(1), engine::ArgumentOutOfRangeException);
}

TEST_F(InputTest, KeysAndAxes) {
    in().SetKey("space", true);
    in().SetAxis("Mouse X", 0.75f);
    // Setting an axis makes its name known: a frame later "Fire" reads 0, while "Horizontal",
    // which nothing has set, throws.
    in().SetAxis("Fire", 1);
    Frame();
    EXPECT_TRUE(in().GetKey("space"));
    EXPECT_TRUE(in().GetKeyDown("space"));
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 0.75f);
    EXPECT_FLOAT_EQ(in().GetAxis("Fire"), 1);
    // The key goes up in the next frame and down again in the one after, so both edges can be
    // seen.
    in().SetKey("space", false);
    in().SetKey("space", true);  // would hide the key going up: waits
    Frame();
    EXPECT_FALSE(in().GetKey("space"));
    EXPECT_TRUE(in().GetKeyUp("space"));
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 0) << "an axis event holds for one frame";
    EXPECT_FLOAT_EQ(in().GetAxis("Fire"), 0);
    Frame();
    EXPECT_TRUE(in().GetKeyDown("space"));
    EXPECT_THROW(in().GetAxis("Horizontal"), engine::ArgumentException);
}

TEST_F(InputTest, ResetForgetsEverything) {
    // At the reset the press has already been applied and the key event is still queued; neither
    // may show in the frame after it.
    in().Press({1, 1});
    Frame();
    in().SetKey("a", true);
    engine::Player::Get().Reset();
    Frame();
    EXPECT_EQ(in().TouchCount(), 0);
    EXPECT_FALSE(in().GetKey("a"));
    EXPECT_FALSE(in().GetMouseButton(0));
}

TEST(InputScript, ParsesEveryCommand) {
    // Nine lines give seven events, as the comment and the blank line are skipped; a carriage
    // return before the line end does no harm.
    auto events = engine::ParseInputScript(
        "# a hold\n"
        "0 press 10 20\n"
        "0.5 move 11.5 -3 2\r\n"
        "\n"
        "1 release 2\n"
        "1 release\n"
        "1.5 scroll -1\n"
        "2 key left shift down\n"
        "2 axis Mouse X 0.25\n");
    ASSERT_EQ(events.size(), 7u);
    using K = engine::InputEvent::Kind;
    EXPECT_EQ(events[0].event.kind, K::Press);
    EXPECT_EQ(events[0].event.position, Vector2(10, 20));
    EXPECT_EQ(events[1].seconds, 0.5);
    // The number after the coordinates is the pointer id; it is 0 when left out, as in the second
    // release.
    EXPECT_EQ(events[1].event.pointerId, 2);
    EXPECT_EQ(events[1].event.position, Vector2(11.5f, -3));
    EXPECT_EQ(events[2].event.kind, K::Release);
    EXPECT_EQ(events[3].event.pointerId, 0);
    EXPECT_EQ(events[4].event.value, -1);
    EXPECT_EQ(events[5].event.kind, K::KeyDown);
    // Names may hold spaces: the last word is the state or value, and the words between it and the
    // command form the name.
    EXPECT_EQ(events[5].event.name, "left shift");
    EXPECT_EQ(events[6].event.name, "Mouse X");
    EXPECT_FLOAT_EQ(events[6].event.value, 0.25f);
}

TEST(InputScript, BadLinesNameTheirNumber) {
    struct Case {
        const char* text;
        size_t line;
    } cases[] = {
        {"0 press 1\n", 1},
        {"0 press 1 2 -1\n", 1},
        {"0 press x 2\n", 1},
        {"\n0 tap 1 2\n", 2},
        {"1 release\n0.5 release\n", 2},
        {"-1 release\n", 1},
        {"nan release\n", 1},
        {"0\n", 1},
        {"0 key a sideways\n", 1},
        {"0 key down\n", 1},
        {"0 axis Mouse X\n", 1},
        {"0 scroll 1 2\n", 1},
        {"0 release 1 2\n", 1},
        {"0 move 1 2 3 4\n", 1},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseInputScript(c.text);
            // Reached only when the parser accepts the text; an exception of another type would
            // escape the catch and fail the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::InputScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
        }
    }
}

// Feed takes the time since the start, not a step, and only queues the events that are due; a
// frame must follow to apply them. At 0.2 just the press is due, and at exactly 0.5 the release is
// too.
TEST_F(InputTest, PlaybackFeedsEventsWhoseTimeHasCome) {
    engine::InputPlayback playback(engine::ParseInputScript("0 press 1 1\n0.5 release\n"));
    playback.Feed(0.2, in());
    Frame();
    EXPECT_EQ(in().TouchCount(), 1);
    EXPECT_FALSE(playback.Done());
    playback.Feed(0.5, in());
    Frame();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(playback.Done());
    EXPECT_EQ(playback.EndSeconds(), 0.5);
}

}  // namespace
