// The local game server answers the network manager's messages with echoes, checking and
// signing checksums with the key table it is given.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GNetManager.h"
#include "net/GSocketDefine.h"
#include "net/GTCPSocket.h"
#include "tests/support/TcpTestServer.h"
#include "tools/quillmoor-gameserver/GameServer.h"

using namespace qmtest;
using quillmoor::gameserver::GameServer;

namespace {

// Client and server must work from one key table: SetUp writes a file and loads it into
// GSocketDefine, and the test hands the same file to the server through its options. With
// differing tables, checksums made on one side would not match on the other.
class TcpGameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        TickRunner::GetInstance()->Init();
        std::string text;
        // Writes the table as decimal byte values, ten to a line: entry 0 is 7, entry 1 is 60,
        // entry 5 is 272 % 256 = 16. As 53 is odd, values do not repeat within 256 consecutive
        // entries.
        for (int i = 0; i < GSocketDefine::encrypt_key_len; ++i) text += std::to_string((i * 53 + 7) % 256) + (i % 10 == 9 ? "\n" : ", ");
        keyFile = ::testing::TempDir() + "tcp_gameserver_keys.txt";
        engine::files::WriteText(keyFile, text);
        GSocketDefine::LoadKeyTable(keyFile);
    }
    // Passed to WaitUntil as the step to run while waiting on the manager; the waits on the raw
    // socket go without it.
    void Frame() {
        engine::GameClock().BeginFrame(0);
        TickRunner::GetInstance()->Update();
    }

    std::string keyFile;
};

TEST_F(TcpGameServerTest, TcpGameServerEchoesEachMessageAndDropsThoseWithABadChecksum) {
    quillmoor::gameserver::Options options;
    // Port 0 lets the system pick a free port, so clients have to ask server.Port() for the real
    // one.
    options.port = 0;
    options.keyTableFile = keyFile;
    GameServer server(options);
    server.Start();

    auto manager = std::make_shared<GNetManager>();
    std::vector<std::pair<int, Bytes>> responses;
    bool connected = false;
    manager->Init([&](int id, std::shared_ptr<GByteArray> body) { responses.emplace_back(id, body->ToArray()); }, nullptr,
                  [&] { connected = true; });
    manager->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(WaitUntil([&] { return connected; }, [&] { Frame(); }));
    manager->Send(-2, GByteArray::FromBytes(Body(700).data(), 700));
    manager->Send(77, GByteArray::FromBytes(nullptr, 0));
    ASSERT_TRUE(WaitUntil([&] { return responses.size() == 2; }, [&] { Frame(); }));
    EXPECT_EQ(responses[0], (std::pair<int, Bytes>{-2, Body(700)}));
    EXPECT_EQ(responses[1], (std::pair<int, Bytes>{77, {}}));

    // A packet whose checksum does not match gets no answer; the one after it does.
    auto raw = std::make_shared<GTCPSocket>();
    ASSERT_TRUE(raw->Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(WaitUntil([&] { return raw->ConnectionState() == GSocketConnectionState::Connected; }));
    auto bad = GByteArray::FromBytes(Body(5).data(), 5);
    GSocketDefine::Encode(9, bad);
    Bytes tampered = bad->ToArray();
    // XOR with a nonzero mask changes the byte whatever it held, so the packet no longer agrees
    // with the checksum Encode gave it.
    tampered[7] ^= 0x5A;
    raw->Send(GByteArray::FromBytes(tampered.data(), tampered.size()));
    auto good = GByteArray::FromBytes(Body(3).data(), 3);
    GSocketDefine::Encode(10, good);
    raw->Send(good);
    ASSERT_TRUE(WaitUntil([&] { return raw->HasMessageByteArray(); }));
    auto reply = raw->PopMessageByteArray();
    // Both packets travel on one connection, the bad one first. An answer to it would be popped
    // here and show id 9 instead of 10.
    EXPECT_EQ(reply->ToArray()[13], 10);
    EXPECT_FALSE(raw->HasMessageByteArray());
    raw->Dispose();
    manager->Disconnect();
}

}  // namespace
