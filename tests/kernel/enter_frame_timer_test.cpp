// The millisecond timer driven by the process's tick list on a settable game clock: catch-up,
// phase, completion, callbacks that stop or dispose the timer, and the one-shot time-out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "kernel/tick/TickRunner.h"

namespace {

// Rounds to the nearest millisecond, since float seconds can land just below the whole value and
// plain truncation would then log 1 ms too little.
int NowMs() { return static_cast<int>(engine::GameClock().Time() * 1000 + 0.5f); }

// One row of the table test: the clock stands at startAt when the timer starts, each entry of
// passes is an absolute time in seconds for one tick pass, and inTimer, if set, acts on the timer
// from within its callback.
struct Scenario {
    const char* name;
    uint32_t delay, repeat;
    double startAt;
    std::vector<double> passes;
    const char* expected;  // "T<ms>:<count>" per firing, "C<ms>" per completion
    std::function<void(EnterFrameTimer&)> inTimer = nullptr;
};

// Sets the clock and then runs a single pass, so several periods can fall due in one pass.
void PassAt(double s) {
    engine::GameClock().SetTime(static_cast<float>(s));
    TickRunner::GetInstance()->Update();
}

// Times after from up to and including to. Each is computed from its index so that rounding errors
// do not add up, and the 1e-9 keeps the last one: 2.0 to 2.6 gives 15 passes, 2.04 to 2.60.
std::vector<double> Every40(double from, double to) {
    std::vector<double> v;
    for (int i = 1; from + 0.04 * i <= to + 1e-9; ++i) v.push_back(from + 0.04 * i);
    return v;
}

class Timer : public ::testing::Test {
protected:
    Timer() { TickRunner::GetInstance()->Init(); }
    // The clock is shared by the whole process, so it is put back for the tests that follow.
    ~Timer() override { engine::GameClock().SetTime(0); }
};

TEST_F(Timer, Scenarios) {
    // Due times stay on the grid laid by Start. With delay 100 from 1000 ms, the pass at 1350
    // makes up for 1100, 1200 and 1300, the one at 1390 finds nothing due, and 1400 fires on time.
    // In the first row the due times 2100, 2200 and 2300 are met by the passes at 2120, 2200 and
    // 2320. The last row's delay is the largest uint32_t, which must not wrap round to something
    // short.
    const Scenario cases[] = {
        {"repeat 3 at 40 ms passes", 100, 3, 2.0, Every40(2.0, 2.6), "T2120:1 T2200:2 T2320:3 C2320 "},
        {"catch-up keeps the phase", 100, 0, 1.0, {1.35, 1.39, 1.40}, "T1350:1 T1350:2 T1350:3 T1400:4 "},
        {"completion inside a catch-up", 100, 2, 1.0, {1.35, 1.5}, "T1350:1 T1350:2 C1350 "},
        {"delay 0 fires once a pass", 0, 0, 1.0, {1.0, 1.01, 1.02}, "T1000:1 T1010:2 T1020:3 "},
        {"delay 0 with repeat 1", 0, 1, 1.0, {1.0, 1.01}, "T1000:1 C1000 "},
        {"stop inside a catch-up", 100, 0, 1.0, {1.35, 1.6}, "T1350:1 ", [](EnterFrameTimer& t) { t.Stop(); }},
        {"dispose in the completing firing", 100, 1, 1.0, {1.1, 1.3}, "T1100:1 ", [](EnterFrameTimer& t) { t.Dispose(); }},
        {"a huge delay never fires", 4294967295u, 0, 1.0, {2.0, 500.0}, ""},
    };
    for (const auto& c : cases) {
        std::string log;
        engine::GameClock().SetTime(static_cast<float>(c.startAt));
        auto timer = std::make_shared<EnterFrameTimer>(c.delay, c.repeat);
        // The callbacks hold a raw pointer because a shared_ptr stored inside the timer's own
        // callback would keep the timer alive for good.
        EnterFrameTimer* raw = timer.get();
        timer->onTimer = [&log, raw, &c] {
            log.append("T").append(std::to_string(NowMs())).append(":").append(std::to_string(raw->GetCurrentCount())).append(" ");
            // Runs after the firing is logged, so a firing that stops or disposes the timer still
            // shows in the log.
            if (c.inTimer) c.inTimer(*raw);
        };
        timer->onComplete = [&log, raw] {
            EXPECT_FALSE(raw->GetRunning());  // stopped before the callbacks run
            log.append("C").append(std::to_string(NowMs())).append(" ");
        };
        timer->Start();
        for (double p : c.passes) PassAt(p);
        EXPECT_EQ(log, c.expected) << c.name;
        // Also reached by the row that disposed its timer from the callback, so Dispose is called
        // twice there.
        timer->Dispose();
        EXPECT_FALSE(TickRunner::GetInstance()->HasTicker(timer)) << c.name;
    }
}

TEST_F(Timer, StartRestartsThePhaseAndKeepsTheCount) {
    engine::GameClock().SetTime(1.0f);
    auto timer = std::make_shared<EnterFrameTimer>(100, 2);
    int fired = 0;
    timer->onTimer = [&] { ++fired; };
    timer->Start();
    PassAt(1.1);
    PassAt(1.15);
    timer->Start();  // phase from 1.150
    // By the first Start's phase a firing would be due at 1.2; after the restart at 1.15 it is due
    // at 1.25. That one is the second, which reaches the repeat count.
    PassAt(1.2);
    EXPECT_EQ(fired, 1);
    PassAt(1.25);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(timer->GetRunning());  // completed
    timer->Start();                      // without Reset: completes at the next firing
    PassAt(1.35);
    EXPECT_EQ(timer->GetCurrentCount(), 3u);
    EXPECT_FALSE(timer->GetRunning());
    timer->Reset();
    EXPECT_EQ(timer->GetCurrentCount(), 0u);
}

TEST_F(Timer, SetTimeOutFiresOnceAndDisposes) {
    engine::GameClock().SetTime(1.0f);
    int fired = 0;
    std::weak_ptr<EnterFrameTimer> weak;
    {
        auto t = EnterFrameTimer::SetTimeOut(250, [&] { ++fired; });
        weak = t;
        EXPECT_TRUE(t->GetRunning());
    }
    EXPECT_FALSE(weak.expired());  // the tick list holds a running timer
    PassAt(1.2);
    // One millisecond short of the 250 after the start at 1.0.
    PassAt(1.249);
    EXPECT_EQ(fired, 0);
    PassAt(1.25);
    EXPECT_EQ(fired, 1);
    PassAt(1.6);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(weak.expired());  // nothing keeps a finished time-out

    auto zero = EnterFrameTimer::SetTimeOut(0, [&] { ++fired; });
    // The clock has not moved since the last pass: a zero delay needs a pass, not elapsed time.
    PassAt(1.6);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(zero->onComplete);  // disposed
}

TEST_F(Timer, CancelledTimeOutNeverCallsAndIsReleased) {
    engine::GameClock().SetTime(1.0f);
    int fired = 0;
    std::weak_ptr<EnterFrameTimer> weak;
    {
        auto t = EnterFrameTimer::SetTimeOut(100, [&] { ++fired; });
        weak = t;
        // Stopping makes the tick list let go of the timer, and t was the last other owner.
        t->Stop();
    }
    PassAt(1.5);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Timer, SetTimeOutFromATickerDuringAPassFiresInThatPass) {
    engine::GameClock().SetTime(1.0f);
    int fired = 0;
    auto starter = std::make_shared<EnterFrameTimer>(0, 1);
    // The returned pointer is dropped, so the tick list alone keeps the new time-out. It is added
    // while the list is being walked, and the same pass still has to reach it.
    starter->onTimer = [&] { EnterFrameTimer::SetTimeOut(0, [&] { ++fired; }); };
    starter->Start();
    PassAt(1.0);
    EXPECT_EQ(fired, 1);
}

}  // namespace
