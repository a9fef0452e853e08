// Bundle loads: dependencies, the per-frame dispatch, reference counts, failures and Init.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/text/Md5.h"
#include "tests/resources/resmgr_fixture.h"
#include "tests/support/HttpTestServer.h"

namespace resmgr_test {
namespace {

// Drives bundle loads through GResManager and reads the outcome back from loaded entries and
// reference counts. An asynchronous load takes two stages: loaders finish in the tick list's pass
// and leave an entry, then the scene's frame dispatches the callbacks and adds the references. The
// ui bundle depends on base, so several tests follow both counts. The second fixture works on a
// copy of the package whose configuration names a local HTTP server, and its tests follow
// downloaded bytes through checking, loading and storing. Both fixtures fill the catalogue before
// Init.
class Loads : public ResMgrTest {
protected:
    void SetUp() override {
        ResMgrTest::SetUp();
        UsePackageCatalogue();
        manager_->Init();
    }
    std::pair<int32_t, int32_t> UiAndBase() const { return {manager_->ReferenceCountOf("ui"), manager_->ReferenceCountOf("base")}; }
};

TEST_F(Loads, InitReadsTableManifestAndWarmsUpShaders) {
    EXPECT_EQ(manager_->GetAssetBundleNameByAssetPath("UI/hello.txt"), "ui");
    engine::LogCapture log;
    EXPECT_EQ(manager_->GetAssetBundleNameByAssetPath("UI/none.png"), std::nullopt);
    EXPECT_TRUE(log.Contains("通过UI/none.png查找的AssetBundle不存在"));
    // The warm-up's synchronous load keeps its references.
    EXPECT_EQ(manager_->ReferenceCountOf("shaders"), 1);
}

TEST_F(Loads, TwoRequestsShareOneLoaderAndCallBackInOrder) {
    std::vector<int> calls;
    manager_->LoadAssetBundleAsync("ui", [&] { calls.push_back(1); });
    manager_->LoadAssetBundleAsync("ui", [&] { calls.push_back(2); });
    EXPECT_TRUE(manager_->IsLoadingForTest("ui"));
    ASSERT_TRUE(FrameUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(UiAndBase(), std::make_pair(2, 2));
    EXPECT_FALSE(manager_->IsLoadingForTest("ui"));

    // Loaded already: called back inside the call, one more reference on the bundle alone.
    bool again = false;
    manager_->LoadAssetBundleAsync("ui", [&] { again = true; });
    EXPECT_TRUE(again);
    // Both counts go from 2 to 3: a request served from the loaded entry counts the dependency as
    // well.
    EXPECT_EQ(UiAndBase(), std::make_pair(3, 3));
}

TEST_F(Loads, UnloadWhileARequestIsPendingKeepsTheBundle) {
    bool called = false;
    manager_->LoadAssetBundleAsync("ui", [&] { called = true; });
    // The loaders finish in the tick list's pass; the dispatch comes with the scene's frame.
    TickRunner::GetInstance()->Update();
    ASSERT_TRUE(manager_->HasLoadedEntry("ui") && manager_->HasLoadedEntry("base"));
    // The entries are there with a count of 0, as no dispatch has run; this unload takes both to
    // -1, and the pending request keeps them from being released.
    manager_->UnloadAssetBundle("UI/hello.txt");
    EXPECT_TRUE(manager_->HasLoadedEntry("ui"));
    EXPECT_EQ(UiAndBase(), std::make_pair(-1, -1));
    EXPECT_FALSE(called);
    engine::Player::Get().Step(0.016f);
    EXPECT_TRUE(called);
    // The dispatch adds its reference to the -1 left by the unload, which gives 0.
    EXPECT_EQ(UiAndBase(), std::make_pair(0, 0));
}

TEST_F(Loads, ReferenceCountsOfSynchronousLoadsAndUnloads) {
    ASSERT_NE(manager_->LoadTextAsset("UI/hello.txt"), nullptr);
    ASSERT_NE(manager_->LoadTextAsset("UI/hello.txt"), nullptr);
    EXPECT_EQ(UiAndBase(), std::make_pair(2, 2));
    manager_->UnloadAssetBundle("UI/hello.txt");
    EXPECT_EQ(UiAndBase(), std::make_pair(1, 1));
    // base alone: ui cannot be released while its dependency has no entry.
    manager_->UnloadAssetBundle("Common/settings.json");
    EXPECT_FALSE(manager_->HasLoadedEntry("base"));
    // base has no entry now, so this call changes nothing: ui stays at 1 rather than dropping to
    // 0.
    manager_->UnloadAssetBundle("UI/hello.txt");
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 1);
    // An asynchronous request finds ui's entry and requests the missing base anew.
    bool called = false;
    manager_->LoadAssetBundleAsync("ui", [&] { called = true; });
    EXPECT_TRUE(called);
    ASSERT_TRUE(FrameUntil([&] { return manager_->HasLoadedEntry("base"); }));
    Frame();
    // ui went from 1 to 2 inside the call; the base entry is new and holds only this request's
    // reference.
    EXPECT_EQ(UiAndBase(), std::make_pair(2, 1));
    manager_->UnloadAssetBundle("UI/hello.txt");
    // With base present the release works again: ui drops from 2 to 1, and base from 1 to 0, which
    // removes its entry.
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 1);
    EXPECT_FALSE(manager_->HasLoadedEntry("base"));
}

TEST_F(Loads, DependencyNamesLoseOnlyTheirTrailingExtension) {
    ASSERT_NE(manager_->LoadTextAsset("Deep/outer.txt"), nullptr);
    // The name has .ab inside it: cutting every .ab rather than the one at the end would leave xc,
    // and this entry would not exist.
    EXPECT_TRUE(manager_->HasLoadedEntry("x.abc"));
    EXPECT_EQ(manager_->ReferenceCountOf("x.abc"), 1);
}

TEST_F(Loads, ABundleThatDoesNotOpenIsNotRecordedAndLoadsAgainLater) {
    PutRecord("ui.ab|ui_v2|0||2||0");  // in the data folder, not there yet
    int calls = 0;
    manager_->LoadAssetBundleAsync("ui", [&] { ++calls; });
    // A failed load does not call back, so the wait is for the loader to go away instead.
    ASSERT_TRUE(FrameUntil([&] { return !manager_->IsLoadingForTest("ui"); }));
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager_->HasLoadedEntry("ui"));
    EXPECT_EQ(manager_->LoadAssetBundle("ui"), nullptr);
    EXPECT_FALSE(manager_->HasLoadedEntry("ui"));

    // The record names ui_v2 without an extension; the file is looked for as ui_v2.ab.
    engine::files::Copy(FixtureBundles() + "ui.ab", DataFolder() + "ui_v2.ab");
    manager_->LoadAssetBundleAsync("ui", [&] { ++calls; });
    ASSERT_TRUE(FrameUntil([&] { return calls == 1; }));
    // The count is 1 and not 3: the two failed attempts before it left no references behind.
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 1);
}

TEST_F(Loads, ARepeatedInitReleasesWhatTheFirstOpened) {
    auto bundle = manager_->LoadAssetBundle("ui");
    ASSERT_NE(bundle, nullptr);
    auto text = manager_->LoadTextAsset("UI/hello.txt");
    manager_->Init();
    // The test still holds a pointer to the bundle, so Init has to destroy it and not just drop
    // the manager's own reference.
    EXPECT_TRUE(bundle->IsDestroyed());
    EXPECT_FALSE(manager_->HasLoadedEntry("ui"));
    for (auto& open : engine::AssetBundle::GetAllLoadedAssetBundles()) EXPECT_NE(open, bundle);
    // Assets already loaded stay usable.
    EXPECT_EQ(text->text(), "hello");
}

TEST_F(Loads, SynchronousLoadOfADownloadOnlyBundleGivesNone) {
    ReadConfig();
    // Location 3 puts the bundle on the download server; the synchronous call does not wait for a
    // download and returns null with a warning.
    PutRecord("remote.ab|remote|342|x|3||1");
    engine::LogCapture log;
    EXPECT_EQ(manager_->LoadAssetBundle("remote"), nullptr);
    EXPECT_FALSE(manager_->HasLoadedEntry("remote"));
    EXPECT_FALSE(log.Messages(engine::LogLevel::Warning).empty());
}

TEST_F(Loads, EditorLoadsNothing) {
    // Switched after Init has run for Android, so it is the platform at the time of the load that
    // decides.
    engine::App().platform = engine::RuntimePlatform::LinuxEditor;
    EXPECT_EQ(manager_->LoadAssetBundle("ui"), nullptr);
    EXPECT_EQ(manager_->LoadAsset("UI/hello.txt"), nullptr);
    bool called = false;
    manager_->LoadAssetAsync("UI/hello.txt", [&](GResManager::ObjectPtr) { called = true; });
    Frames(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager_->HasLoadedEntry("ui"));
}

// Downloads from an in-process server standing in for the content-delivery server.
class Downloads : public ResMgrTest {
protected:
    // The configuration has to name the server's address, known only at run time, so the bundles
    // are copied to the test's own folder and app_config.json is written beside them. The
    // streaming path must be switched before ReadConfig, which reads the file from there. The
    // route is the configured base plus platform, environment, version and file name: /cdn/ and
    // then Android/release/1.0/remote_h.ab.
    void SetUp() override {
        ResMgrTest::SetUp();
        bytes_ = engine::files::ReadBytes(FixtureBundles() + "remote.ab");
        const std::string package = Root() + "/package";
        std::filesystem::create_directories(package);
        std::filesystem::copy(FixturePackage() + "/AssetBundles", package + "/AssetBundles", std::filesystem::copy_options::recursive);
        engine::App().streamingAssetsPath = package;
        engine::files::WriteText(package + "/app_config.json", R"({"hot_update_cdn_release": [")" + server_.Url("/cdn/") + R"("], "bundle_hash": "md5"})");
        Rare::GFileManager::GetInstance()->SetCDNBundlesInfo(std::make_shared<Rare::BundleInfoMap>());
        UsePackageCatalogue();
        manager_->Init();
        ReadConfig();
        server_.Route("/cdn/Android/release/1.0/remote_h.ab", qmtest::Response::Status(200, std::string(bytes_.begin(), bytes_.end())));
    }
    // The record in both catalogues, as a server catalogue read would leave it.
    static void PutDownloadRecord(const std::string& line) {
        PutRecord(line);
        // Parsed a second time so that the two catalogues do not share one record object; a change
        // of location in one leaves the other as it was.
        auto info = std::make_shared<Rare::GFileBundleInfo>();
        info->Parse(line);
        Rare::GFileManager::GetInstance()->UpdateCDNBundleInfo(info);
    }
    // Size and hash are what the download is checked against, so a test makes it pass or fail
    // through them; the 3 sends the load to the server.
    void PutRemote(int64_t size, const std::string& hash) { PutDownloadRecord("remote.ab|remote_h.ab|" + std::to_string(size) + "|" + hash + "|3||1"); }

    qmtest::HttpTestServer server_;
    std::vector<uint8_t> bytes_;
};

TEST_F(Downloads, ACheckedDownloadLoadsWithItsDependency) {
    PutRemote(static_cast<int64_t>(bytes_.size()), engine::text::Md5Hex(bytes_));
    std::shared_ptr<engine::TextAsset> text;
    manager_->LoadTextAssetAsync("Remote/far.txt", [&](std::shared_ptr<engine::TextAsset> t) { text = t; });
    ASSERT_TRUE(FrameUntil([&] { return text != nullptr; }));
    EXPECT_EQ(text->text(), "far\n");
    EXPECT_EQ(manager_->ReferenceCountOf("remote"), 1);
    EXPECT_EQ(manager_->ReferenceCountOf("base"), 1);
    // Handed to the catalogue under its file name: stored, read from the data folder next time,
    // once the file is durable (on a writer thread).
    ASSERT_TRUE(FrameUntil([&] {
        return Rare::GFileManager::GetInstance()->GetBundleInfo("remote.ab")->location == Rare::BundleStorageLocation::STORAGE;
    }));
    EXPECT_EQ(manager_->GetAssetBundlePath("remote"), DataFolder() + "remote_h.ab");
    EXPECT_EQ(engine::files::ReadBytes(DataFolder() + "remote_h.ab"), bytes_);
}

TEST_F(Downloads, AWrongSizeOrHashIsAFailedLoad) {
    // The first case breaks only the size, the second only the hash, the third both; a size of 0
    // does not switch the check off.
    struct Case {
        int64_t size;
        std::string hash;
    } cases[] = {
        {static_cast<int64_t>(bytes_.size()) + 1, engine::text::Md5Hex(bytes_)},
        {static_cast<int64_t>(bytes_.size()), std::string(32, '0')},
        {0, "0"},
    };
    for (const auto& c : cases) {
        PutRemote(c.size, c.hash);
        bool called = false;
        engine::LogCapture log;
        manager_->LoadAssetBundleAsync("remote", [&] { called = true; });
        ASSERT_TRUE(FrameUntil([&] { return !manager_->IsLoadingForTest("remote"); }));
        Frames(2);
        EXPECT_FALSE(called) << c.size << " " << c.hash;
        EXPECT_FALSE(manager_->HasLoadedEntry("remote"));
        EXPECT_FALSE(log.Messages(engine::LogLevel::Error).empty());
        // The failure comes before storing, so the rejected bytes leave no file.
        EXPECT_FALSE(engine::files::FileExists(DataFolder() + "remote_h.ab"));
    }
}

TEST_F(Downloads, ABundleWaitsForItsPendingDependency) {
    // base now comes from the server too, slowly.
    auto base = engine::files::ReadBytes(FixtureBundles() + "base.ab");
    server_.Route("/cdn/Android/release/1.0/base_h.ab", [&] {
        auto r = qmtest::Response::Status(200, std::string(base.begin(), base.end()));
        // The delay lets remote arrive first; without it base could be there already and the
        // checks in between would fail.
        r.delayMs = 300;
        return r;
    }());
    PutDownloadRecord("base.ab|base_h|" + std::to_string(base.size()) + "|" + engine::text::Md5Hex(base) + "|3||0");
    PutRemote(static_cast<int64_t>(bytes_.size()), engine::text::Md5Hex(bytes_));
    bool called = false;
    manager_->LoadAssetBundleAsync("remote", [&] { called = true; });
    ASSERT_TRUE(FrameUntil([&] { return manager_->HasLoadedEntry("remote"); }));
    EXPECT_FALSE(manager_->HasLoadedEntry("base"));
    // Gives the dispatch a pass with remote loaded and base still missing, which must hold the
    // callback back.
    Frame();
    EXPECT_FALSE(called);
    ASSERT_TRUE(FrameUntil([&] { return called; }));
    EXPECT_EQ(manager_->ReferenceCountOf("base"), 1);
}

}  // namespace
}  // namespace resmgr_test
