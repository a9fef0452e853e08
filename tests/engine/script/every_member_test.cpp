// Every bound member, tried once from a script with wrong arguments, fresh instances and wrong
// receivers: the process must survive each, and a broken precondition reaches the script as an
// error. Under a debugger, the member that broke is named in the dispatcher's frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "kernel/ApplicationTs.h"
#include "tests/support/ScriptHarness.h"

TEST(EveryMember, WrongUseIsAScriptErrorAndNeverACrash) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_every_member_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    engine::Player::Get().Reset();
    engine::Application saved = engine::App();
    engine::App().persistentDataPath = (dir / "data").string();
    engine::App().streamingAssetsPath = (dir / "package").string();
    engine::App().dataPath = (dir / "app").string();
    engine::App().internetReachability = engine::NetworkReachability::NotReachable;
    {
        qmtest::ScriptHarness h;
        h.RunModule("engine/every_member.js");
        for (auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
    }
    // A script host the script made and initialised is the kernel's; it goes with the test.
    ApplicationTs::_Instance.reset();
    engine::Player::Get().Reset();
    engine::App() = saved;
    fs::remove_all(dir);
}
