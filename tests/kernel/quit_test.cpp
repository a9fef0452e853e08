/*
 * Connects the network manager to a local test server, quits the player, then ticks on to show
 * that the manager has left the tick list and its disconnect callback has not run.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/tick/TickRunner.h"
#include "net/GNetManager.h"
#include "tests/support/TcpTestServer.h"

using namespace engine;

// At quit the kernel closes the connection without the scripts' disconnect callback.
TEST(KernelQuit, DisconnectsWithoutTheScriptsCallback) {
    Player::Get().Reset();
    App().platform = RuntimePlatform::WindowsEditor;  // the chain stops early; only the hooks matter
    qmtest::TcpTestServer server;
    SceneObject::Create("Boot")->AddComponent<ApplicationKernel>();
    int connected = 0, disconnected = 0;
    auto net = GNetManager::GetInstance();
    net->Init([](int, std::shared_ptr<GByteArray>) {}, [&](int) { ++disconnected; }, [&] { ++connected; });
    net->Connect("127.0.0.1", server.Port());
    // Stepping the player between checks lets the connection progress; quitting earlier would
    // leave no open connection to close.
    ASSERT_TRUE(qmtest::WaitUntil([&] { return connected == 1; }, [] { Player::Get().Step(1.0f / 60); }));
    Player::Get().Quit();
    // Further updates give a late callback the chance to arrive before the count is checked.
    for (int i = 0; i < 5; ++i) TickRunner::GetInstance()->Update();
    EXPECT_FALSE(TickRunner::GetInstance()->HasTicker(net));
    EXPECT_EQ(disconnected, 0);
    Player::Get().Reset();
}
