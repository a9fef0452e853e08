// Every class of every binding table, driven from a script with wrong use: constructors and
// members with a table of bad argument patterns, on fresh instances, components on scene
// objects, destroyed and disposed ones, then frames so the hooks of half-set-up objects run.
// Each failure must reach the script as an error and leave the environment usable; a crash, a
// sanitizer report or a hang names the case it happened in.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Player.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/ApplicationTs.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "kernel/tick/TickRunner.h"
#include "tests/support/PointerCanvas.h"
#include "tests/support/ScriptHarness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;

// The case running now, kept where a signal handler may read it.
char g_case[512] = "";
std::atomic<unsigned> g_entered{0};

void Enter(const std::string& label) {
    const size_t n = std::min(label.size(), sizeof g_case - 1);
    std::memcpy(g_case, label.data(), n);
    g_case[n] = '\0';
    g_entered.fetch_add(1, std::memory_order_relaxed);
}

void SayCase(const char* what) {
    auto put = [](const char* s) { (void)!::write(STDERR_FILENO, s, std::strlen(s)); };
    put(what);
    put(g_case);
    put("\n");
}

// Installed before the first script context exists, so the engine's own handlers chain to it;
// the signal is raised again with its default action, which ends the process once the handlers
// return.
void OnFatalSignal(int sig) {
    SayCase("binding sweep: fatal signal in case ");
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Once per process: a second time would replace the handlers the engine installed since.
void NameTheCaseOnCrash() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_handler = &OnFatalSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &sa, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { SayCase("binding sweep: sanitizer report in case "); });
#endif
}

// Ends the process, naming the case, when no case starts for this long.
class HangWatch {
public:
    explicit HangWatch(std::chrono::seconds limit) : thread_([this, limit] { Watch(limit); }) {}
    ~HangWatch() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        unsigned seen = g_entered.load();
        auto since = std::chrono::steady_clock::now();
        while (!wake_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stop_; })) {
            const unsigned now = g_entered.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > limit) {
                SayCase("binding sweep: hang in case ");
                std::abort();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

struct SweepHooks : engine::Object {};

// Every class the tables bind, as a script array literal.
std::string TableClassList() {
    std::string list = "[";
    for (const auto& table : StaticBindings::AutoStaticCodeRegister::Tables())
        for (const auto& entry : table.entries) list += (list.size() > 1 ? ",'" : "'") + std::string(entry.fullName) + "'";
    return list + "]";
}

void RegisterWithSweepHooks(engine::ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(engine::TypeOf<SweepHooks>("qmtest.Sweep"), [&env] {
        return engine::BindingBuilder<SweepHooks>()
            .StaticMethod("Enter", [](std::string label) { Enter(label); })
            .StaticMethod("Collect", [&env] { env.CollectGarbage(); })
            // A real sprite over its own texture: scripts have no way to make one without assets.
            .StaticMethod("Sprite", [] {
                return engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
            })
            .StaticMethod("Transfers", [] { return static_cast<int32_t>(engine::http::HttpClient::Get().activeCount()); })
            .Build();
    });
}

// A temporary folder that every path of the application and the working directory point into.
// Each holds files under the name the sweep passes as text and the names of the catalogues and
// settings the managers read, with bytes no reader expects.
class SweepFolder {
public:
    SweepFolder() : dir_(fs::temp_directory_path() / ("qm_binding_sweep_" + std::to_string(::getpid()))), cwd_(fs::current_path()) {
        fs::remove_all(dir_);
        const char garbage[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff\xff\xff{\"a\":[UnityFS\0\xff\xfe";
        // The roots, and the folders the resource and file managers read bundles and catalogues from.
        for (const char* sub : {".", "data", "package", "app", "data/quillmoor", "package/AssetBundles/Android", "app/StreamingAssets"}) {
            fs::create_directories(dir_ / sub);
            for (const char* name : {"sweep", "sweep.ab", "Android", "bundles_table.txt", "bundleFiles.txt", "buildversion.txt",
                                     "app_config.json", "files.txt"})
                std::ofstream(dir_ / sub / name, std::ios::binary).write(garbage, sizeof garbage);
        }
        saved_ = engine::App();
        engine::App().persistentDataPath = (dir_ / "data").string();
        engine::App().streamingAssetsPath = (dir_ / "package").string();
        engine::App().dataPath = (dir_ / "app").string();
        engine::App().internetReachability = engine::NetworkReachability::NotReachable;
        fs::current_path(dir_);
    }
    std::string Path() const { return dir_.string(); }
    ~SweepFolder() {
        fs::current_path(cwd_);
        engine::App() = saved_;
        fs::remove_all(dir_);
    }

private:
    fs::path dir_, cwd_;
    engine::Application saved_;
};

// The classes are dealt to a few shards by their place in the tables, so that each shard stays
// well within a test's time under the sanitizers and the shards can run side by side.
constexpr int kShards = 4;

class BindingSweep : public ::testing::TestWithParam<int> {};

TEST_P(BindingSweep, EveryClassSurvivesWrongUse) {
    NameTheCaseOnCrash();
    // A transfer a member starts by mistake goes to a closed local port, never to a host.
    ::setenv("ALL_PROXY", "http://127.0.0.1:9", 1);
    ::unsetenv("NO_PROXY");
    ::unsetenv("no_proxy");
    engine::Player::Get().Reset();  // first: it also resets the application's paths
    SweepFolder folder;
    qmtest::MakePointerCanvas();
    HangWatch watch(std::chrono::seconds(30));
    {
        qmtest::ScriptHarness h(qmtest::DefaultScriptRoot(), &RegisterWithSweepHooks);
        h.Run("globalThis.sweepClasses = " + TableClassList() + "; globalThis.sweepShard = [" + std::to_string(GetParam()) + ", " +
                  std::to_string(kShards) + "]; globalThis.sweepFolder = '" + folder.Path() + "';",
              "classes");
        try {
            h.RunModule("sweep/bindings.js");
        } catch (const engine::ScriptException& e) {
            ADD_FAILURE() << "the sweep stopped in case " << g_case << ": " << e.Message() << "\n" << e.ScriptStack();
        }
        EXPECT_FALSE(h.Checks().empty());
        for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
        // Still usable from outside after everything the sweep did.
        EXPECT_EQ(h.Eval("new (require('native').engine.Vector2)(3, 4).x"), "3");
        // Loads the sweep started on worker threads report in the frames after they finish.
        Enter("finishing background work");
        engine::Runtime::Get().background.WaitIdle(std::chrono::seconds(10));
        for (int i = 0; i < 3; ++i) h.Advance(16);
        // Quitting as the runner does: every half-set-up component's quit and destroy hooks.
        Enter("quitting with what the sweep left");
        engine::Player::Get().Quit();
    }
    // What the sweep left registered runs on without the environment its callbacks came from.
    for (int i = 0; i < 3; ++i) {
        Enter("frame " + std::to_string(i) + " after the environment is gone");
        engine::Player::Get().Step(0.016f);
        TickRunner::GetInstance()->Update();
        TickRunner::GetInstance()->LateUpdate();
    }
    Enter("after the sweep");
    // A script host the sweep made and initialised belongs to the kernel; it goes with the test.
    ApplicationTs::_Instance.reset();
    engine::Player::Get().Reset();
    ::unsetenv("ALL_PROXY");
}

INSTANTIATE_TEST_SUITE_P(Shards, BindingSweep, ::testing::Range(0, kShards));

}  // namespace
