#pragma once
// Runs a script of tests/update/scripts against the real bindings of the catalogue classes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exception.h"
#include "engine/script/ScriptEnv.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"
#include "update/GFileBundleInfo.h"
#include "update/Rare_GFileBundleInfo_Wrap.h"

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
}

inline void ExpectUpdateScriptPasses(const std::string& path) {
    qmtest::ScriptHarness h(QM_SOURCE_DIR "/tests/update/scripts", &RegisterWithUpdateBindings);
    try {
        h.RunModule(path);
    } catch (const engine::ScriptException& e) {
        ADD_FAILURE() << path << ": script error: " << e.Message() << "\n" << e.ScriptStack();
    }
    EXPECT_FALSE(h.Checks().empty()) << path << " made no checks";
    for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << path << ": " << c.name << ": " << c.detail;
}

}  // namespace Rare::testing
