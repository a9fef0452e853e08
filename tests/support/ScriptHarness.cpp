/*
 * Runs test scripts in a real script environment and collects the checks they make. The prelude
 * defines global helpers that forward to the native type "qmtest.Harness", whose lambdas append to
 * checks_, inject input or move the clock. RunModule loads a script through FolderScriptLoader,
 * and ExpectScriptPasses turns the collected checks into test results. The clock, tick runner,
 * input and player are shared by the process, so one harness should live at a time.
 */
#include "ScriptHarness.h"

#include <map>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/ui/UIGraphic.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "kernel/tick/TickRunner.h"

namespace qmtest {

namespace {

// An empty type that only gives the harness's static methods a type to be bound to.
struct HarnessHooks : engine::Object {};

// The helpers convert arguments before the native call, so a script may pass any value as a name
// or condition, and a missing pointer id becomes 0. A thrown value need not be an Error: without a
// message, the value itself is turned into text.
const char* const kPrelude = R"JS(
(function () {
  const H = require('native').qmtest.Harness;
  globalThis.check = (name, ok, detail) => H.Check(String(name), !!ok, detail === undefined ? '' : String(detail));
  globalThis.test = (name, fn) => {
    try { fn(); H.Check(String(name), true, ''); }
    catch (e) { H.Check(String(name), false, String(e && e.message !== undefined ? e.message : e) + (e && e.stack ? '\n' + e.stack : '')); }
  };
  globalThis.expectThrows = (name, fn, part) => {
    try { fn(); H.Check(String(name), false, 'no error'); }
    catch (e) {
      const m = String(e && e.message !== undefined ? e.message : e);
      H.Check(String(name), part === undefined || m.indexOf(part) >= 0, 'error was: ' + m);
    }
  };
  globalThis.frameAt = (s) => H.FrameAt(s);
  globalThis.advance = (ms) => H.Advance(ms);
  globalThis.setTimeScale = (s) => H.SetTimeScale(s);
  globalThis.press = (x, y, id) => H.Press(x, y, id === undefined ? 0 : id);
  globalThis.move = (x, y, id) => H.Move(x, y, id === undefined ? 0 : id);
  globalThis.release = (id) => H.Release(id === undefined ? 0 : id);
  globalThis.scroll = (dy) => H.Scroll(dy);
  globalThis.key = (name, state) => H.Key(String(name), state === true || state === 'down');
  globalThis.axis = (name, v) => H.Axis(String(name), v);
  globalThis.meshOf = (graphic) => H.MeshOf(graphic);
})();
)JS";

}  // namespace

std::string DefaultScriptRoot() { return std::string(QM_SOURCE_DIR) + "/tests/scripts"; }

std::optional<std::filesystem::path> FolderScriptLoader::Resolve(const std::string& filepath) const {
    if (!engine::files::IsSafeRelativePath(filepath)) return std::nullopt;
    return root_ / filepath;
}

bool FolderScriptLoader::FileExists(const std::string& filepath) {
    auto p = Resolve(filepath);
    return p && std::filesystem::is_regular_file(*p);
}

std::optional<std::string> FolderScriptLoader::ReadFile(const std::string& filepath, std::string& debugpath) {
    // Logged before the path is resolved, so refused and missing files appear in reads too.
    reads.push_back(filepath);
    auto p = Resolve(filepath);
    if (!p || !std::filesystem::is_regular_file(*p)) return std::nullopt;
    debugpath = p->string();
    return engine::files::ReadText(p->string());
}

ScriptHarness::ScriptHarness(std::string scriptRoot, engine::ScriptEnv::Registrar registrar)
    : loader_(std::make_shared<FolderScriptLoader>(std::move(scriptRoot))) {
    TickRunner::GetInstance()->Init();
    // Starts from the clock's present time, so the first Advance goes on from there and not from
    // 0.
    scaledMs_ = engine::GameClock().Time() * 1000.0;
    if (!registrar) registrar = &StaticBindings::AutoStaticCodeRegister::Register;
    auto withHooks = [this, registrar](engine::ScriptEnv& env) {
        registrar(env);
        // The type is built by a callback. Its lambdas hold this, so the harness must outlive the
        // environment.
        env.AddLazyBindingLoader(engine::TypeOf<HarnessHooks>("qmtest.Harness"), [this] {
            return engine::BindingBuilder<HarnessHooks>()
                .StaticMethod("Check", [this](std::string name, bool ok, std::string detail) {
                    checks_.push_back({std::move(name), ok, std::move(detail)});
                })
                .StaticMethod("FrameAt", [this](double s) { FrameAt(s); })
                .StaticMethod("Advance", [this](double ms) { Advance(ms); })
                .StaticMethod("SetTimeScale", [](float s) { engine::GameClock().SetTimeScale(s); })
                .StaticMethod("Press", [](float x, float y, int32_t id) { engine::Input::Get().Press({x, y}, id); })
                .StaticMethod("Move", [](float x, float y, int32_t id) { engine::Input::Get().Move({x, y}, id); })
                .StaticMethod("Release", [](int32_t id) { engine::Input::Get().Release(id); })
                .StaticMethod("Scroll", [](float dy) { engine::Input::Get().Scroll(dy); })
                .StaticMethod("Key", [](std::string name, bool down) { engine::Input::Get().SetKey(std::move(name), down); })
                .StaticMethod("Axis", [](std::string name, float v) { engine::Input::Get().SetAxis(std::move(name), v); })
                .StaticMethod("MeshOf", [](std::shared_ptr<engine::UIGraphic> g) {
                    if (!engine::IsAlive(g)) throw engine::NullReferenceException();
                    std::vector<std::map<std::string, float>> out;
                    for (const auto& v : g->mesh().vertices())
                        out.push_back({{"x", v.position.x}, {"y", v.position.y}, {"u", v.uv0.x}, {"v", v.uv0.y}});
                    return out;
                })
                .Build();
        });
    };
    env_ = std::make_unique<engine::ScriptEnv>(loader_, -1, withHooks);
    env_->RunScript(kPrelude, "harness:prelude");
}

ScriptHarness::~ScriptHarness() {
    // checks_ is declared after env_ and would be destroyed before it. Ending the environment here
    // keeps everything the bindings use alive until it is gone.
    env_.reset();
    // The time scale belongs to the shared clock, so a script's setTimeScale would otherwise carry
    // over into the next test.
    engine::GameClock().SetTimeScale(1);
}

void ScriptHarness::Run(std::string_view code, std::string_view chunk) { env_->RunScript(code, chunk); }

std::string ScriptHarness::Eval(std::string_view expression) {
    // Takes an expression, not statements: "1 + 2" becomes String(1 + 2) and returns "3".
    std::string code = "String(";
    code += expression;
    code += ")";
    engine::ScriptValueRef v = env_->Evaluate(code, "eval");
    return engine::jsc::ToUtf8(env_->Context(), v.Value());
}

// The path is pasted into a quoted script string, so it must hold no single quote or backslash.
void ScriptHarness::RunModule(const std::string& path) { Run("require('" + path + "')", "chunk"); }

// The player is not stepped here, so injected input waits for the next Advance. The clock is set
// before the tick list runs, so ticks see the new time.
void ScriptHarness::FrameAt(double seconds) {
    scaledMs_ = seconds * 1000.0;
    engine::GameClock().SetTime(static_cast<float>(seconds));
    TickRunner::GetInstance()->Update();
    TickRunner::GetInstance()->LateUpdate();
    env_->RunFrame();
}

// The player gets the unscaled step and the game clock the scaled one: from 1000 ms at scale 0.5,
// Advance(40) steps the player by 0.04 s and sets game time to 1.02 s.
void ScriptHarness::Advance(double ms) {
    // One frame of the frame driver, so injected input and the engine's hooks take effect.
    engine::Player::Get().Step(static_cast<float>(ms / 1000.0));
    // Kept in double so that steps of 40 ms land on exact game times.
    FrameAt((scaledMs_ + ms * engine::GameClock().TimeScale()) / 1000.0);
}

void ExpectScriptPasses(const std::string& path) { ExpectScriptPasses(path, {}); }

void ExpectScriptPasses(const std::string& path, const engine::ScriptEnv::Registrar& registrar) {
    ScriptHarness h(DefaultScriptRoot(), registrar);
    // A script error is caught here so that the checks made before it are still reported below.
    try {
        h.RunModule(path);
    } catch (const engine::ScriptException& e) {
        ADD_FAILURE() << path << ": script error: " << e.Message() << "\n" << e.ScriptStack();
    }
    // A script that made no check proves nothing, so it counts as a failure.
    EXPECT_FALSE(h.Checks().empty()) << path << " made no checks";
    for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << path << ": " << c.name << ": " << c.detail;
}

}  // namespace qmtest
