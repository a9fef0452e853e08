#pragma once
// Runs small scripts through a real ScriptEnv with a loader over a folder, and reports the
// checks they make as test results.
//
// A script test: drop tests/scripts/<area>/<name>.js, and add one line to a test file:
//     QM_SCRIPT_TEST(KernelScripts, Timer, "kernel/timer.js")
// Inside the script:
//     check(name, condition[, detail])      one named check
//     test(name, fn)                        a check that fails when fn throws
//     expectThrows(name, fn, textPart)      a check that fn throws an error containing textPart
//     frameAt(seconds)                      sets game time, runs one tick-list pass and a frame
//     advance(ms)                           steps the frame driver one frame of ms (input injected
//                                           since applies), sets game time on by ms times the time
//                                           scale, then runs a pass and a frame like frameAt
//     press(x, y[, id]), move(x, y[, id]), release([id])   pointer input (id 0 is also the mouse)
//     scroll(dy), key(name, 'down'|'up'), axis(name, v)    wheel, keys and axes
//                                           (all injected into the engine's input, applied at the
//                                           next frame driver step)
//     setTimeScale(s)                       the clock's time scale
//     meshOf(graphic)                       the graphic's last built mesh: [{x, y, u, v}] a vertex
// `native` is the environment's native module; modules resolve against tests/scripts.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/IScriptLoader.h"
#include "engine/script/ScriptEnv.h"

namespace qmtest {

// Reads modules from a folder; paths that leave it are refused.
class FolderScriptLoader : public engine::IScriptLoader {
public:
    explicit FolderScriptLoader(std::filesystem::path root) : root_(std::move(root)) {}
    bool FileExists(const std::string& filepath) override;
    std::optional<std::string> ReadFile(const std::string& filepath, std::string& debugpath) override;
    std::vector<std::string> reads;  // paths asked for, in order

private:
    std::optional<std::filesystem::path> Resolve(const std::string& filepath) const;
    std::filesystem::path root_;
};

struct ScriptCheck {
    std::string name;
    bool passed = false;
    std::string detail;
};

std::string DefaultScriptRoot();

class ScriptHarness {
public:
    // `registrar` registers the bound types (the system's table by default); the harness adds
    // its own type "qmtest.Harness" after them.
    explicit ScriptHarness(std::string scriptRoot = DefaultScriptRoot(), engine::ScriptEnv::Registrar registrar = {});
    ~ScriptHarness();
    ScriptHarness(const ScriptHarness&) = delete;
    ScriptHarness& operator=(const ScriptHarness&) = delete;

    engine::ScriptEnv& Env() { return *env_; }
    FolderScriptLoader& Loader() { return *loader_; }
    void Run(std::string_view code, std::string_view chunk = "test");
    // String(value) of an expression.
    std::string Eval(std::string_view expression);
    // require()s a module under the root; its checks collect in Checks().
    void RunModule(const std::string& path);
    const std::vector<ScriptCheck>& Checks() const { return checks_; }
    // Sets game time, runs one tick-list pass (and the late pass) and one environment frame.
    void FrameAt(double seconds);
    void Advance(double ms);

private:
    std::shared_ptr<FolderScriptLoader> loader_;
    std::unique_ptr<engine::ScriptEnv> env_;
    std::vector<ScriptCheck> checks_;
    double scaledMs_ = 0;
};

// Runs tests/scripts/<path>; every failing check and any script error is a test failure.
void ExpectScriptPasses(const std::string& path);
// The same with the bound types `registrar` registers.
void ExpectScriptPasses(const std::string& path, const engine::ScriptEnv::Registrar& registrar);

}  // namespace qmtest

#define QM_SCRIPT_TEST(Suite, Name, Path) \
    TEST(Suite, Name) { qmtest::ExpectScriptPasses(Path); }
