// Headless launches of the demo package from the boot object to the scripts, counted in frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "BootScene.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/java/HostApplication.h"
#include "engine/scene/BuiltinResources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITextLabel.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/state/KernelState.h"
#include "resources/GTextLoader.h"
#include "tests/support/HttpTestServer.h"
#include "update/BootstrapPanel.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The built demo package, its archive and the demo server folder are read from here; tests that
// change any of them work on a copy.
const fs::path kBuild = QM_BINARY_DIR;

// Launches the demo in-process with a private copy of the package and a data folder below root_. A
// test adjusts the members and the server address, calls Boot, steps frames with RunUntil and then
// judges by the log, the files and KernelState. Boot can be called again in one test for a second
// launch over the same data.
class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp and the test body is not run, but TearDown still is.
        if (!fs::exists(kBuild / "demo-package")) GTEST_SKIP() << "the demo package is not built";
        Player::Get().Reset();
        // Process id and test name together keep parallel runs and neighbouring tests apart.
        root_ = fs::temp_directory_path() / ("qm_launch_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        package_ = root_ / "package";
        // Copied because SetCdn writes app_config.json into the package.
        fs::copy(kBuild / "demo-package", package_, fs::copy_options::recursive);
        SetCdn("file://" + (kBuild / "demo-cdn").string() + "/");
        java::RegisterHostApplication({0, 0, false});
    }
    void TearDown() override {
        // End as the application does, so the script environment goes with its host.
        Player::Get().Quit();
        Player::Get().Reset();
        fs::remove_all(root_);
    }
    // Rewrites the package's configuration with one base address for both the release and the
    // debug list. The address goes into the JSON unescaped, so it must hold no quotes or
    // backslashes. The tests call it before Boot.
    void SetCdn(const std::string& base, bool enabled = true) {
        files::WriteText((package_ / "app_config.json").string(),
                         std::string("{\"hot_update_enabled\": ") + (enabled ? "true" : "false") + ", \"bundle_hash\": \"md5\", " +
                             "\"hot_update_cdn_release\": [\"" + base + "\"], \"hot_update_cdn_debug\": [\"" + base + "\"]}");
    }
    // A fresh boot scene over the package and the data folder, as a new launch of the app.
    void Boot(RuntimePlatform platform = RuntimePlatform::Android, runner::PanelFlags panel = {}) {
        // The previous launch ends as the application does: quit hooks, then everything destroyed.
        if (App().quitRequested) Player::Get().Quit();
        // App() is filled in after the reset, and the scene is built last so that its components
        // start with these paths and flags in place.
        Player::Get().Reset();
        auto& app = App();
        app.platform = platform;
        app.streamingAssetsPath = streamingAssets_.empty() ? package_.string() : streamingAssets_;
        // The same folder for each Boot within a test, so a second launch finds what the first one
        // extracted and downloaded.
        app.persistentDataPath = (root_ / "data").string();
        app.dataPath = (root_ / "appdata").string();
        app.version = "1.0";
        app.internetReachability = offline_ ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
        runner::BootSceneSetup setup;
        setup.panel = panel;
        runner::BuildBootScene(Player::Get(), setup);
    }
    // Steps frames until `done` holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Player::Get().Step(1.0f / 60);
            // Game time is simulated but work outside the frame loop takes real time; a 1 ms sleep
            // on every eighth frame lets it get on.
            if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Logged(const std::string& text) const { return log_.Contains(text); }
    // The application keeps its files in the quillmoor folder below the persistent data path.
    std::string DataFile(const std::string& name) const { return (root_ / "data" / "quillmoor" / name).string(); }

    fs::path root_, package_;
    std::string streamingAssets_;
    bool offline_ = false;
    // Collects from the fixture's construction on. A test with several launches has to clear it in
    // between, or lines of an earlier launch would satisfy the later checks.
    LogCapture log_;
};

}  // namespace

TEST_F(Launch, FirstLaunchExtractsDownloadsAndRunsTheScripts) {
    Boot();
    // The demo asks to quit when its scripts are through, which marks a complete launch in most of
    // these tests.
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; })) << "the demo did not finish";
    EXPECT_TRUE(Logged("Diff Files Count:2"));
    EXPECT_TRUE(Logged("JsEnv do jscode!"));
    EXPECT_TRUE(Logged("[demo] text asset: Welcome to Quillmoor (updated from the content-delivery server)."));
    EXPECT_TRUE(Logged("[demo] bound scene object \"DemoActor\" received Start"));
    EXPECT_EQ(KernelState::streamingBuildVersion, "1.0.0.1");
    EXPECT_EQ(KernelState::runtimeBuildVersion, "1.0.0.2");
    EXPECT_EQ(KernelState::onlineBuildVersion, "1.0.0.2");
    EXPECT_EQ(KernelState::height, 88);
    EXPECT_TRUE(files::FileExists(DataFile("config.ab")));
    EXPECT_NE(files::ReadText(DataFile("bundleFiles.txt")).find("config.ab|config.ab|"), std::string::npos);
    EXPECT_EQ(SceneObject::Find("UIRoot/BootstrapPanel"), nullptr) << "the panel closes once the scripts fill its bar";
}

TEST_F(Launch, SecondLaunchFindsTheDataFolderCurrent) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    // Kept to show that a launch with nothing to download leaves the catalogue text exactly as it
    // was.
    auto catalogue = files::ReadText(DataFile("bundleFiles.txt"));
    log_.Clear();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_TRUE(Logged("None new buildversion : 1.0.0.2"));
    EXPECT_TRUE(Logged("Diff Files Count:0"));
    EXPECT_EQ(files::ReadText(DataFile("bundleFiles.txt")), catalogue);
    EXPECT_EQ(KernelState::persistentBuildVersion, "1.0.0.2");
}

TEST_F(Launch, AnUpdateThatFailsKeepsReportingTheOldBuild) {
    // The server lists a changed bundle it cannot deliver: the update stays off, whole.
    const fs::path cdn = root_ / "cdn";
    fs::copy(kBuild / "demo-cdn", cdn, fs::copy_options::recursive);
    // The catalogue still lists config.ab; it is removed for both kinds, so the download fails
    // whichever one the launch asks for.
    for (const char* kind : {"release", "debug"}) fs::remove(cdn / "Android" / kind / "1.0" / "config.ab");
    SetCdn("file://" + cdn.string() + "/");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_TRUE(Logged("[demo] text asset: Welcome to Quillmoor (as packaged)."));
    EXPECT_EQ(KernelState::onlineBuildVersion, "1.0.0.2");
    EXPECT_EQ(KernelState::runtimeBuildVersion, "1.0.0.1");
    EXPECT_EQ(files::ReadText(DataFile("buildversion.txt")).find("1.0.0.2"), std::string::npos);
}

TEST_F(Launch, OfflineLaunchEntersWithThePackagedBundles) {
    offline_ = true;
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    // The address is not even logged, so the version check was skipped and not merely failed.
    EXPECT_FALSE(Logged("HotUpdateCDN URL:"));
    EXPECT_TRUE(Logged("[demo] text asset: Welcome to Quillmoor (as packaged)."));
    EXPECT_EQ(KernelState::runtimeBuildVersion, "1.0.0.1");
}

TEST_F(Launch, HotUpdateOffSkipsTheServer) {
    // The address leads nowhere, so a launch that did contact the server would end in the retry
    // dialog instead of the game.
    SetCdn("file:///nowhere/", false);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_FALSE(Logged("HotUpdateCDN URL:"));
    EXPECT_TRUE(Logged("enter Game"));
}

TEST_F(Launch, FailedVersionCheckShowsTheRetryDialog) {
    SetCdn("file://" + (root_ / "no-cdn").string() + "/");
    Boot();
    std::shared_ptr<BootstrapPanel> panel;
    // The panel is looked up again on each frame, and its dialog counts once it is active in the
    // hierarchy.
    ASSERT_TRUE(RunUntil([&] {
        panel = FindObjectOfType<BootstrapPanel>();
        return panel && panel->confrim && panel->confrim->activeInHierarchy();
    }));
    EXPECT_TRUE(Logged("cdn 对比失败"));
    // The scripts must wait: at this point the launch is held by the dialog.
    EXPECT_FALSE(Logged("JsEnv do jscode!"));
    // One listener, so that a press starts one retry.
    EXPECT_EQ(panel->confrimOKBtn->onClick->GetListenerCount(), 1);
    // The server comes up; OK retries the check and the launch goes on.
    fs::create_directories(root_ / "no-cdn");
    // The files appear at the very address that failed, so the retry needs no new configuration.
    fs::copy(kBuild / "demo-cdn", root_ / "no-cdn", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    panel->confrimOKBtn->Press();
    EXPECT_TRUE(Logged("Get Buildversion Error"));
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_TRUE(Logged("Diff Files Count:2"));
}

TEST_F(Launch, FailedVersionCheckEntersWhenThePanelAllowsIt) {
    SetCdn("file://" + (root_ / "no-cdn").string() + "/");
    // The same missing server as in the test before, but with both panel flags set the launch goes
    // on to the scripts by itself.
    Boot(RuntimePlatform::Android, {true, true});
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_TRUE(Logged("cdn 对比失败"));
    EXPECT_TRUE(Logged("JsEnv do jscode!"));
}

TEST_F(Launch, AndroidReadsThePackageArchiveThroughJarUrls) {
    if (!fs::exists(kBuild / "demo-package.apk")) GTEST_SKIP();
    // The form Android uses for assets inside an installed package: the archive's address, then !/
    // and the path within it. Boot takes it in place of the package folder.
    streamingAssets_ = "jar:file://" + (kBuild / "demo-package.apk").string() + "!/assets";
    // Offline, so the text asset checked below can have come from nothing but the archive.
    offline_ = true;
    Boot();
    ASSERT_TRUE(RunUntil([&] { return App().quitRequested; }));
    EXPECT_TRUE(Logged("[demo] text asset: Welcome to Quillmoor (as packaged)."));
    EXPECT_TRUE(files::FileExists(DataFile("bundleFiles.txt")));
}

TEST_F(Launch, EditorSkipsTheVersionTexts) {
    Boot(RuntimePlatform::WindowsEditor);
    // The result is dropped because the next line checks the same condition; 600 frames suffice as
    // the test does not wait for the demo to quit.
    RunUntil([&] { return Logged("JsEnv do jscode!"); }, 600);
    EXPECT_TRUE(Logged("JsEnv do jscode!"));
    EXPECT_TRUE(KernelState::streamingBuildVersion.empty());
    EXPECT_TRUE(KernelState::runtimeBuildVersion.empty());
    EXPECT_FALSE(files::FileExists(DataFile("bundleFiles.txt")));
}

TEST_F(Launch, EnvironmentFlagByLanguage) {
    struct Row { SystemLanguage language; bool debug; const char* text; };
    const Row rows[] = {
        {SystemLanguage::ChineseSimplified, true, "当前测试环境"},
        {SystemLanguage::ChineseTraditional, false, "当前正式环境"},
        {SystemLanguage::English, false, "当前正式环境"},
    };
    for (const auto& r : rows) {
        // Cleared for every row, so that a true left by the row before cannot pass for this row's
        // result.
        KernelState::isDebugEnvironment = false;
        log_.Clear();
        Player::Get().Reset();
        App().platform = RuntimePlatform::WindowsEditor;
        App().systemLanguage = r.language;
        // No frame is stepped: the environment is decided as soon as the component is added.
        SceneObject::Create("Boot")->AddComponent<ApplicationKernel>();
        EXPECT_EQ(KernelState::isDebugEnvironment, r.debug);
        EXPECT_TRUE(Logged(r.text));
    }
}

TEST(KernelStatics, OnInitSuccessfulParsesTheHeight) {
    LogCapture log;
    // A starting value other than 88, so the check shows that the call set it.
    KernelState::height = 5;
    ApplicationKernel::OnInitSuccessful(std::string("88"));
    EXPECT_EQ(KernelState::height, 88);
    EXPECT_TRUE(log.Contains("留海高度：88"));
    // The text is logged before it is parsed, so the bad value still reaches the log, while the
    // height keeps its last good value.
    EXPECT_THROW(ApplicationKernel::OnInitSuccessful(std::string("eighty")), FormatException);
    EXPECT_EQ(KernelState::height, 88);
    EXPECT_TRUE(log.Contains("留海高度：eighty"));
}

TEST(KernelStatics, SetProgressBarFinishesThePanel) {
    Player::Get().Reset();
    runner::RegisterBootPanelTemplate({});
    auto tmpl = BuiltinResources::Load<ObjectTemplate>("BootstrapPanel");
    auto panelObject = Instantiate(*tmpl);
    auto panel = panelObject->GetComponent<BootstrapPanel>();
    ApplicationKernel::SetProgressBar(1);
    EXPECT_FLOAT_EQ(panel->currentMaxProgress, 1);
    int frames = 0;
    // Bounded at 100 frames, so a panel that does not finish fails the count below instead of
    // hanging the test.
    while (!panel->GameEntered && frames < 100) {
        Player::Get().Step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 67);
    EXPECT_EQ(panel->progressText->text(), "welcome...");
    // The panel lingers after the game is entered: still there after 16 frames (267 ms), gone
    // after 20 (333 ms).
    for (int i = 0; i < 16; ++i) Player::Get().Step(1.0f / 60);  // 267 ms
    EXPECT_FALSE(panelObject->IsDestroyed());
    for (int i = 0; i < 4; ++i) Player::Get().Step(1.0f / 60);
    EXPECT_TRUE(panelObject->IsDestroyed());
    ApplicationKernel::SetProgressBar(0.5f);  // no panel: nothing happens
}

// The version text is served properly and the catalogue then either runs on without end or goes
// silent. Both must end in the retry dialog, the first through the text size limit and the second
// through the stall timeout.
TEST_F(Launch, AServerCatalogueThatNeverEndsOrFallsSilentShowsTheRetryDialog) {
    // Both limits belong to the process, not to the test, so the old values are saved here and put
    // back at the end.
    const int savedStall = http::HttpClient::Get().stallTimeout();
    const uint64_t savedText = GTextLoader::GetMaxTextBytes();
    http::HttpClient::Get().SetStallTimeout(1);
    // A limit of 1 MiB, which the endless response reaches after 16 pieces of 64 KiB.
    GTextLoader::SetMaxTextBytes(1 << 20);
    const std::string release = "/cdn/Android/release/1.0/";
    const struct {
        const char* what;
        qmtest::Response catalogue;
    } cases[] = {
        {"endless", qmtest::Response::Endless(std::string(64 << 10, 'x'))},
        {"silent", qmtest::Response::Stall()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, gone at the end of the loop body, so request counts start
        // from zero.
        qmtest::HttpTestServer server;
        server.Route(release + "buildversion.txt",
                     qmtest::Response::Status(200, files::ReadText((kBuild / "demo-cdn" / "Android/release/1.0/buildversion.txt").string())));
        server.Route(release + "bundleFiles.txt", c.catalogue);
        SetCdn(server.Url("/cdn/"));
        log_.Clear();
        Boot();
        std::shared_ptr<BootstrapPanel> panel;
        // EXPECT and not ASSERT, because an early return would skip the lines that restore the two
        // limits. The limit of 100000 frames brings at least 12.5 seconds of sleep, enough for a
        // stall to be noticed; the default 6000 would guarantee just 0.75.
        EXPECT_TRUE(RunUntil(
            [&] {
                panel = FindObjectOfType<BootstrapPanel>();
                return panel && panel->confrim && panel->confrim->activeInHierarchy();
            },
            100000))
            << "start-up waits for ever";
        // A request for the catalogue shows that the launch got past the version text, so the
        // failure logged below is the catalogue's.
        EXPECT_GE(server.RequestCount(release + "bundleFiles.txt"), 1u) << "the version check passed";
        EXPECT_TRUE(Logged("cdn 对比失败"));
        EXPECT_FALSE(Logged("JsEnv do jscode!"));
    }
    http::HttpClient::Get().SetStallTimeout(savedStall);
    GTextLoader::SetMaxTextBytes(savedText);
}
