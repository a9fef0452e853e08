// The environment's module loader, console and frame step.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ScriptHarness.h"

// A script-driven case: the second macro argument names the test and the third the script that is
// run for it.
QM_SCRIPT_TEST(ScriptModules, RequireResolvesAndCaches, "engine/modules/main.js")

TEST(ScriptModules, LoaderIsAskedForTheResolvedPath) {
    qmtest::ScriptHarness h;
    h.RunModule("engine/modules/c");
    // Stops the test here when nothing was read, since back() on an empty container is undefined.
    ASSERT_FALSE(h.Loader().reads.empty());
    // The module was asked for without an extension, so the loader must see the path after ".js"
    // has been added.
    EXPECT_EQ(h.Loader().reads.back(), "engine/modules/c.js");
}

TEST(ScriptConsole, WritesToTheEngineLog) {
    qmtest::ScriptHarness h;
    engine::LogCapture capture;
    h.Run("console.log('a', 1); console.warn('w'); console.error('e', {});");
    auto entries = capture.Entries();
    // The indexing below needs all three entries, so a wrong count ends the test.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[0].message, "a 1");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[2].message, "e [object Object]");
}

TEST(ScriptErrors, RunScriptRaisesWithMessageAndStack) {
    qmtest::ScriptHarness h;
    try {
        h.Run("function f() { throw new Error('bad thing'); }\nf();", "mychunk");
        // Reached only when Run returns without throwing.
        FAIL();
    } catch (const engine::ScriptException& e) {
        EXPECT_EQ(e.Message(), "bad thing");
        EXPECT_NE(e.ScriptStack().find("mychunk"), std::string::npos) << e.ScriptStack();
    }
    EXPECT_THROW(h.Run("this is not javascript"), engine::ScriptException);
}

TEST(ScriptErrors, UnhandledRejectionsAreLogged) {
    qmtest::ScriptHarness h;
    engine::LogCapture capture;
    h.Run("Promise.reject(new Error('nobody listens'));");
    // The rejection has no handler, and a frame is stepped before the log is checked for it.
    h.Env().RunFrame();
    EXPECT_TRUE(capture.Contains("nobody listens"));
}
QM_SCRIPT_TEST(ScriptTweens, StartersHandlesAndSequences, "engine/tweens.js")
