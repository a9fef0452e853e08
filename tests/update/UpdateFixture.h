#pragma once
// A fresh Android world with a temporary package and data folder for catalogue tests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "kernel/tick/TickRunner.h"
#include "update/GFileManager.h"
#include "update/ResourcePathSource.h"

namespace Rare::testing {

// A fresh record filled from one catalogue line.
inline GFileBundleInfoPtr Record(const std::string& line) {
    auto r = std::make_shared<GFileBundleInfo>();
    r->Parse(line);
    return r;
}

class UpdateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        root_ = std::filesystem::temp_directory_path() /
                ("qm_update_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        auto& app = engine::App();
        app.platform = engine::RuntimePlatform::Android;
        app.persistentDataPath = (root_ / "persistent").string();
        app.streamingAssetsPath = (root_ / "package").string();
        app.dataPath = (root_ / "app").string();
        TickRunner::GetInstance()->Init();
        engine::files::CreateDirectory(DataFolder());
        engine::files::CreateDirectory(PackageBundleFolder());
    }
    void TearDown() override {
        // Managers of this test leave the process-wide tick list with it.
        for (auto& m : managers_) TickRunner::GetInstance()->RemoveTicker(m);
        TickRunner::GetInstance()->Update();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        engine::Player::Get().Reset();
    }

    std::shared_ptr<GFileManager> NewManager() {
        managers_.push_back(std::make_shared<GFileManager>());
        return managers_.back();
    }

    // Runs tick-list passes (a frame of game time each) until done() holds; false when it still
    // does not after a few seconds of real time.
    bool PumpUntil(const std::function<bool()>& done, int frames = 4000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::GameClock().SetTime(engine::GameClock().Time() + 0.016f);
            TickRunner::GetInstance()->Update();
            // Files are made durable on writer threads: without a transfer to wait for, give
            // them real time.
            if (engine::http::HttpClient::Get().activeCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::http::HttpClient::Get().Wait(1);
        }
        return done();
    }
    // Passes for a while, for checks that nothing (more) happens.
    void PumpFrames(int frames) {
        PumpUntil([] { return false; }, frames);
    }

    // The package's catalogue, bundle table and build version, in its bundle folder.
    void WritePackageFiles() const {
        engine::files::CreateDirectory(PackageBundleFolder());
        engine::files::WriteText(PackageFile("bundleFiles.txt"), "a.ab|a|1|h|1|t|0\n");
        engine::files::WriteText(PackageFile("bundles_table.txt"), "table");
        engine::files::WriteText(PackageFile("buildversion.txt"), "1.0.3.1");
    }
    std::string PackageFile(const std::string& name) const { return PackageBundleFolder() + "/" + name; }

    std::string DataFolder() const { return DOVoruruvod::Util::DataPath(); }
    std::string PackageBundleFolder() const { return ResourcePathSource::Get().StreamingAssetsBundleFolder(); }
    std::string Root() const { return root_.string(); }
    std::string DataFile(const std::string& name) const { return DataFolder() + name; }
    std::string ReadData(const std::string& name) const { return engine::files::ReadText(DataFile(name)); }
    void WriteData(const std::string& name, const std::string& text) const { engine::files::WriteText(DataFile(name), text); }

private:
    std::filesystem::path root_;
    std::vector<std::shared_ptr<GFileManager>> managers_;
};

}  // namespace Rare::testing
