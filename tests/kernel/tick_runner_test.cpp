// The tick list on a settable game clock: intervals, registration during a pass, removal of
// itself and of others, both lists, and a failing ticker that must not starve the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"

namespace {

// A ticker that counts its calls and can run a hook in each. The log pointer is optional and not
// owned, so the string must outlive the ticker's calls.
struct Ticker : engine::Object, ITicker {
    explicit Ticker(std::string n, std::string* log = nullptr) : name(std::move(n)), log(log) {}
    void OnTick() override {
        // Counting and logging come before the hook, so a call whose hook throws is still counted.
        ++ticks;
        // Time is written in whole milliseconds; adding 0.5 before the cast rounds, so a float
        // slightly under 1120 still prints as 1120.
        if (log) *log += name + "@" + std::to_string(static_cast<int>(engine::GameClock().Time() * 1000 + 0.5f)) + " ";
        if (onTick) onTick();
    }
    void OnLateTick() override {
        ++lateTicks;
        if (onLateTick) onLateTick();
    }
    std::string name;
    std::string* log;
    int ticks = 0, lateTicks = 0;
    std::function<void()> onTick, onLateTick;
};

// Uses a runner of its own, not the shared instance, but the game clock is global, so the
// destructor sets it back to 0 for later tests.
class TickList : public ::testing::Test {
protected:
    TickList() {
        runner->Init();
        At(1.0);
    }
    ~TickList() override { engine::GameClock().SetTime(0); }
    // Moves the clock without serving anyone; PassAt does both.
    static void At(double s) { engine::GameClock().SetTime(static_cast<float>(s)); }
    void PassAt(double s) {
        At(s);
        runner->Update();
    }
    std::shared_ptr<Ticker> Make(const std::string& name) { return std::make_shared<Ticker>(name, &log); }

    std::shared_ptr<TickRunner> runner = std::make_shared<TickRunner>();
    std::string log;
};

TEST_F(TickList, IntervalIsMeasuredFromTheLastServingPass) {
    auto t = Make("t");
    runner->AddTicker(t, 100);
    // Passes come every 40 ms, so the 100 ms interval is first reached at 1120. Counting restarts
    // there, giving 1240 and 1360. A fixed 100 ms schedule would have served at 1200 instead.
    for (int i = 1; i <= 10; ++i) PassAt(1.0 + 0.04 * i);
    EXPECT_EQ(log, "t@1120 t@1240 t@1360 ");
}

TEST_F(TickList, NegativeAndZeroIntervalsServeEveryPass) {
    for (int interval : {-1, -5, 0}) {
        log.clear();
        auto t = Make("t");
        // From the second round on, the ticker is added at 1.002 and the next pass sets the clock
        // back to 1.001, so it must be served even though the elapsed time is negative.
        runner->AddTicker(t, interval);
        PassAt(1.001);
        PassAt(1.002);
        EXPECT_EQ(t->ticks, 2) << interval;
        runner->RemoveTicker(t);
    }
}

TEST_F(TickList, AddingTwiceKeepsOneEntryWithTheSecondIntervalAndStamp) {
    auto t = Make("t");
    runner->AddTicker(t, 500);
    At(1.2);
    // Counting restarts at 1.2 with the new interval, so the ticker is due at 1.3. With the first
    // stamp of 1.0 it would already have been served at 1.299.
    runner->AddTicker(t, 100);
    EXPECT_EQ(runner->TickerEntryCount(), 1u);
    PassAt(1.299);
    EXPECT_EQ(t->ticks, 0);
    PassAt(1.300);
    EXPECT_EQ(t->ticks, 1);
}

TEST_F(TickList, RemovalDuringAPass) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    // c is registered but its turn has not come when b removes it, so it must be skipped in this
    // very pass. In the second pass b removes c again, which changes nothing.
    a->onTick = [&] { runner->RemoveTicker(a); };  // itself
    b->onTick = [&] { runner->RemoveTicker(c); };  // one behind it
    for (auto& t : {a, b, c}) runner->AddTicker(t);
    PassAt(1.1);
    EXPECT_EQ(log, "a@1100 b@1100 ");
    EXPECT_EQ(runner->TickerEntryCount(), 1u);  // swept in the same pass
    EXPECT_FALSE(runner->HasTicker(a));
    PassAt(1.2);
    EXPECT_EQ(log, "a@1100 b@1100 b@1200 ");
}

TEST_F(TickList, ATickerThatDropsItsLastHolderLivesThroughItsCall) {
    auto t = Make("t");
    std::weak_ptr<Ticker> weak = t;
    // The running hook is a member of the ticker itself, so freeing the ticker inside the call
    // would destroy the function being executed. The hook captures by reference and so adds no
    // owner.
    t->onTick = [&] {
        runner->RemoveTicker(weak.lock());
        t.reset();  // the list's parked reference keeps it alive until the sweep
        EXPECT_FALSE(weak.expired());
    };
    runner->AddTicker(t);
    PassAt(1.1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TickList, RegistrationDuringAPass) {
    auto a = Make("a"), every = Make("every"), later = Make("later");
    a->onTick = [&] {
        // The guards matter because adding again renews the stamp: without them, a would restart
        // the 50 ms wait of "later" at 1.15 and it would not be served there.
        if (!runner->HasTicker(every)) runner->AddTicker(every, -1);
        if (!runner->HasTicker(later)) runner->AddTicker(later, 50);
    };
    runner->AddTicker(a);
    PassAt(1.1);
    // An entry added during a pass is reached by that same pass. "every" is served at once, while
    // "later" has waited 0 of its 50 ms.
    EXPECT_EQ(log, "a@1100 every@1100 ");
    PassAt(1.15);
    EXPECT_EQ(log, "a@1100 every@1100 a@1150 every@1150 later@1150 ");
}

TEST_F(TickList, RemovedThenReaddedBeforeTheSweepGetsANewEntry) {
    auto a = Make("a"), b = Make("b");
    runner->AddTicker(a);
    runner->AddTicker(b);
    runner->RemoveTicker(a);
    runner->AddTicker(a);
    // The removed entry stays parked until a pass sweeps it, so the list holds the old a, b and
    // the new a. The new entry goes to the end, which puts b first.
    EXPECT_EQ(runner->TickerEntryCount(), 3u);
    PassAt(1.1);
    EXPECT_EQ(log, "b@1100 a@1100 ");
    EXPECT_EQ(runner->TickerEntryCount(), 2u);
}

TEST_F(TickList, BothListsAreIndependent) {
    auto t = Make("t");
    runner->AddTicker(t);
    runner->AddLateTicker(t);
    runner->RemoveLateTicker(t);
    EXPECT_FALSE(runner->HasLateTicker(t));
    EXPECT_TRUE(runner->HasTicker(t));
    // The late list still holds its removed entry here; the sweep in LateUpdate brings the count
    // to 0.
    EXPECT_EQ(runner->LateTickerEntryCount(), 1u);
    PassAt(1.1);
    runner->LateUpdate();
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(t->lateTicks, 0);
    EXPECT_EQ(runner->LateTickerEntryCount(), 0u);
    runner->AddLateTicker(t, 100);
    At(1.25);
    runner->LateUpdate();
    EXPECT_EQ(t->lateTicks, 1);
}

TEST_F(TickList, AFailingTickerIsLoggedAndTheOthersAreServed) {
    engine::LogCapture capture;
    auto bad = Make("bad"), good = Make("good"), gone = Make("gone");
    bad->onTick = [] { throw engine::InvalidOperationException("ticker broke"); };
    runner->AddTicker(bad, 100);
    runner->AddTicker(gone);
    runner->AddTicker(good);
    // Removed before the pass, so the drop from three entries to two proves that the sweep still
    // runs after a ticker has thrown.
    runner->RemoveTicker(gone);
    PassAt(1.1);
    EXPECT_EQ(good->ticks, 1);
    EXPECT_EQ(runner->TickerEntryCount(), 2u);  // the sweep ran
    auto errors = capture.Entries();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].level, engine::LogLevel::Error);
    EXPECT_NE(errors[0].message.find("ticker broke"), std::string::npos);
    EXPECT_FALSE(errors[0].stack.empty());
    PassAt(1.12);  // the failed entry kept its stamp, so it is due again
    EXPECT_EQ(bad->ticks, 2);
}

// Before Init, passes are harmless but registering, querying and removing raise. After Init,
// removing an unknown ticker is accepted.
TEST(TickListBeforeInit, PassesDoNothingAndRegistrationFails) {
    auto runner = std::make_shared<TickRunner>();
    auto t = std::make_shared<Ticker>("t");
    EXPECT_NO_THROW(runner->Update());
    EXPECT_NO_THROW(runner->LateUpdate());
    EXPECT_THROW(runner->AddTicker(t), engine::NullReferenceException);
    EXPECT_THROW(runner->HasLateTicker(t), engine::NullReferenceException);
    EXPECT_THROW(runner->RemoveTicker(t), engine::NullReferenceException);
    runner->Init();
    EXPECT_NO_THROW(runner->RemoveTicker(t));  // not registered: nothing changes
    EXPECT_NE(TickRunner::GetInstance(), runner);
    EXPECT_EQ(TickRunner::GetInstance(), TickRunner::GetInstance());
}

}  // namespace
