/*
 * Builds a world in process-wide singletons from a packed package, drives it in fixed steps of
 * 0.016 s and tears it down again. The constructor works in order: clear the old scene, set the
 * app's paths, copy the bundle table, fill the storage catalogue, and only then create and
 * initialise the resource manager. Since the app settings, clock and managers are shared by the
 * process, worlds must follow one another and not overlap.
 */
#include "tests/support/PackageWorld.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "kernel/DataAssetRegistration.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GResManager.h"
#include "tests/support/PackedFixture.h"
#include "update/GFileManager.h"

namespace qmtest {

PackageWorld::PackageWorld(const PackedFixture& package, const std::string& tag) {
    engine::Player::Get().Reset();
    root_ = std::filesystem::temp_directory_path() / ("qm_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    auto& app = engine::App();
    app.platform = engine::RuntimePlatform::Android;
    app.version = "1.0";
    app.streamingAssetsPath = package.tree();
    app.persistentDataPath = (root_ / "persistent").string();
    engine::files::CreateDirectory(DOVoruruvod::Util::DataPath());
    engine::files::Copy(package.bundles() + "bundles_table.txt", DOVoruruvod::Util::DataPath() + "bundles_table.txt");
    TickRunner::GetInstance()->Init();
    Rare::GFileManager::GetInstance()->SetStorageBundlesInfo(std::make_shared<Rare::BundleInfoMap>());
    std::string text = engine::files::ReadText(package.bundles() + "bundleFiles.txt");
    // One catalogue entry a line: "a\n\nb" gives a and b, as the blank line has end == start. A
    // last line without a newline ends at text.size().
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
}

PackageWorld::~PackageWorld() {
    resources.reset();
    engine::Player::Get().Reset();
    TickRunner::GetInstance()->Init();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void PackageWorld::Frame() {
    engine::GameClock().SetTime(engine::GameClock().Time() + 0.016f);
    TickRunner::GetInstance()->Update();
    engine::Player::Get().Step(0.016f);
}

bool PackageWorld::FrameUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
        // The pause gives other threads real time to work: 3000 frames take at least 3 s while
        // game time moves 48 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace qmtest
