#pragma once
// A fresh Android world over the packed "resmgr" fixture package: the package is the
// streaming-assets folder, the data folder is temporary and holds the bundle table, and the
// resource manager sits on a boot object. Frames run the tick list, then the scene's frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GResManager.h"
#include "update/GFileManager.h"

namespace resmgr_test {

inline std::string FixturePackage() { return std::string(QM_BINARY_DIR) + "/fixtures/resmgr"; }
inline std::string FixtureBundles() { return FixturePackage() + "/AssetBundles/Android/"; }

class ResMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        root_ = std::filesystem::temp_directory_path() /
                ("qm_resmgr_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        auto& app = engine::App();
        app.platform = engine::RuntimePlatform::Android;
        app.version = "1.0";
        app.streamingAssetsPath = FixturePackage();
        app.persistentDataPath = (root_ / "persistent").string();
        engine::files::CreateDirectory(DataFolder());
        engine::files::Copy(FixtureBundles() + "bundles_table.txt", DataFolder() + "bundles_table.txt");
        TickRunner::GetInstance()->Init();
        Rare::GFileManager::GetInstance()->SetStorageBundlesInfo(std::make_shared<Rare::BundleInfoMap>());
        manager_ = engine::SceneObject::Create("Boot")->AddComponent<GResManager>();
    }
    void TearDown() override {
        manager_.reset();
        engine::Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string DataFolder() const { return DOVoruruvod::Util::DataPath(); }
    std::string Root() const { return root_.string(); }

    // A catalogue record as a catalogue line gives it.
    static void PutRecord(const std::string& line) {
        auto info = std::make_shared<Rare::GFileBundleInfo>();
        info->Parse(line);
        Rare::GFileManager::GetInstance()->UpdateStorageBundleInfo(info);
    }
    // The package's own catalogue as the storage catalogue.
    static void UsePackageCatalogue() {
        std::string text = engine::files::ReadText(FixtureBundles() + "bundleFiles.txt");
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) PutRecord(text.substr(start, end - start));
        }
    }

    void Frame() {
        engine::GameClock().SetTime(engine::GameClock().Time() + 0.016f);
        TickRunner::GetInstance()->Update();
        engine::Player::Get().Step(0.016f);
    }
    // Frames until done() holds; false when it still does not after a few seconds.
    bool FrameUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Reads the configuration and waits for it.
    void ReadConfig() {
        bool done = false;
        manager_->InitAppConfigJSON([&] { done = true; });
        ASSERT_TRUE(FrameUntil([&] { return done; }));
    }

    std::shared_ptr<GResManager> manager_;

private:
    std::filesystem::path root_;
};

}  // namespace resmgr_test
