// The frame driver's reset gives a fresh process: every singleton and static of the system is
// back to its first state, and the script environment goes with its host.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "common/DebugOptions.h"
#include "common/LevelHelper.h"
#include "engine/ads/AdSdk.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "hud/TexturePackerManager.h"
#include "kernel/ApplicationTs.h"
#include "kernel/NativeGlobal.h"
#include "kernel/TsHelper.h"
#include "kernel/state/KernelState.h"
#include "kernel/tick/TickRunner.h"
#include "net/GNetManager.h"
#include "net/GSocketDefine.h"
#include "platform/Analysis.h"
#include "platform/HapticsManager.h"
#include "platform/SDKManager.h"
#include "resources/AtlasManager.h"
#include "resources/AtlasSpriteManager.h"
#include "tests/support/ScriptHarness.h"
#include "update/BootstrapPanel.h"
#include "update/GFileManager.h"
#include "update/GWebManager.h"

namespace {

using engine::Player;

// Changes one piece of process state and returns the test that it is fresh again.
struct Case {
    const char* what;
    // Works in two stages: calling it makes the change at once and returns a check, which the test
    // runs twice. The check must give false before the reset and true after it, so it has to read
    // the state anew on each call instead of capturing a result.
    std::function<std::function<bool()>()> dirty;
};

// Does nothing on a tick; it only has to take up an entry in the tick list.
struct IdleTicker : ITicker {
    void OnTick() override {}
    void OnLateTick() override {}
};

// A singleton is fresh when the reset made a new one; the old one is kept so the two cannot
// share an address.
template <class Get>
std::function<bool()> NewInstance(Get get) {
    auto before = get();
    return [before, get] { return get() != before; };
}

// The lambdas run inside the tests, so building this table at start-up touches no singleton. A
// case's position is its test name; inserting one in the middle renames those after it.
const Case kCases[] = {
    {"the kernel's shared values",
     [] {
         // Both versions are set in one statement. The check needs all four values back, so one
         // left dirty is enough to fail the test after the reset.
         KernelState::runtimeBuildVersion = KernelState::onlineBuildVersion = "1.0.0.9";
         KernelState::isDebugEnvironment = true;
         KernelState::height = 88;
         return std::function<bool()>([] {
             return KernelState::runtimeBuildVersion.empty() && KernelState::onlineBuildVersion.empty() && !KernelState::isDebugEnvironment &&
                    KernelState::height == 0;
         });
     }},
    {"the native-global player",
     [] {
         NativeGlobal::mainPlayer = engine::SceneObject::Create("Hero");
         return std::function<bool()>([] { return !NativeGlobal::mainPlayer; });
     }},
    {"the binder",
     [] {
         // The empty body is enough: the check asks whether a function is set, not what it does.
         TsHelper::autoByNativeBind = [](engine::ScriptObjectRef, std::shared_ptr<GJsComponent>) {};
         return std::function<bool()>([] { return !TsHelper::autoByNativeBind; });
     }},
    {"the tick list",
     [] {
         TickRunner::GetInstance()->Init();
         TickRunner::GetInstance()->AddTicker(std::make_shared<IdleTicker>());
         return std::function<bool()>([] { return TickRunner::GetInstance()->TickerEntryCount() == 0; });
     }},
    {"the tick list instance", [] { return NewInstance([] { return TickRunner::GetInstance(); }); }},
    {"the catalogue manager", [] { return NewInstance([] { return Rare::GFileManager::GetInstance(); }); }},
    {"the web request manager", [] { return NewInstance([] { return Rare::GWebManager::GetInstance(); }); }},
    {"the network manager", [] { return NewInstance([] { return GNetManager::GetInstance(); }); }},
    {"the atlas cache", [] { return NewInstance([] { return AtlasManager::GetInstance(); }); }},
    {"the atlas sprite manager", [] { return NewInstance([] { return AtlasSpriteManager::Instance(); }); }},
    {"the debug options", [] { return NewInstance([] { return DebugOptions::Current(); }); }},
    {"the level-data server address",
     [] {
         LevelHelper::SetServerBaseAddress("http://127.0.0.1:1");
         return std::function<bool()>([] { return LevelHelper::ServerBaseAddress().empty(); });
     }},
    {"the packet codec",
     [] {
         GSocketDefine::SetKeyTable({});
         // 1 is the expected first index, so 7 alone already makes the check false before the
         // reset.
         GSocketDefine::SetNetIdx(7);
         return std::function<bool()>([] { return !GSocketDefine::GetEncryptKey() && GSocketDefine::GetNetIdx() == 1; });
     }},
    {"haptics",
     [] {
         HapticsManager::Init();
         return std::function<bool()>([] { return !HapticsManager::Active(); });
     }},
    {"the SDK manager",
     [] {
         SDKManager::Init(nullptr);
         return std::function<bool()>([] { return SDKManager::GetADManager() == nullptr; });
     }},
    {"the analytics events",
     [] {
         Analysis::SendEvent("level", "{}");
         return std::function<bool()>([] { return Analysis::cacheevent().NameCount() == 0; });
     }},
    {"the ad SDK",
     [] {
         engine::ads::AdBehaviour noFill;
         noFill.fill = false;
         engine::ads::AdSdk::Get().SetBehaviour(noFill);
         return std::function<bool()>([] { return engine::ads::AdSdk::Get().Behaviour().fill; });
     }},
    {"the texture packer manager",
     [] {
         engine::SceneObject::Create("GameManager");
         TexturePackerManager::GetInstance()->Init();
         return std::function<bool()>([] { return !TexturePackerManager::GetInstance()->initialised(); });
     }},
    {"the settings scripts may change",
     [] {
         // Both values differ from the first ones the check expects, 0.8 and 30. The exact float
         // comparison suits a value that is put back, not calculated.
         BootstrapPanel::MaxProgress = 0.3f;
         Rare::GWebManager::postTimeOutSeconds = 2;
         return std::function<bool()>([] { return BootstrapPanel::MaxProgress == 0.8f && Rare::GWebManager::postTimeOutSeconds == 30; });
     }},
};

// GoogleTest finds this through the namespace of Case; without it a failing parameter is printed
// as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ProcessReset : public ::testing::TestWithParam<Case> {
protected:
    // Earlier tests in the same process may have left state behind, so each case starts from a
    // reset as well as ending with one.
    void SetUp() override { Player::Get().Reset(); }
    void TearDown() override { Player::Get().Reset(); }
};

TEST_P(ProcessReset, PutsItBackToItsFirstState) {
    auto fresh = GetParam().dirty();
    // Without this, a case whose change had no effect would pass for nothing. ASSERT leaves the
    // test body, but TearDown still runs.
    ASSERT_FALSE(fresh()) << GetParam().what << " did not change";
    Player::Get().Reset();
    EXPECT_TRUE(fresh()) << GetParam().what;
}

// Test names may hold only letters, digits and underscores, so the index is used in place of what,
// which has spaces: the first case ends in /0.
INSTANTIATE_TEST_SUITE_P(State, ProcessReset, ::testing::ValuesIn(kCases), [](const auto& info) { return std::to_string(info.index); });

TEST(ProcessReset, ReleasesTheScriptEnvironmentWithItsHost) {
    Player::Get().Reset();
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("qm_reset_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // dir is copied into the lambda because the stored factory can outlive this function's locals.
    ApplicationTs::ScriptLoaderFactory() = [dir] { return std::make_shared<qmtest::FolderScriptLoader>(dir); };
    // Held weakly: a shared pointer here would itself keep the host alive, and expired() could not
    // become true. For the same reason lock() below is used only as a temporary.
    std::weak_ptr<ApplicationTs> host = engine::SceneObject::Create("Boot")->AddComponent<ApplicationTs>();
    host.lock()->Init();
    ASSERT_NE(ApplicationTs::GetJsEnv(), nullptr);
    Player::Get().Reset();
    EXPECT_EQ(ApplicationTs::GetJsEnv(), nullptr);
    EXPECT_TRUE(host.expired()) << "the host outlives the reset, and its environment with it";
    std::filesystem::remove_all(dir);
}

}  // namespace
