/*
 * Runs the resource loaders against packed bundles, a package archive and a local HTTP server, and
 * checks when they report and what is left afterwards. An asynchronous loader joins the tick list
 * in Load and reports from a later pass, so tests call Load, then Frame or RunUntil, then look at
 * the result. Content has to be taken inside the completion handler, because a loader that
 * disposes itself drops it right after. The last tests cover the lookup of script modules, which
 * goes through a replaceable text source and also yields a path for the debugger.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "kernel/state/KernelState.h"
#include "resources/GAllAssetLoader.h"
#include "resources/GAssetBundleFromFileLoader.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GAssetLoader.h"
#include "resources/GEditorLoader.h"
#include "resources/GSceneLoader.h"
#include "resources/GTextLoader.h"
#include "tests/resources/LoaderTestKit.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/PackedFixture.h"

#include "engine/core/Files.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"

namespace {

// Shares one packed fixture among all tests of a suite, while the runtime and the tick list are
// set up anew for each test by the base class.
class AssetLoaders : public loadertest::World {
protected:
    // Runs once per suite. ScriptModules inherits it, so the package is built again for that suite
    // after being dropped at the end of this one.
    static void SetUpTestSuite() { package_ = std::make_unique<qmtest::PackedFixture>("loaders"); }
    static void TearDownTestSuite() { package_.reset(); }
    // Opens a bundle straight from its file, without a loader, so that the asset loaders can be
    // tested apart from the bundle loaders.
    std::shared_ptr<engine::AssetBundle> Bundle(const std::string& name) {
        return engine::AssetBundle::LoadFromFile(package_->bundles() + name + ".ab");
    }
    static std::unique_ptr<qmtest::PackedFixture> package_;
};
std::unique_ptr<qmtest::PackedFixture> AssetLoaders::package_;

// Load only registers the loader; the next tick reports progress and then completion. After the
// handlers have run the loader disposes itself: its content is gone, it has left the tick list and
// its rate reads 0.
TEST_F(AssetLoaders, AsyncAssetCompletesInALaterTickWithItsContent) {
    auto l = std::make_shared<GAssetLoader>();
    l->assetBundle = Bundle("ui");
    l->assetName = "icon";
    loadertest::Reports reports;
    reports.Attach(*l);
    std::shared_ptr<engine::Texture2D> tex;
    // Added with += so that the handlers attached by Reports stay in place. The texture is copied
    // here since GetAsset has nothing to return once Load's run is over.
    l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) { tex = l->GetAsset<engine::Texture2D>(); };
    l->Load();
    EXPECT_TRUE(reports.events.empty()) << "nothing is reported inside Load";
    EXPECT_TRUE(Registered(l));
    Frame();
    EXPECT_EQ(reports.events, (std::vector<std::string>{"progress", "complete"}));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_FALSE(l->GetContent()) << "auto-disposed";
    EXPECT_FALSE(Registered(l));
    EXPECT_EQ(l->GetLoadRate(), 0.0f);
}

// An asset name that the bundle lacks is not an error: the loader completes with empty content, so
// callers have to test for null. In synchronous mode the asset is there when Load returns and the
// tick list is not involved.
TEST_F(AssetLoaders, MissingAssetCompletesEmptyAndSyncModeNeverRegisters) {
    auto l = std::make_shared<GAssetLoader>();
    l->assetBundle = Bundle("ui");
    l->assetName = "absent";
    bool completed = false;
    // Starts as a real object, so that the null expected below must have come from the handler.
    std::shared_ptr<engine::Object> content = std::make_shared<engine::Object>();
    l->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) {
        completed = true;
        content = l->GetContent();
    };
    l->Load();
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(content);

    auto sync = std::make_shared<GAssetLoader>();
    sync->isAsync = false;
    sync->assetBundle = Bundle("common");
    sync->assetName = "settings";
    sync->Load();
    EXPECT_FALSE(Registered(sync));
    ASSERT_TRUE(sync->GetAsset<engine::TextAsset>());
    // The typed getter checks the type of the asset: a text asset asked for as a texture gives
    // null.
    EXPECT_FALSE(sync->GetAsset<engine::Texture2D>());
    sync->Dispose();
}

// Three kinds of loader are stopped before a frame has passed. Dispose must take each of them off
// the tick list, or a later pass would still tick a loader whose inputs are gone.
TEST_F(AssetLoaders, DisposeWhileLoadingLeavesTheTickList) {
    auto asset = std::make_shared<GAssetLoader>();
    asset->assetBundle = Bundle("ui");
    asset->assetName = "icon";
    asset->Load();
    auto all = std::make_shared<GAllAssetLoader>();
    all->assetBundle = Bundle("common");
    all->Load();
    auto file = std::make_shared<GAssetBundleFromFileLoader>();
    file->SetUrl(package_->bundles() + "ui.ab");
    file->SetIsAsync(true);
    file->Load();
    for (std::shared_ptr<GBaseLoader> l : {std::shared_ptr<GBaseLoader>(asset), std::shared_ptr<GBaseLoader>(all), std::shared_ptr<GBaseLoader>(file)}) {
        EXPECT_TRUE(Registered(l));
        l->Dispose();
        EXPECT_FALSE(Registered(l));
        EXPECT_FALSE(l->GetIsLoading());
    }
}

// The result of a whole-bundle load is kept apart from the single content, which stays null. The
// typed list is all or nothing: one asset of another type makes the whole request answer null
// instead of a shorter list.
TEST_F(AssetLoaders, AllAssetsComeFromGetAllAssetsOnly) {
    auto l = std::make_shared<GAllAssetLoader>();
    l->assetBundle = Bundle("ui");
    size_t count = 0;
    l->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) {
        EXPECT_FALSE(l->GetContent());
        count = l->GetAllAssets<engine::Object>()->size();
        EXPECT_FALSE(l->GetAllAssets<engine::Texture2D>()) << "not every asset is a texture";
    };
    l->Load();
    Frame();
    // count starts at 0, so this also shows that the handler ran.
    EXPECT_EQ(count, 5u);
}

// Without SetIsAsync the file is opened inside Load, and completion is reported before Load
// returns; handlers must therefore be attached first. With SetIsAsync the same loader waits for a
// tick.
TEST_F(AssetLoaders, BundleFileLoaderSyncCompletesInsideLoadAsyncOnATick) {
    auto sync = std::make_shared<GAssetBundleFromFileLoader>();
    sync->SetUrl(package_->bundles() + "scripts.ab");
    // Keeps the loader from disposing itself, so that its bundle can still be read after
    // completion.
    sync->SetAutoDispose(false);
    bool completed = false;
    sync->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { completed = true; };
    sync->Load();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(sync->GetAssetBundle());
    EXPECT_FALSE(sync->GetContent());
    EXPECT_EQ(sync->GetProgress(), 0.0f);

    auto missing = std::make_shared<GAssetBundleFromFileLoader>();
    missing->SetUrl(package_->bundles() + "absent.ab");
    // Starts with a valid bundle, so the null below proves that the handler ran: a missing file is
    // reported as a completion without a bundle, not left unreported.
    std::shared_ptr<engine::AssetBundle> got = Bundle("ui");
    missing->OnLoadComplete = [&](std::shared_ptr<GBaseLoader> l) { got = l->GetAssetBundle(); };
    missing->Load();
    EXPECT_FALSE(got);
    EXPECT_EQ(missing->GetLoadTime(), 0.0f);

    auto async = std::make_shared<GAssetBundleFromFileLoader>();
    // Addresses the bundle inside the package archive, where the synchronous cases above use plain
    // paths.
    async->SetUrl(package_->JarUrl("AssetBundles/Android/ui.ab"));
    async->SetIsAsync(true);
    async->SetName("ui");
    std::shared_ptr<engine::AssetBundle> bundle;
    async->OnLoadComplete = [&](std::shared_ptr<GBaseLoader> l) {
        EXPECT_EQ(l->GetName(), "ui");
        bundle = l->GetAssetBundle();
    };
    async->Load();
    EXPECT_FALSE(bundle);
    Frame();
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("main"));
}

// An entry of the archive is read like a download, so the test waits with RunUntil instead of
// counting frames. The text arrives unchanged, with its final line break, and a missing entry ends
// in OnLoadError, unlike the missing bundle file above.
TEST_F(AssetLoaders, PackageArchiveReadsThroughJarUrls) {
    auto version = std::make_shared<GTextLoader>();
    std::optional<std::string> text;
    version->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { text = version->GetText(); };
    version->SetUrl(package_->JarUrl("AssetBundles/Android/buildversion.txt"));
    version->Load();
    ASSERT_TRUE(RunUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "1.0.2.3\n");

    auto config = std::make_shared<GTextLoader>();
    bool failed = false;
    config->OnLoadError = [&](std::shared_ptr<GBaseLoader>) { failed = true; };
    config->SetUrl(package_->JarUrl("no_such_file.json"));
    config->Load();
    ASSERT_TRUE(RunUntil([&] { return failed; }));
}

// The same body is loaded twice, with and without keeping the downloaded bytes. Both runs give a
// usable bundle; the raw bytes are available in the handler only if they were asked for.
TEST_F(AssetLoaders, WebBundleLoaderOpensTheBodyAndCanKeepItsBytes) {
    qmtest::HttpTestServer server;
    auto bytes = engine::files::ReadBytes(package_->bundles() + "common.ab");
    server.Route("/common.ab", qmtest::Response::Status(200, std::string(bytes.begin(), bytes.end())));
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        auto l = std::make_shared<GAssetBundleLoader>();
        l->SetKeepDownloadedBytes(keep);
        std::shared_ptr<engine::AssetBundle> bundle;
        size_t kept = 0;
        l->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) {
            bundle = l->GetAssetBundle();
            kept = l->GetContentBytes() ? l->GetContentBytes()->size() : 0;
        };
        l->SetUrl(server.Url("/common.ab"));
        l->Load();
        // Waits for the end of loading rather than for the bundle, so a failed download ends the
        // wait too and then shows up in the next assertion.
        ASSERT_TRUE(RunUntil([&] { return !l->GetIsLoading(); }));
        ASSERT_TRUE(bundle);
        EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("settings"));
        EXPECT_EQ(kept, keep ? bytes.size() : 0u);
        // The loader has let go of the bundle, but the copy taken in the handler stays valid.
        EXPECT_FALSE(l->GetAssetBundle());
    }
}

// Two clocks work together here: Player Step carries out the scene operation, and Frame lets the
// loader see that it is done. A Frame without a Step before it therefore reports nothing.
TEST_F(AssetLoaders, SceneLoaderCompletesOnTheOperationsDoneFlag) {
    engine::Player::Get().Reset();  // a fresh process: its tick list is not yet set up
    TickRunner::GetInstance()->Init();
    engine::SceneManager::RegisterScene("Battle", {});
    auto ui = Bundle("ui");  // carries the scene "Lobby"
    EXPECT_EQ(ui->GetAllScenePaths(), (std::vector<std::string>{"UI/Lobby.scene"}));
    auto lobby = std::make_shared<GSceneLoader>();
    lobby->SetSceneName("Lobby");
    lobby->Load();
    engine::Player::Get().Step(0.016f);
    Frame();
    auto scene = engine::SceneManager::GetSceneByName("Lobby");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->rootCount(), 2);

    auto l = std::make_shared<GSceneLoader>();
    loadertest::Reports reports;
    reports.Attach(*l);
    l->SetSceneName("Battle");
    l->SetLoadSceneMode(1);
    // Taken before Load, so that the difference counts this loader's registration and no other
    // entry.
    const size_t entries = TickRunner::GetInstance()->TickerEntryCount();
    l->Load();
    l->Load();  // a second Load keeps only the newer operation, one registration
    EXPECT_EQ(TickRunner::GetInstance()->TickerEntryCount(), entries + 1);
    Frame();
    EXPECT_TRUE(reports.events.empty()) << "the scene loads in the next frame";
    engine::Player::Get().Step(0.016f);
    Frame();
    EXPECT_EQ(reports.Count("complete"), 1u);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Battle"));
    EXPECT_EQ(l->GetSceneName(), "") << "auto-disposed";
    // Disposing clears the scene name but leaves the load mode as it was set, so a loader used
    // again keeps its mode.
    EXPECT_EQ(l->GetLoadSceneMode(), 1);

    // For a scene that is neither registered nor in a bundle there is no operation to wait for,
    // and the loader stays off the tick list.
    auto unknown = std::make_shared<GSceneLoader>();
    unknown->SetSceneName("Nowhere");
    unknown->Load();
    EXPECT_FALSE(Registered(unknown));
    // Registered scenes and the player are shared by the whole process, so they are cleared for
    // the tests that follow.
    engine::SceneManager::ClearRegisteredScenes();
    engine::Player::Get().Reset();
}

// Adds a source for script texts and a fixed data path, so that both the bundle path and the debug
// path of a module can be compared exactly.
class ScriptModules : public AssetLoaders {
protected:
    // The base SetUp goes first because it resets the runtime; the data path is set on the fresh
    // state.
    void SetUp() override {
        AssetLoaders::SetUp();
        engine::App().dataPath = "D:/game/Assets";
        // Stands in for the resource manager: "Scripts/..." out of the scripts bundle.
        scripts_ = Bundle("scripts");
        // Each path is noted before the lookup, so requests that find nothing are recorded as
        // well.
        GAssetBundleLoader::SetTextAssetSource([this](const std::string& path) -> std::shared_ptr<engine::TextAsset> {
            asked_.push_back(path);
            return scripts_->LoadAsset<engine::TextAsset>(path);
        });
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    std::shared_ptr<engine::AssetBundle> scripts_;
    std::vector<std::string> asked_;
};

// A module name gets the prefix "Scripts/" for the lookup. The debug path starts from the parent
// of the data path: "D:/game/Assets" leads to "D:\game", then "TsProj\jsOutPut" and the module
// name, with all slashes turned into backslashes, also the one in "util/Strings.js".
TEST_F(ScriptModules, ReadFileAnswersModulesOfAPackedBundle) {
    GAssetBundleLoader loader;
    EXPECT_TRUE(loader.FileExists(""));
    std::string debugpath;
    auto text = loader.ReadFile("GameMain.js", debugpath);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("require('util/Strings')"), std::string::npos);
    EXPECT_EQ(debugpath, "D:\\game\\TsProj\\jsOutPut\\GameMain.js");
    EXPECT_EQ(asked_, (std::vector<std::string>{"Scripts/GameMain.js"}));
    ASSERT_TRUE(loader.ReadFile("util/Strings.js", debugpath));
    EXPECT_EQ(debugpath, "D:\\game\\TsProj\\jsOutPut\\util\\Strings.js");
}

// A miss is logged and answered with no text instead of an exception. The debug path is filled in
// even so, which means that it cannot serve as a sign that the module was found.
TEST_F(ScriptModules, MissingModuleLogsItsPathAndAnswersNone) {
    KernelState::isDebugEnvironment = true;
    engine::LogCapture logs;
    GAssetBundleLoader loader;
    std::string debugpath;
    EXPECT_FALSE(loader.ReadFile("absent.js", debugpath));
    EXPECT_EQ(logs.Messages(engine::LogLevel::Info), (std::vector<std::string>{"Scripts/absent.js"}));
    EXPECT_EQ(logs.Messages(engine::LogLevel::Error), (std::vector<std::string>{"not find =>Scripts/absent.js"}));
    EXPECT_EQ(debugpath, "D:\\game\\TsProj\\jsOutPut\\absent.js");

    // The editor loader builds its path differently: it stays below the data path, in "Res", and
    // keeps forward slashes.
    GEditorLoader editor;
    EXPECT_FALSE(editor.ReadFile("GameMain.js", debugpath));
    EXPECT_EQ(debugpath, "D:/game/Assets/Res/GameMain.js");
}

}  // namespace
