// The log's hooks across threads: hooks run outside the log's lock, removal waits for calls on
// other threads but not for its own, exception entries are marked.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"

using namespace std::chrono_literals;

TEST(LogHooks, AHookMayWaitForAnotherThreadThatLogs) {
    engine::LogCapture capture;
    bool workerDone = false;
    const int id = engine::log::AddHook([&](const engine::LogEntry& e) {
        // The worker's own entry reaches this hook as well. Without this return each worker would
        // start another.
        if (e.message != "main") return;
        std::thread worker([] { engine::log::Info("worker"); });
        // std::thread has no join with a time limit, so another thread joins the worker and its
        // future is waited on for five seconds.
        auto joined = std::async(std::launch::async, [&] { worker.join(); });
        workerDone = joined.wait_for(5s) == std::future_status::ready;
        if (!workerDone) joined.wait();  // a log that holds its lock around hooks deadlocks here (ctest's time-out ends it)
    });
    engine::log::Info("main");
    engine::log::RemoveHook(id);
    EXPECT_TRUE(workerDone) << "a thread that logs while a hook runs must not wait for that hook";
    EXPECT_TRUE(capture.Contains("worker"));
}

TEST(LogHooks, RemovalWaitsForACallOnAnotherThread) {
    std::atomic<bool> entered{false}, release{false}, finished{false};
    const int id = engine::log::AddHook([&](const engine::LogEntry&) {
        entered = true;
        while (!release) std::this_thread::sleep_for(1ms);
        finished = true;
    });
    // This thread stays inside the hook until release is set, and the loop below makes sure that
    // it has got there.
    std::thread writer([] { engine::log::Info("slow"); });
    while (!entered) std::this_thread::sleep_for(1ms);
    // The delay makes it likely that RemoveHook is called while the hook is still held; one that
    // did not wait would return with finished still false.
    std::thread releaser([&] {
        std::this_thread::sleep_for(50ms);
        release = true;
    });
    engine::log::RemoveHook(id);
    // Checked before writer.join(), which would let the hook finish and hide an early return.
    EXPECT_TRUE(finished) << "RemoveHook returned while the hook still ran on another thread";
    writer.join();
    releaser.join();
}

TEST(LogHooks, AHookMayRemoveItselfAndLog) {
    engine::LogCapture capture;
    int calls = 0;
    // Declared ahead of AddHook because the hook captures it by reference and reads the value
    // assigned afterwards.
    int id = 0;
    id = engine::log::AddHook([&](const engine::LogEntry&) {
        ++calls;
        // Waiting for its own call would never end here. Once removed, the hook is not called for
        // the entry it logs next, so calls stays at 1 instead of recursing.
        engine::log::RemoveHook(id);
        engine::log::Info("from the hook");
    });
    engine::log::Info("first");
    engine::log::Info("second");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"first", "from the hook", "second"}));
}

TEST(LogHooks, ExceptionEntriesAreMarked) {
    engine::LogCapture capture;
    engine::log::Error("plain error");
    // The entry's message is the context, a colon and a space, then the exception's what().
    engine::log::Exception(std::runtime_error("boom"), "context");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].exception);
    EXPECT_TRUE(entries[1].exception);
    EXPECT_EQ(entries[1].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[1].message, "context: boom");
}
