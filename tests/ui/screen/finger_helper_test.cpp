// The finger-shape gesture adapter: its subscription at start, the two callbacks, the log line
// before the cleared callback, switching on and off, the match's name, a missing gesture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "ui/screen/FingerHelper.h"

namespace {

using engine::Input;

class FingerHelperTest : public ::testing::Test {
protected:
    // The template must exist and ImageScript must be set before the step, because the helper
    // subscribes to the gesture when it starts. In another order it would start with no gesture
    // and log an error instead.
    void SetUp() override {
        player.Reset();
        auto o = engine::SceneObject::Create("finger");
        gesture = o->AddComponent<engine::ImageGesture>();
        gesture->AddTemplate("vee", {{0, 1}, {0.5f, 0}, {1, 1}});
        helper = o->AddComponent<FingerHelper>();
        helper->ImageScript = gesture;
        player.Step(0.016f);  // starts: subscribes
    }
    void TearDown() override { player.Reset(); }
    // Traces the template's shape at 100 times its size: (0, 100), (50, 0), (100, 100). A frame
    // follows each input change so that the points arrive one by one. One such stroke gives three
    // update reports, the number the tests below count on.
    void DrawVee() {
        Input::Get().Press({0, 100});
        player.Step(0.016f);
        Input::Get().Move({50, 0});
        player.Step(0.016f);
        Input::Get().Move({100, 100});
        player.Step(0.016f);
        Input::Get().Release();
        player.Step(0.016f);
    }
    engine::Player& player = engine::Player::Get();
    std::shared_ptr<engine::ImageGesture> gesture;
    std::shared_ptr<FingerHelper> helper;
};

TEST_F(FingerHelperTest, GetMatchGivesTheNameOrEmpty) {
    EXPECT_EQ(helper->GetMatch(), "");
    DrawVee();
    EXPECT_EQ(helper->GetMatch(), "vee");
}

// No setter has been called, so both callbacks are empty when the stroke and the reset report. The
// handler count of 1 is the helper's own subscription from its start.
TEST_F(FingerHelperTest, ReportsBeforeAnyCallbackCallNothing) {
    DrawVee();
    EXPECT_NO_THROW(helper->ReSet());
    EXPECT_EQ(gesture->linesUpdatedHandlerCount(), 1);
}

TEST_F(FingerHelperTest, ASecondSetterReplacesTheFirstCallback) {
    std::vector<std::string> calls;
    helper->SetLinesUpdate([&] { calls.push_back("first"); });
    helper->SetLinesUpdate([&] { calls.push_back("second"); });
    helper->SetLinesCleared([&] { calls.push_back("cleared first"); });
    helper->SetLinesCleared([&] { calls.push_back("cleared"); });
    // One stroke gives three updates and ReSet gives one clear. Setters that added callbacks
    // instead of replacing them would leave "first" entries in the list.
    DrawVee();
    helper->ReSet();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second", "second", "cleared"}));
}

TEST_F(FingerHelperTest, TheClearedLineIsLoggedBeforeTheCallback) {
    engine::LogCapture capture;
    bool loggedFirst = false;
    // Samples the log at the moment the callback runs, so true means the line was already written
    // by then.
    helper->SetLinesCleared([&] { loggedFirst = capture.Contains("Lines cleared!"); });
    helper->ReSet();
    EXPECT_TRUE(loggedFirst);
    EXPECT_EQ(capture.Messages(engine::LogLevel::Info), std::vector<std::string>{"Lines cleared!"});
}

TEST_F(FingerHelperTest, OffAndOnKeepsBothHandlers) {
    int updates = 0, clears = 0;
    helper->SetLinesUpdate([&] { ++updates; });
    helper->SetLinesCleared([&] { ++clears; });
    helper->SetFingerEnabled(false);
    EXPECT_FALSE(gesture->enabled());
    DrawVee();
    EXPECT_EQ(updates, 0);
    // The stroke drawn while off is not counted, so the 3 updates below come from the second
    // stroke alone. Subscribing again here would raise the handler counts to 2 and double the
    // updates.
    helper->SetFingerEnabled(true);
    DrawVee();
    helper->ReSet();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(gesture->linesUpdatedHandlerCount(), 1);
    EXPECT_EQ(gesture->linesClearedHandlerCount(), 1);
}

TEST_F(FingerHelperTest, AGoneHelperIsNotCalledAndAMissingGestureRaises) {
    int updates = 0;
    helper->SetLinesUpdate([&] { ++updates; });
    // Removes the helper but leaves the gesture on the object, so the later stroke still has a
    // gesture to report it. The step lets the destruction take effect before drawing.
    engine::Destroy(helper);
    player.Step(0.016f);
    DrawVee();
    EXPECT_EQ(updates, 0);

    // Built on no object and with ImageScript unset, so the three calls below meet a null gesture.
    FingerHelper loose;
    EXPECT_THROW(loose.SetFingerEnabled(true), engine::NullReferenceException);
    EXPECT_THROW(loose.ReSet(), engine::NullReferenceException);
    EXPECT_THROW(loose.GetMatch(), engine::NullReferenceException);
    // Started without a gesture: the frame logs the error and goes on.
    engine::LogCapture capture;
    engine::SceneObject::Create("bare")->AddComponent<FingerHelper>();
    player.Step(0.016f);
    EXPECT_TRUE(capture.Contains("Object reference not set")) << testing::PrintToString(capture.Messages());
}

}  // namespace
