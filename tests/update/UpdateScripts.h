#pragma once
// Runs a script of tests/update/scripts against the real bindings of the catalogue classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Exception.h"
#include "engine/script/ScriptEnv.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"
#include "update/GFileBundleInfo.h"
#include "update/GFileManager.h"
#include "update/GWebManager.h"
#include "update/Rare_GFileBundleInfo_Wrap.h"
#include "update/Rare_GFileManager_Wrap.h"
#include "update/Rare_GWebManager_Wrap.h"

namespace Rare::testing {

template <class T, class Wrap>
void BindIfMissing(engine::ScriptEnv& env, const char* name) {
    try {
        env.AddLazyBindingLoader(engine::TypeOf<T>(name), &Wrap::GetRegisterInfo);
    } catch (const engine::ArgumentException&) {
        // The registration table has it already.
    }
}

// The system's table, with the catalogue bindings added where the table lacks them.
inline void RegisterWithUpdateBindings(engine::ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    BindIfMissing<GFileBundleInfo, StaticBindings::Rare_GFileBundleInfo_Wrap>(env, "Rare.GFileBundleInfo");
    BindIfMissing<GFileManager, StaticBindings::Rare_GFileManager_Wrap>(env, "Rare.GFileManager");
    BindIfMissing<GWebManager, StaticBindings::Rare_GWebManager_Wrap>(env, "Rare.GWebManager");
}

// `prelude` runs first, for the values a script needs (paths, server addresses). A script that
// waits for the network leaves `steps`, functions that answer true once their part is done;
// `pump(done)` runs frames until done() holds.
inline void ExpectUpdateScriptPasses(const std::string& path, const std::string& prelude = {},
                                     const std::function<bool(const std::function<bool()>&)>& pump = {}) {
    qmtest::ScriptHarness h(QM_SOURCE_DIR "/tests/update/scripts", &RegisterWithUpdateBindings);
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
