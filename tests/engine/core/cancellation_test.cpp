/*
 * Exercises cancellation: a source hands out tokens, actions are registered on a token, and
 * cancelling the source runs those still registered in the order they were added. The tests cover
 * disposal before and during the cancel, registration after it, nested cancels and actions that
 * throw. Everything runs on the calling thread, so plain vectors and counters record the order.
 */
#include "engine/core/Cancellation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::CancellationRegistration;
using engine::CancellationToken;
using engine::CancellationTokenSource;

TEST(Cancellation, ActionsRunInOrderOnceAndLateOnesAtOnce) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> runs;
    token.Register([&] { runs.push_back("a"); });
    auto b = token.Register([&] { runs.push_back("b"); });
    token.Register([&] { runs.push_back("c"); });
    b.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "c"}));
    source.Cancel();
    EXPECT_EQ(runs.size(), 2u) << "a second cancel runs nothing";
    token.Register([&] { runs.push_back("late"); });
    EXPECT_EQ(runs.back(), "late") << "registered after the cancel: runs at once";

    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    bool ran = false;
    // Even a token that can't be cancelled returns a registration, and disposing it is harmless.
    none.Register([&] { ran = true; }).Dispose();
    EXPECT_FALSE(ran);
}

TEST(Cancellation, ActionsMayChangeTheRegistrationsWhileCancelRuns) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> runs;
    CancellationRegistration self, later;
    // The action reaches self and later by reference, because both get their values only after the
    // lambda is built; it runs no earlier than Cancel, when both are set.
    self = token.Register([&] {
        runs.push_back("first");
        self.Dispose();
        later.Dispose();
        // Cancellation has already been requested here, so this action runs at once, ahead of
        // "last", which is still waiting.
        token.Register([&] { runs.push_back("new"); });
        source.Cancel();
    });
    later = token.Register([&] { runs.push_back("later"); });
    token.Register([&] { runs.push_back("last"); });
    source.Cancel();
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "new", "last"}));
}

TEST(Cancellation, EveryActionRunsAndTheFirstFailureReachesTheCaller) {
    CancellationTokenSource source;
    int ran = 0;
    // The count goes up before the throw, so ran includes the failing actions too.
    source.Token().Register([&] { ++ran, throw std::runtime_error("first"); });
    source.Token().Register([&] { ++ran, throw std::logic_error("second"); });
    source.Token().Register([&] { ++ran; });
    try {
        source.Cancel();
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(ran, 3);
    EXPECT_TRUE(source.IsCancellationRequested());
}

}  // namespace

namespace {

TEST(Cancellation, ManyDisposedRegistrationsLeaveTheRestInOrder) {
    CancellationTokenSource source;
    std::vector<int> runs;
    std::vector<CancellationRegistration> regs;
    for (int i = 0; i < 1000; ++i) regs.push_back(source.Token().Register([&runs, i] { runs.push_back(i); }));
    for (int i = 0; i < 1000; ++i)
        if (i % 100 != 0) regs[static_cast<size_t>(i)].Dispose();
    // The loop left the ten multiples of 100. Dropping 0 leaves nine, 100 to 900.
    regs[0].Dispose();
    regs[0].Dispose();  // twice: no effect
    source.Cancel();
    EXPECT_EQ(runs, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

}  // namespace
