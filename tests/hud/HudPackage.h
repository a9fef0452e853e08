#pragma once
// A fresh Android world over the packed "hud" fixture package (digit and bar atlases, a font, a
// curve-set asset) with the resource manager on a boot object, a scene camera "Main Camera",
// and the object "HUD" carrying the HUD manager and its "HUDCamera" child. Frames run the tick
// list, then the scene's frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "hud/HUDManager.h"
#include "kernel/DataAssetRegistration.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GResManager.h"
#include "tests/support/PackedFixture.h"
#include "update/GFileManager.h"

namespace hudtest {

class HudPackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { package_ = std::make_unique<qmtest::PackedFixture>("hud"); }
    static void TearDownTestSuite() { package_.reset(); }

    void SetUp() override {
        engine::Player::Get().Reset();
        root_ = std::filesystem::temp_directory_path() / ("qm_hud_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        auto& app = engine::App();
        app.platform = engine::RuntimePlatform::Android;
        app.version = "1.0";
        app.streamingAssetsPath = package_->tree();
        app.persistentDataPath = (root_ / "persistent").string();
        engine::files::CreateDirectory(DOVoruruvod::Util::DataPath());
        engine::files::Copy(package_->bundles() + "bundles_table.txt", DOVoruruvod::Util::DataPath() + "bundles_table.txt");
        TickRunner::GetInstance()->Init();
        auto catalogue = std::make_shared<Rare::BundleInfoMap>();
        Rare::GFileManager::GetInstance()->SetStorageBundlesInfo(catalogue);
        std::string text = engine::files::ReadText(package_->bundles() + "bundleFiles.txt");
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end <= start) continue;
            auto info = std::make_shared<Rare::GFileBundleInfo>();
            info->Parse(text.substr(start, end - start));
            Rare::GFileManager::GetInstance()->UpdateStorageBundleInfo(info);
        }
        RegisterDataAssetTypes();
        resources = engine::SceneObject::Create("Boot")->AddComponent<GResManager>();
        resources->Init();
        sceneCamera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        hudObject = engine::SceneObject::Create("HUD");
        hudCamera = engine::SceneObject::Create("HUDCamera", hudObject->transformPtr())->AddComponent<engine::Camera>();
        manager = hudObject->AddComponent<HUDManager>();
    }
    void TearDown() override {
        manager.reset(), resources.reset();
        engine::Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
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

    static constexpr const char* kDigits = "HUD/digits.spriteatlas";
    static constexpr const char* kBars = "HUD/bars.spriteatlas";
    static constexpr const char* kFont = "HUD/hud.ttf";

    std::shared_ptr<GResManager> resources;
    std::shared_ptr<engine::Camera> sceneCamera, hudCamera;
    std::shared_ptr<engine::SceneObject> hudObject;
    std::shared_ptr<HUDManager> manager;

private:
    static inline std::unique_ptr<qmtest::PackedFixture> package_;
    std::filesystem::path root_;
};

}  // namespace hudtest
