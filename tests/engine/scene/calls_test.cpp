/*
 * Covers the ways a call can arrive later or by name: timed invokes, messages to an object,
 * routines owned by a component, awaited tasks, and functions posted from other threads. Apart
 * from messages, these make progress while the player steps. The tests advance it in frames of 0.1
 * s, so the expected frame of each call can be worked out by hand.
 */
#include "SceneFixture.h"

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Task.h"

using namespace engine;
using namespace scenetest;

namespace {

// Registering ties a string to a member function, which is how Invoke and SendMessage find it. The
// parameter of the registered function decides which message arguments it accepts.
class Caller : public SceneComponent {
public:
    Caller() {
        RegisterMethod("Tick", &Caller::Tick);
        RegisterMethod("AnimatorTrigger", &Caller::AnimatorTrigger);
        RegisterMethod("OnReceiveMessage", &Caller::OnReceiveMessage);
    }
    void Tick() { ticks.push_back(GameClock().Time()); }
    void AnimatorTrigger(int32_t id) { triggers.push_back(id); }
    void OnReceiveMessage(const std::string& text) { texts.push_back(text); }
    std::vector<float> ticks;
    std::vector<int32_t> triggers;
    std::vector<std::string> texts;
};

}  // namespace

TEST_F(SceneTest, InvokeRunsOnceItsGameTimeHasComeAndCanBeCanceled) {
    auto c = SceneObject::Create("A")->AddComponent<Caller>();
    c->Invoke("Tick", 0.25f);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    EXPECT_FALSE(c->IsInvoking("Other"));
    // Frames end at 0.1, 0.2, 0.3 and so on, so a call due at 0.25 runs in the third. The two
    // frames after it show that it does not repeat.
    for (int i = 0; i < 5; ++i) player.Step(0.1f);
    ASSERT_EQ(c->ticks.size(), 1u);
    EXPECT_NEAR(c->ticks[0], 0.3f, 1e-5f) << "first frame at or after 0.25 s";
    EXPECT_FALSE(c->IsInvoking());

    c->ticks.clear();
    // The clock stands at 0.5, so calls are due at about 0.6, 0.8 and 1.0 within the next six
    // frames. Without the cancel, the four frames after that would bring two more, at 1.2 and 1.4.
    c->InvokeRepeating("Tick", 0.1f, 0.2f);
    for (int i = 0; i < 6; ++i) player.Step(0.1f);
    EXPECT_EQ(c->ticks.size(), 3u);
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking());
    for (int i = 0; i < 4; ++i) player.Step(0.1f);
    EXPECT_EQ(c->ticks.size(), 3u);
    // A repeat interval of zero would never let time pass between calls, so it is rejected.
    EXPECT_THROW(c->InvokeRepeating("Tick", 0, 0), ArgumentException);
}

TEST_F(SceneTest, InvokeFollowsScaledTimeAndSurvivesDisable) {
    auto c = SceneObject::Create("A")->AddComponent<Caller>();
    c->Invoke("Tick", 0.1f);
    c->SetEnabled(false);
    // With a scale of 0 game time stands still, so three frames do not bring the call any closer.
    // One frame at scale 1 then reaches 0.1, and the call runs although the component is disabled.
    GameClock().SetTimeScale(0);
    for (int i = 0; i < 3; ++i) player.Step(0.1f);
    EXPECT_TRUE(c->ticks.empty());
    GameClock().SetTimeScale(1);
    player.Step(0.1f);
    EXPECT_EQ(c->ticks.size(), 1u);
}

TEST_F(SceneTest, InvokeOfAnUnknownMethodLogsAnError) {
    LogCapture log;
    auto c = SceneObject::Create("A")->AddComponent<Caller>();
    // An unknown name does not throw. It ends up in the log by the time one frame has run.
    c->Invoke("Missing", 0);
    player.Step(0.1f);
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(SceneTest, SendMessageReachesRegisteredMethodsByName) {
    LogCapture log;
    auto o = SceneObject::Create("A");
    auto c = o->AddComponent<Caller>();
    o->SendMessage("AnimatorTrigger", 7);
    o->SendMessage("OnReceiveMessage", std::string("hello"));
    // Tick takes no parameter, so it is called and the argument is dropped without a log entry.
    o->SendMessage("Tick", std::string("ignored argument"));
    EXPECT_EQ(c->triggers, (std::vector<int32_t>{7}));
    EXPECT_EQ(c->texts, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(c->ticks.size(), 1u);
    EXPECT_TRUE(log.Entries().empty());

    o->SendMessage("Nobody");
    EXPECT_TRUE(log.Contains("SendMessage Nobody has no receiver!"));
    log.Clear();
    o->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    // Text does not fit the int parameter, so the method is not called. The two sends after the
    // clear leave one log entry between them.
    o->SendMessage("AnimatorTrigger", std::string("text for an int method"));
    EXPECT_EQ(c->triggers.size(), 1u);
    EXPECT_EQ(log.Entries().size(), 1u);
    o->SetActive(false);
    o->SendMessage("AnimatorTrigger", 8, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(c->triggers.size(), 1u) << "inactive objects receive nothing";
}

namespace {

class Routines : public SceneComponent {
public:
    std::vector<std::string> log;
    bool flag = false;
    ResumableRoutine Waits() {
        log.push_back("start " + Now());
        co_await WaitForSeconds(0.25f);
        log.push_back("after seconds " + Now());
        co_await NextFrame();
        log.push_back("next frame " + Now());
        // The condition captures this, so it may be evaluated only while the component exists.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until " + Now());
    }
    ResumableRoutine Forever() {
        for (;;) {
            // Counted before the wait, so starting the routine already makes it 1 and each later
            // frame adds one.
            ++loops;
            co_await NextFrame();
        }
    }
    ResumableRoutine Failing() {
        co_await NextFrame();
        throw InvalidOperationException("routine failed");
    }
    static std::string Now() { return std::to_string(GameClock().FrameCount()); }
    int loops = 0;
};

}  // namespace

TEST_F(SceneTest, RoutineWaits) {
    auto r = SceneObject::Create("A")->AddComponent<Routines>();
    r->StartRoutine(r->Waits());
    EXPECT_EQ(r->log, (std::vector<std::string>{"start 0"})) << "runs at once up to its first wait";
    // The 0.25 s wait ends in frame 3, at 0.3 s, and the next-frame wait in frame 4. The flag is
    // still false through frame 6, so the last wait ends in frame 7, the first frame after it is
    // set.
    for (int i = 0; i < 6; ++i) player.Step(0.1f);
    r->flag = true;
    player.Step(0.1f);
    player.Step(0.1f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"start 0", "after seconds 3", "next frame 4", "until 7"}));
}

TEST_F(SceneTest, RoutinesStopOnRequestOnDeactivationAndWithTheirComponent) {
    auto o = SceneObject::Create("A");
    auto r = o->AddComponent<Routines>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    EXPECT_TRUE(h);
    player.Step(0.1f);
    r->StopRoutine(h);
    player.Step(0.1f);
    // One loop from the start and one from the first frame; the frame after the stop adds none.
    EXPECT_EQ(r->loops, 2);

    r->StartRoutine(r->Forever());
    o->SetActive(false);
    // Activating the object again does not restart the routine: only the loop made at the start is
    // added.
    o->SetActive(true);
    player.Step(0.1f);
    EXPECT_EQ(r->loops, 3) << "deactivation ended it";

    r->StartRoutine(r->Forever());
    DestroyImmediate(r);
    player.Step(0.1f);
    // The component is destroyed but still held by r, so its counter can be read. It gained only
    // the loop made at the start.
    EXPECT_EQ(r->loops, 4);

    LogCapture log;
    o->SetActive(false);
    auto r2 = o->AddComponent<Routines>();
    // On an inactive object a routine is refused: the handle is false and one log entry is
    // written.
    EXPECT_FALSE(r2->StartRoutine(r2->Forever()));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutine) {
    LogCapture log;
    auto r = SceneObject::Create("A")->AddComponent<Routines>();
    r->StartRoutine(r->Failing());
    // Started after the failing routine, which throws in the first frame. It still gets its loop
    // in all three frames: 1 + 3 = 4.
    r->StartRoutine(r->Forever());
    for (int i = 0; i < 3; ++i) player.Step(0.1f);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(r->loops, 4);
}

namespace {

// The vector is taken by reference and written after the wait, so it must outlive the task and not
// just the call.
Task DelayedSteps(std::vector<std::string>& out, int ms) {
    out.push_back("before");
    co_await Delay(ms);
    out.push_back("after " + std::to_string(GameClock().FrameCount()));
}

Task Failing() {
    co_await Delay(10);
    throw IOException("disk gone");
}

Task Outer(std::vector<std::string>& out) {
    try {
        co_await Failing();
    } catch (const IOException& e) {
        out.push_back(std::string("caught ") + e.what());
    }
}

}  // namespace

TEST_F(SceneTest, DelayResumesOnTheFrameAfterItsRealTime) {
    std::vector<std::string> out;
    GameClock().SetTimeScale(0);  // delays count real time
    // The returned task is dropped, yet the steps go on. Real time here is the sum of the unscaled
    // step lengths, so 300 ms are over in frame 3 even with the game clock stopped.
    DelayedSteps(out, 300);
    EXPECT_EQ(out, (std::vector<std::string>{"before"}));
    for (int i = 0; i < 4; ++i) player.Step(0.1f);
    EXPECT_EQ(out, (std::vector<std::string>{"before", "after 3"}));

    out.clear();
    Task t = DelayedSteps(out, 0);
    EXPECT_TRUE(t.IsCompleted()) << "a zero delay does not suspend";
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(SceneTest, AwaitedTasksRethrowAndDroppedOnesLog) {
    std::vector<std::string> out;
    LogCapture log;
    Outer(out);
    // Nobody awaits this one, so its exception goes to the log. The one inside Outer is rethrown
    // at its co_await and caught there, so exactly one error is logged. Both 10 ms delays end
    // within the single 0.1 s frame.
    Failing();
    player.Step(0.1f);
    EXPECT_EQ(out, (std::vector<std::string>{"caught disk gone"}));
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"disk gone"}));
}

TEST_F(SceneTest, ResetCancelsPendingDelaysQuietly) {
    std::vector<std::string> out;
    LogCapture log;
    DelayedSteps(out, 1000);
    // The text after the delay is never added and no error is logged: a canceled wait is not
    // treated as a failure.
    player.Reset();
    EXPECT_EQ(out, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SceneTest, PostIsSafeFromOtherThreads) {
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 100; ++k) player.Post([&] { ++ran; });
        });
    // Joining first guarantees that all 4 x 100 posts are queued before the step, and that single
    // step has to run every one of them. The counter is captured by reference and has to live
    // until then.
    for (auto& t : threads) t.join();
    player.Step(0.1f);
    EXPECT_EQ(ran.load(), 400);
}
