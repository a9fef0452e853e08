/*
 * Drives CompositeCommand through sequence and parallel runs on a game clock that the tests step
 * by hand. TimedCommand items finish inside Execute, after a timer or not at all, and composites
 * made by Observed report completions. Both write to one log with the game time in front, as in
 * "250 run item i0", so a single comparison checks order and timing. The fixture must point g_log
 * at its log before anything notes a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CompositeCommand.h"
#include "engine/scene/Player.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "kernel/tick/GameTime.h"
#include "kernel/tick/TickRunner.h"

namespace {

using Command = std::shared_ptr<AbstractCommand>;
// Global so that commands and callbacks can reach the log without knowing the fixture. It is null
// outside a test, and Note does not check for that.
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& what) { g_log->push_back(std::to_string(kernel_time::GameTimeMs()) + " " + what); }

// Completes (or fails) `afterMs` of game time after it starts; 0 completes inside Execute,
// -1 never.
class TimedCommand : public AbstractCommand {
public:
    TimedCommand(std::string name, int afterMs, bool fails = false) : name_(std::move(name)), afterMs_(afterMs), fails_(fails) {}
    void Execute() override {
        Note("start " + name_);
        // Completes before Execute returns, so the composite is called back while it is still
        // starting this item.
        if (afterMs_ == 0) return Finish();
        // Stays pending until a test calls Finish itself.
        if (afterMs_ < 0) return;
        // The timer's callback holds this pointer, so the item lives until it fires even if its
        // composite and the test have let go of it.
        auto self = std::static_pointer_cast<TimedCommand>(Self());
        EnterFrameTimer::SetTimeOut(uint32_t(afterMs_), [self] { self->Finish(); });
    }
    void Finish() { fails_ ? InvokeError() : InvokeComplete(); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    int afterMs_;
    bool fails_;
};

std::string ItemName(size_t i) { return std::string("i").append(std::to_string(i)); }

// Anything that is not a TimedCommand, a null pointer included, reads as "composite".
std::string NameOf(const Command& c) {
    if (auto t = std::dynamic_pointer_cast<TimedCommand>(c)) return t->Name();
    return "composite";
}

// The callbacks copy the name and do not hold the composite, so they cannot keep it alive; the
// release test below depends on that. No error callback is set, so a failed item leaves no line of
// its own.
std::shared_ptr<CompositeCommand> Observed(CompositeCommandMode mode, const std::string& name) {
    auto c = std::make_shared<CompositeCommand>(mode);
    c->OnCommandComplete = [name](Command) { Note(name + " done"); };
    c->OnCommandItemComplete = [name](Command item) { Note(name + " item " + NameOf(item)); };
    return c;
}

class Commands : public ::testing::Test {
protected:
    // Starts from a reset player and tick list, so timers and game time left by an earlier test
    // cannot reach this one's log.
    void SetUp() override {
        engine::Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        g_log = &log;
    }
    void TearDown() override {
        TickRunner::GetInstance()->Init();
        engine::Player::Get().Reset();
        // Cleared last, after the resets, so a line noted during them would still find a log.
        g_log = nullptr;
    }
    // Frames of 125 ms of game time, the tick list pumped after each, as the kernel does.
    void RunFor(int ms) {
        // Rounds up to whole frames: 250 ms takes two and 300 ms takes three.
        for (int t = 0; t < ms; t += 125) {
            // 0.125 is exact in binary, so repeated steps add up without rounding and times such
            // as 625 can be compared as text.
            engine::Player::Get().Step(0.125f);
            TickRunner::GetInstance()->Update();
            TickRunner::GetInstance()->LateUpdate();
        }
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Commands, RunsOverTheFrameClock) {
    struct Row {
        const char* name;
        CompositeCommandMode mode;
        // A sequence starts its next item in the frame that completed the last one, so three
        // delays of 250 end at 250, 500 and 750.
        std::vector<std::pair<int, bool>> items;  // completion delay, fails
        float delay;
        std::vector<std::string> expected;
    };
    const auto SEQ = CompositeCommandMode::SEQUENCE, PAR = CompositeCommandMode::PARALLEL;
    const Row rows[] = {
        {"sequence of later completions", SEQ, {{250, false}, {250, false}, {250, false}}, 0,
         {"0 start i0", "250 run item i0", "250 start i1", "500 run item i1", "500 start i2", "750 run item i2",
          "750 run done"}},
        {"sequence, first item completes inside Execute", SEQ, {{0, false}, {250, false}}, 0,
         {"0 start i0", "0 run item i0", "0 start i1", "250 run item i1", "250 run done"}},
        {"parallel completes once every item started", PAR, {{250, false}, {500, false}}, 0,
         {"0 start i0", "0 start i1", "0 run done"}},
        {"sequence stops at a failed item", SEQ, {{250, true}, {250, false}}, 0, {"0 start i0"}},
        {"empty composite completes after its delay", SEQ, {}, 0.25f, {"250 run done"}},
        {"completion delay follows the last item", SEQ, {{125, false}}, 0.5f,
         {"0 start i0", "125 run item i0", "625 run done"}},
        {"parallel with a delay", PAR, {{-1, false}}, 0.25f, {"0 start i0", "250 run done"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Called by hand for a fresh clock per row, on top of the framework's own call; both
        // fixture methods may therefore run twice in a row.
        SetUp();
        log.clear();
        auto run = Observed(r.mode, "run");
        // The delay is in seconds and counts from the end of the work: an item done at 125 with a
        // delay of 0.5 gives "625 run done".
        run->delayInvokeComplete = r.delay;
        for (size_t i = 0; i < r.items.size(); ++i)
            run->AddCommand(std::make_shared<TimedCommand>(ItemName(i), r.items[i].first, r.items[i].second));
        run->Execute();
        // Twice the latest expected time, 750, so a surplus or repeated callback would show up in
        // the log.
        RunFor(1500);
        EXPECT_EQ(log, r.expected);
        // The total counts the items added, including those a stopped sequence did not start.
        EXPECT_EQ(run->GetTotalCount(), int32_t(r.items.size()));
        TearDown();
    }
}

TEST_F(Commands, SequenceCountsAndIgnoredCalls) {
    auto run = Observed(CompositeCommandMode::SEQUENCE, "run");
    for (size_t i = 0; i < 3; ++i) run->AddCommand(std::make_shared<TimedCommand>(ItemName(i), 250));
    std::vector<int32_t> left;
    // Replaces the callback that Observed set. It captures `run` by reference, so the composite
    // does not own itself.
    run->OnCommandItemComplete = [&](Command) { left.push_back(run->GetLeftCount()); };
    run->Execute();
    // The first of three items has been taken and is running, which leaves two.
    EXPECT_EQ(run->GetLeftCount(), 2);
    EXPECT_TRUE(run->GetIsPlaying());
    // A change of mode during a run is ignored.
    run->SetMode(CompositeCommandMode::PARALLEL);
    EXPECT_EQ(run->GetMode(), CompositeCommandMode::SEQUENCE);
    run->Execute();  // ignored while playing
    EXPECT_EQ(run->GetLeftCount(), 2);
    RunFor(1000);
    EXPECT_EQ(left, (std::vector<int32_t>{2, 1, 0})) << "read before the next item starts";
    EXPECT_FALSE(run->GetIsPlaying());
    EXPECT_EQ(run->GetExecutedCount(), 3);

    // Runs again; executed items of earlier runs still count.
    run->AddCommand(std::make_shared<TimedCommand>("again", 0));
    // The new item completes inside Execute, so the run is already over when the counts are read:
    // the total is this run's 1, the executed count 3 + 1 = 4.
    run->Execute();
    EXPECT_EQ(run->GetTotalCount(), 1);
    EXPECT_EQ(run->GetExecutedCount(), 4);
}

TEST_F(Commands, ParallelNeverRaisesItemCompletion) {
    auto run = Observed(CompositeCommandMode::PARALLEL, "run");
    auto item = std::make_shared<TimedCommand>("a", 250);
    run->AddCommand(item);
    run->AddCommand(nullptr);  // skipped
    run->Execute();
    // The null command was neither counted nor run.
    EXPECT_EQ(run->GetExecutedCount(), 1);
    // The run is already complete at this point, yet its callback stays on the item.
    EXPECT_TRUE(item->OnCommandComplete) << "attached until the item completes";
    RunFor(500);
    EXPECT_FALSE(item->OnCommandComplete);
    // The item does finish at 250, but a parallel run logs no line for it.
    EXPECT_EQ(log, (std::vector<std::string>{"0 start a", "0 run done"}));
}

TEST_F(Commands, NestedEmptyCompositeCompletesInsideTheParent) {
    auto run = Observed(CompositeCommandMode::SEQUENCE, "run");
    auto b = std::make_shared<TimedCommand>("b", -1);
    // The inner composite is not observed and has no items, so it completes at once and shows only
    // as an item of the parent.
    run->AddCommand(std::make_shared<CompositeCommand>(CompositeCommandMode::SEQUENCE));
    run->AddCommand(b);
    run->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"0 run item composite", "0 start b"}));
    EXPECT_EQ(NameOf(run->GetCurrentCommand()), "b");
    // Finishes the pending item by hand. No frame has passed, so the parent's completion is logged
    // at 0.
    b->Finish();
    EXPECT_EQ(log.back(), "0 run done");
}

// Scripts drop composites all the time: one must go once its run is over (completed, cleared
// or stopped by a failure), also while an item it started never completes, and a running one
// must still finish first.
TEST_F(Commands, ADroppedCompositeFinishesItsRunAndIsReleasedAfterIt) {
    struct Row {
        const char* name;
        CompositeCommandMode mode;
        std::vector<std::pair<int, bool>> items;  // completion delay (-1 never), fails
        bool execute;
        bool clearBeforeDrop;
        bool completes;
    };
    const auto SEQ = CompositeCommandMode::SEQUENCE, PAR = CompositeCommandMode::PARALLEL;
    const Row rows[] = {
        {"never run", SEQ, {{250, false}}, false, false, false},
        {"sequence finishing after the drop", SEQ, {{250, false}, {250, false}}, true, false, true},
        {"parallel with an item that never completes", PAR, {{-1, false}, {250, false}}, true, false, true},
        {"sequence stopped by a failed item", SEQ, {{250, true}, {250, false}}, true, false, false},
        {"sequence stopped at a failure inside Execute", SEQ, {{0, true}}, true, false, false},
        {"sequence cleared while its item never completes", SEQ, {{-1, false}}, true, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        log.clear();
        // A weak pointer watches the composite without keeping it alive.
        std::weak_ptr<CompositeCommand> dropped;
        {
            auto run = Observed(r.mode, "run");
            for (size_t i = 0; i < r.items.size(); ++i)
                run->AddCommand(std::make_shared<TimedCommand>(ItemName(i), r.items[i].first, r.items[i].second));
            if (r.execute) run->Execute();
            if (r.clearBeforeDrop) run->ClearAllCommand();
            // The block's end drops the test's own reference, so from there only the run can keep
            // the composite.
            dropped = run;
        }
        RunFor(1000);
        // For a row that should complete, "run done" must be the last line; otherwise the last
        // line must be something else, or the log empty.
        EXPECT_EQ(!log.empty() && log.back().ends_with("run done"), r.completes);
        // Checked after 1000 ms, well past the 500 ms of the longest row, so the timers have let
        // go of their items too.
        EXPECT_TRUE(dropped.expired());
        TearDown();
    }
}

TEST_F(Commands, ClearAllDuringSequenceLetsTheRunningItemFinish) {
    auto run = Observed(CompositeCommandMode::SEQUENCE, "run");
    run->AddCommand(std::make_shared<TimedCommand>("a", 250));
    run->AddCommand(std::make_shared<TimedCommand>("b", 250));
    run->Execute();
    // Drops the waiting item and resets the state at once, but the item already running stays
    // attached.
    run->ClearAllCommand();
    EXPECT_FALSE(run->GetIsPlaying());
    EXPECT_EQ(run->GetTotalCount(), 0);
    RunFor(1000);
    // Item b does not start, and a's end at 250 still completes the run.
    EXPECT_EQ(log, (std::vector<std::string>{"0 start a", "250 run item a", "250 run done"}));
}

TEST_F(Commands, ItemCallbacksAreReplacedAndCleared) {
    auto run = Observed(CompositeCommandMode::SEQUENCE, "run");
    auto item = std::make_shared<TimedCommand>("a", 125);
    bool scriptCallback = false;
    // Set before the item joins the composite, which takes over this callback and does not chain
    // to it.
    item->OnCommandComplete = [&](Command) { scriptCallback = true; };
    run->AddCommand(item);
    run->Execute();
    RunFor(250);
    EXPECT_FALSE(scriptCallback);
    // Once the item is done the composite removes its own callbacks and does not restore the
    // earlier one.
    EXPECT_FALSE(item->OnCommandComplete);
    EXPECT_FALSE(item->OnCommandError);
}

TEST_F(Commands, DelayedCompletionReadsTheCallbackWhenTheTimerFires) {
    auto run = std::make_shared<CompositeCommand>(CompositeCommandMode::SEQUENCE);
    run->delayInvokeComplete = 0.25f;
    std::string who;
    run->OnCommandComplete = [&](Command) { who = "first"; };
    // With no items the run is over at once, and only the 250 ms delay, two frames, holds the
    // completion back.
    run->Execute();
    EXPECT_EQ(who, "") << "not within InvokeComplete";
    // Swapped while the timer is pending: the callback in place when it fires is the one called,
    // not the one set at the start.
    run->OnCommandComplete = [&](Command) { who = "second"; };
    RunFor(125);
    EXPECT_EQ(who, "");
    RunFor(125);
    EXPECT_EQ(who, "second");

    auto cleared = std::make_shared<CompositeCommand>(CompositeCommandMode::SEQUENCE);
    cleared->delayInvokeComplete = 0.25f;
    bool called = false;
    cleared->OnCommandComplete = [&](Command) { called = true; };
    cleared->Execute();
    // With the callback emptied during the delay, the timer must fire without calling anything;
    // 500 ms leaves room for it to do so.
    cleared->OnCommandComplete = nullptr;
    RunFor(500);
    EXPECT_FALSE(called);
}
