#pragma once
// Runs a script of tests/update/scripts against the system's registration table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/script/ScriptEnv.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"

namespace Rare::testing {

// `prelude` runs first, for the values a script needs (paths, server addresses). A script that
// waits for the network leaves `steps`, functions that answer true once their part is done;
// `pump(done)` runs frames until done() holds.
inline void ExpectUpdateScriptPasses(const std::string& path, const std::string& prelude = {},
                                     const std::function<bool(const std::function<bool()>&)>& pump = {}) {
    qmtest::ScriptHarness h(QM_SOURCE_DIR "/tests/update/scripts", &StaticBindings::AutoStaticCodeRegister::Register);
    try {
        if (!prelude.empty()) h.Run(prelude, "prelude");
        h.RunModule(path);
        const int steps = pump ? std::stoi(h.Eval("(globalThis.steps || []).length")) : 0;
        for (int i = 0; i < steps; ++i) {
            const std::string step = "globalThis.steps[" + std::to_string(i) + "]()";
            EXPECT_TRUE(pump([&] { return h.Eval(step) == "true"; })) << path << ": step " << i << " never ended";
        }
    } catch (const engine::ScriptException& e) {
        ADD_FAILURE() << path << ": script error: " << e.Message() << "\n" << e.ScriptStack();
    }
    EXPECT_FALSE(h.Checks().empty()) << path << " made no checks";
    for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << path << ": " << c.name << ": " << c.detail;
}

}  // namespace Rare::testing
