/*
 * Runs a script host against small JavaScript modules written to a temporary folder and checks
 * what the scripts print to a captured log. The base fixture builds the folder, the loader and the
 * host but does not initialise it, because a test must write its modules first and then call Init,
 * which loads GameMain. The derived fixture goes one step further: it binds a script object to a
 * native scene object, and its handlers append each call to a script-side list. Tests then raise
 * native events and read that list back through the log. One test stands apart and checks only the
 * layout of the installer's source text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/ScriptText.h"
#include "kernel/ApplicationTs.h"
#include "kernel/GJsComponent.h"
#include "kernel/NativeGlobal.h"
#include "kernel/tick/TickRunner.h"
#include "kernel/TsHelper.h"
#include "tests/support/ScriptHarness.h"

using namespace engine;

namespace {

// A boot object with a script host whose modules come from a temporary folder.
class ScriptHost : public ::testing::Test {
protected:
    // The player and the tick list are shared by the whole process, so both are put in a fresh
    // state before the host is created.
    void SetUp() override {
        Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders. The removal below clears what an earlier run with the same id may have
        // left.
        dir_ = std::filesystem::temp_directory_path() / ("qm_host_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The lambda holds its own copy of the path. The factory is static and stays installed
        // after the test ends, so it must not refer to the fixture's member.
        ApplicationTs::ScriptLoaderFactory() = [d = dir_] { return std::make_shared<qmtest::FolderScriptLoader>(d); };
        boot_ = SceneObject::Create("Boot");
        host_ = boot_->AddComponent<ApplicationTs>();
    }
    void TearDown() override {
        // host_ is null when SetUp stopped early. Some tests have already had the host destroyed,
        // so OnDestroyed must tolerate a second call here.
        if (host_) host_->OnDestroyed();
        Player::Get().Reset();
        std::filesystem::remove_all(dir_);
    }
    // The path may contain folders, as in "ui/Main.js"; they are created before the text is
    // written.
    void Module(const std::string& path, const std::string& text) {
        auto p = dir_ / path;
        std::filesystem::create_directories(p.parent_path());
        files::WriteText(p.string(), text);
    }
    void Step() { Player::Get().Step(0.016f); }

    std::filesystem::path dir_;
    std::shared_ptr<SceneObject> boot_;
    std::shared_ptr<ApplicationTs> host_;
    // Capturing begins when the fixture is constructed, so messages logged during SetUp are in the
    // list as well.
    LogCapture log_;
};

}  // namespace

TEST_F(ScriptHost, InitRequiresTheEntryModule) {
    Module("GameMain.js", "console.log('main ran');");
    host_->Init();
    auto msgs = log_.Messages();
    auto jscode = std::find(msgs.begin(), msgs.end(), "JsEnv do jscode!");
    ASSERT_NE(jscode, msgs.end());
    // The search starts at the "JsEnv do jscode!" message, so it succeeds only if the module's
    // output came after it. A search from the beginning would not check the order.
    EXPECT_NE(std::find(jscode, msgs.end(), "main ran"), msgs.end());
    EXPECT_EQ(ApplicationTs::GetJsEnv(), host_->env());
    EXPECT_EQ(ApplicationTs::_Instance, host_);
}

TEST_F(ScriptHost, EntryModuleErrorIsReportedAndTheEnvironmentKept) {
    Module("GameMain.js", "throw new Error('boom in main');");
    // The script error must end up in the log and not leave Init: an exception escaping here would
    // fail the test before the checks.
    host_->Init();
    EXPECT_TRUE(log_.Contains("boom in main"));
    EXPECT_NE(ApplicationTs::GetJsEnv(), nullptr);
}

TEST_F(ScriptHost, MissingEntryModuleIsReported) {
    // No module was written, so the loader's folder is empty when Init asks for GameMain.
    host_->Init();
    ASSERT_FALSE(log_.Messages(LogLevel::Error).empty());
    EXPECT_NE(ApplicationTs::GetJsEnv(), nullptr);
}

TEST_F(ScriptHost, FrameHooksCallTheScriptDelegates) {
    // The module reads _Instance while it is being loaded, so Init has to publish the host before
    // it requires the entry module. The counters live on globalThis so that the later RunScript
    // call can see them.
    Module("GameMain.js", R"(
        const host = require('native').ApplicationTs._Instance;
        globalThis.counts = {u: 0, l: 0};
        host.updateDelegate = () => counts.u++;
        host.lateUpdateDelegate = () => counts.l++;
    )");
    Step();  // before creation: nothing
    host_->Init();
    Step();
    Step();
    host_->env()->RunScript("console.log('counts ' + counts.u + ' ' + counts.l)", "t");
    EXPECT_TRUE(log_.Contains("counts 2 2"));
}

TEST_F(ScriptHost, InCloudRequiresTheModule) {
    Module("GameMain.js", "");
    Module("ui/Main.js", "console.log('ui main loaded');");
    host_->Init();
    // The module name is given without its extension. A missing module throws to the caller here,
    // whereas a missing entry module in Init is only logged.
    host_->InCloud("ui/Main");
    EXPECT_TRUE(log_.Contains("ui main loaded"));
    EXPECT_THROW(host_->InCloud("ui/Missing"), ScriptException);
}

TEST_F(ScriptHost, DestroyedHostDisposesItsEnvironment) {
    Module("GameMain.js", "");
    host_->Init();
    DestroyImmediate(boot_);
    EXPECT_EQ(ApplicationTs::GetJsEnv(), nullptr);
    // The static instance still refers to the destroyed host. Only the environment is dropped, so
    // callers have to test GetJsEnv and not _Instance.
    EXPECT_EQ(ApplicationTs::_Instance, host_);
    EXPECT_TRUE(host_->IsDestroyed());
}

TEST_F(ScriptHost, SecondInitReplacesTheEnvironmentAndBindingStillWorks) {
    Module("GameMain.js", R"(
        const n = require('native');
        n.GJsComponent.BindJS(n.NativeGlobal.mainPlayer, { Start() { console.log('started'); } });
    )");
    // The module reads mainPlayer as it loads, so the object must be in place before the first
    // Init.
    NativeGlobal::mainPlayer = SceneObject::Create("Player");
    host_->Init();
    host_->Init();
    // The binder function belongs to a script environment, so after the second Init it has to be
    // set again for the new one.
    EXPECT_TRUE(static_cast<bool>(TsHelper::autoByNativeBind));
    Step();
    auto msgs = log_.Messages();
    // The module ran twice and bound the same player twice, yet Start is delivered once, on the
    // step after both bindings.
    EXPECT_EQ(std::count(msgs.begin(), msgs.end(), "started"), 1);
}

TEST(InstallerText, FourteenLinesWithTheirIndents) {
    std::string text = TsHelper::InstallerText();
    // Checked separately because getline does not yield an extra empty line for a final newline,
    // so the line count below would not reveal one.
    EXPECT_NE(text.back(), '\n');
    std::vector<std::string> lines;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l, '\n');) lines.push_back(l);
    const int indents[] = {0, 0, 10, 14, 14, 18, 22, 22, 26, 22, 18, 18, 14, 10};
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_TRUE(lines[0].empty());
    for (size_t i = 1; i < lines.size(); ++i) {
        // A blank line gives npos, which becomes -1 as an int and matches no expected indent, so
        // blank lines fail too.
        auto n = lines[i].find_first_not_of(' ');
        EXPECT_EQ(static_cast<int>(n), indents[i]) << "line " << i + 1;
    }
    EXPECT_EQ(lines[1], "const native_1 = require('native');");
}

// The scene-object bridge, driven from a script that binds an object to a native scene object.
class Bridge : public ScriptHost {
protected:
    // The order matters: the player must be stored in mainPlayer and the module written before
    // Init, since loading the module performs the binding. No frame has run when SetUp ends, so
    // Start has not been called yet.
    void SetUp() override {
        ScriptHost::SetUp();
        player_ = SceneObject::Create("Player");
        NativeGlobal::mainPlayer = player_;
        // Handlers record "typeof c" to show how many arguments arrive: the first two come as null
        // when the caller gave none, while the third is not passed and stays undefined.
        Module("GameMain.js", R"(
            const n = require('native');
            globalThis.seen = [];
            globalThis.bound = {
                Start(a, b, c) { seen.push('Start:' + (this === bound) + ':' + a + ':' + b + ':' + (typeof c)); },
                OnMouseDown(a, b, c) { seen.push('OnMouseDown:' + a + ':' + b + ':' + (typeof c)); },
                AnimatorTrigger(id, b) { seen.push('AnimatorTrigger:' + id + ':' + b); },
                OnDisable() { seen.push('OnDisable'); },
                OnDestroy() { seen.push('OnDestroy'); },
            };
            globalThis.comp = n.GJsComponent.BindJS(n.NativeGlobal.mainPlayer, bound);
        )");
        host_->Init();
    }
    // Has the script print its list and returns the text after "seen=", five characters in.
    // Earlier calls leave their lines in the log, so the loop keeps the last match. It needs a
    // live environment.
    std::string Seen() {
        host_->env()->RunScript("console.log('seen=' + seen.join(','))", "t");
        for (auto& m : log_.Messages())
            if (m.rfind("seen=", 0) == 0) last_ = m.substr(5);
        return last_;
    }
    std::shared_ptr<SceneObject> player_;
    std::string last_;
};

// Calling the binder a second time on a bound component must leave the same dispatcher function in
// place, so the comparison is by identity.
TEST_F(Bridge, InstallerPutsTheDispatcherOnTheObject) {
    host_->env()->RunScript(
        "console.log('dispatcher ' + (typeof bound.AutoBindByNative) + ' ' + (comp.jshandler === bound.AutoBindByNative));"
        "require('native').TsHelper.autoByNativeBind(undefined, comp);"
        "console.log('still ' + (comp.jshandler === bound.AutoBindByNative));",
        "t");
    EXPECT_TRUE(log_.Contains("dispatcher function true"));
    EXPECT_TRUE(log_.Contains("still true"));
}

TEST_F(Bridge, EventsReachTheBoundObject) {
    // Start arrives with the first frame, which is why it heads the list.
    Step();
    player_->GetComponent<GJsComponent>()->OnColliderPressed();
    player_->SendMessage("AnimatorTrigger", int32_t{3});
    EXPECT_EQ(Seen(), "Start:true:null:null:undefined,OnMouseDown:null:null:undefined,AnimatorTrigger:3:null");
    DestroyImmediate(player_);
    // Destroying the player reports OnDisable before OnDestroy. The list is still readable because
    // the environment belongs to the host, not to the player.
    EXPECT_EQ(Seen(), "Start:true:null:null:undefined,OnMouseDown:null:null:undefined,AnimatorTrigger:3:null,OnDisable,OnDestroy");
}

TEST_F(Bridge, NoDisableOrDestroyAfterTheEnvironmentIsGone) {
    auto comp = player_->GetComponent<GJsComponent>();
    host_->OnDestroyed();
    EXPECT_EQ(ApplicationTs::GetJsEnv(), nullptr);
    DestroyImmediate(player_);  // would call into a disposed environment otherwise
    EXPECT_TRUE(comp->IsDestroyed());
}

TEST_F(Bridge, CallJsFunctionArgumentCounts) {
    // Up to two arguments may follow the name. Three, or a name that is not a string, are refused
    // before any handler runs, so the list holds just the first two calls.
    host_->env()->RunScript(
        "comp.CallJsFunction('OnMouseDown');"
        "comp.CallJsFunction('OnMouseDown', 1, 'x');"
        "try { comp.CallJsFunction('a', 1, 2, 3); } catch (e) { console.log('err ' + e.message); }"
        "try { comp.CallJsFunction(5); } catch (e) { console.log('err2 ' + e.message); }",
        "t");
    EXPECT_TRUE(log_.Contains("err invalid arguments to CallJsFunction"));
    EXPECT_TRUE(log_.Contains("err2 invalid arguments to CallJsFunction"));
    EXPECT_EQ(Seen(), "OnMouseDown:null:null:undefined,OnMouseDown:1:x:undefined");
}

TEST_F(Bridge, NativeArrayCopiedElementByElement) {
    // The calls array is not cleared between steps: the refused value 5 must leave it at the two
    // entries from the copy before it.
    host_->env()->RunScript(
        "const T = require('native').TsHelper; let calls = [];"
        "T.NativeArray2TsArray([], (i, v) => calls.push(i));"
        "console.log('empty ' + calls.length);"
        "T.NativeArray2TsArray([7, 'x'], (i, v) => calls.push(i + '=' + v));"
        "console.log('copied ' + calls.join(','));"
        "try { T.NativeArray2TsArray(5, (i, v) => calls.push(i)); } catch (e) { console.log('noarray ' + calls.length); }",
        "t");
    EXPECT_TRUE(log_.Contains("empty 0"));
    EXPECT_TRUE(log_.Contains("copied 0=7,1=x"));
    EXPECT_TRUE(log_.Contains("noarray 2"));
}

TEST_F(Bridge, EveryKindOfArrayIsCopiedAndOtherValuesAreRefused) {
    // Expected text is "index=value:type" for each element. The short 0x0102 comes out as 1 then
    // 2, high byte first, and 250 and 255 show that bytes are read as unsigned.
    struct Case {
        const char* array;
        const char* copied;  // "error" when refused before the setter runs
    } cases[] = {
        {"new Uint8Array([1, 250])", "0=1:number,1=250:number"},
        {"new Float32Array([0.5])", "0=0.5:number"},
        {"(() => { const b = new n.GByteArray(); b.WriteShort(0x0102); b.WriteByte(255); return b.ToArray(); })()",
         "0=1:number,1=2:number,2=255:number"},
        {"new n.engine.ByteArray(0)", ""},
        {"[new n.GByteArray(), null]", "0=[object NativeObject]:object,1=null:object"},
        {"new ArrayBuffer(4)", "error"},
        {"new n.GByteArray()", "error"},
        {"({ length: 2 })", "error"},
        {"'ab'", "error"},
    };
    for (const auto& c : cases) {
        // The function wrapper gives each case its own constants. A throw after the setter has run
        // returns "late error", which matches no expected text, so a partly copied array cannot
        // pass as a refusal.
        std::string code = std::string("(() => { const n = require('native'); const calls = [];") +
                           "try { n.TsHelper.NativeArray2TsArray(" + c.array +
                           ", (i, v) => calls.push(i + '=' + v + ':' + typeof v)); } catch (e) { return calls.length ? 'late error' : 'error'; }"
                           "return calls.join(','); })()";
        engine::ScriptValueRef v = host_->env()->Evaluate(code, "t");
        EXPECT_EQ(engine::jsc::ToUtf8(v.Context(), v.Value()), c.copied) << c.array;
    }
}

TEST_F(Bridge, InstallerRunsAgainAfterAScriptClearsTheBinder) {
    // The binder is cleared before both bindings, so each of them has to install it anew. The
    // press then reaches the new object alone; the handler from SetUp would have added an
    // "OnMouseDown" entry.
    host_->env()->RunScript(
        "{ const n = require('native'); n.TsHelper.autoByNativeBind = null;"
        "  globalThis.again = { OnMouseDown() { seen.push('again'); } };"
        "  n.GJsComponent.BindJS(n.NativeGlobal.mainPlayer, again);"
        "  n.TsHelper.autoByNativeBind = null; n.GJsComponent.BindJS(n.NativeGlobal.mainPlayer, again); }",
        "t");
    player_->GetComponent<GJsComponent>()->OnColliderPressed();
    EXPECT_EQ(Seen(), "again");
}
