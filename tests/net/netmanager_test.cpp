// The network manager against an in-process server: callbacks, the per-frame dispatch, the
// sequence numbers and its connection's lifetime.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GNetManager.h"
#include "net/GSocketDefine.h"
#include "net/GSocketError.h"
#include "tests/support/TcpTestServer.h"

using namespace qmtest;

namespace {

std::shared_ptr<GByteArray> Stream(const Bytes& bytes) { return GByteArray::FromBytes(bytes.data(), bytes.size()); }

// Reads the number high byte first, so 0x27 0x0F gives 9999. Bytes 14 and 15 must already be
// readable in the packet passed in.
int16_t SequenceOf(const Bytes& packet) { return int16_t((packet[14] << 8) | packet[15]); }

// What one OnResponse call delivered. The frame number lets a test tell whether two packets were
// dispatched in the same tick.
struct Response {
    int msgId;
    Bytes body;
    int position;
    int64_t frame;
};

// Nothing is dispatched unless a test runs a frame, so each test decides when the manager notices
// what its connection did. The callbacks only record, and tests compare the records afterwards.
class NetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        TickRunner::GetInstance()->Init();
        std::array<uint8_t, GSocketDefine::encrypt_key_len> key{};
        // The product wraps at 256: entry 7 is 270 and is stored as 14.
        for (size_t i = 0; i < key.size(); ++i) key[i] = uint8_t(i * 37 + 11);
        GSocketDefine::SetKeyTable(key);
        manager = std::make_shared<GNetManager>();
    }
    // Takes the manager off the tick list, so that it is not ticked after the fixture its
    // callbacks point into is gone. This also works for a manager that was never initialised.
    void TearDown() override { manager->Disconnect(); }

    void Init() {
        // The body is copied out together with its position at the time of the call, so later
        // changes to the stream do not alter the record.
        manager->Init([this](int id, std::shared_ptr<GByteArray> body) {
                          responses.push_back({id, body->ToArray(), body->GetPosition(), engine::GameClock().FrameCount()});
                      },
                      [this](int error) { disconnects.push_back(error); }, [this] { ++connects; });
    }
    // One frame: the clock, then the tick list (the manager and its connection).
    void Frame(float dt = 0) {
        // The clock goes first so that callbacks run by the tick list see the number of this
        // frame. With the default of 0 frames can be run freely while waiting; tests that need
        // game time to pass hand in 1.0f.
        engine::GameClock().BeginFrame(dt);
        TickRunner::GetInstance()->Update();
    }
    bool FramesUntil(const std::function<bool()>& done) { return WaitUntil(done, [&] { Frame(); }); }
    // Connected, and accepted by the server, so that what it writes reaches this client.
    void ConnectTo(const TcpTestServer& server) {
        // Counted before connecting, because clients of earlier connections may already be
        // included. A failed assertion here leaves only this helper, not the calling test. The
        // wait on connects suits a first connection; for a later one the count is already above 0,
        // so tests wait for the exact number themselves.
        size_t clients = server.ClientCount() + 1;
        manager->Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(FramesUntil([&] { return connects > 0; }));
        ASSERT_TRUE(server.WaitForClients(clients));
    }

    engine::LogCapture logs;
    std::shared_ptr<GNetManager> manager;
    std::vector<Response> responses;
    std::vector<int> disconnects;
    int connects = 0;
};

TEST_F(NetManagerTest, NetManagerRoundTripDeliversIdAndDecodedBodyAtPositionZero) {
    TcpTestServer server;
    server.SetEcho(true);
    Init();
    ConnectTo(server);
    EXPECT_EQ(connects, 1);
    // -1 has the same 16 bits as 65535, and the id is widened with its sign on arrival. The empty
    // second message shows that a packet without a body is still delivered.
    manager->Send(int16_t(-1), Stream(Body(300)));
    manager->Send(1234, Stream({}));
    ASSERT_TRUE(FramesUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[0].msgId, -1) << "ids above 32767 arrive negative";
    EXPECT_EQ(responses[0].body, Body(300));
    EXPECT_EQ(responses[0].position, 0);
    EXPECT_EQ(responses[1].msgId, 1234);
    EXPECT_TRUE(responses[1].body.empty());
    EXPECT_EQ(connects, 1) << "one-shot";
    EXPECT_TRUE(disconnects.empty());
}

TEST_F(NetManagerTest, NetManagerSequenceNumbersRunFromOneToNineNineNineNineAndStartAgainAtEachConnect) {
    TcpTestServer server;
    Init();
    ConnectTo(server);
    const int sends = 10001;
    for (int i = 0; i < sends; ++i) manager->Send(5, Stream(Body(2)));
    // Each packet is 16 bytes of header, id and sequence plus 2 of body.
    ASSERT_TRUE(server.WaitForReceived(size_t(sends) * 18));
    auto packets = TcpTestServer::CutPackets(server.Received());
    ASSERT_EQ(packets.size(), size_t(sends));
    // Send 0 carries 1, send 9998 carries 9999, send 9999 starts again at 1 and the last one, send
    // 10000, carries 2. Zero is not used.
    for (int i = 0; i < sends; ++i) ASSERT_EQ(SequenceOf(packets[i]), i % 9999 + 1) << "send " << i;

    manager->Disconnect();
    // The callback was used up by the first connection; without a new one the count would stay at
    // 1 and the wait below would fail.
    manager->OnConnected = [this] { ++connects; };  // arms it anew
    manager->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(FramesUntil([&] { return connects == 2; }));
    manager->Send(6, Stream(Body(1)));
    // The server's record goes on across connections, so the new packet's 17 bytes are added to
    // the earlier total. Its number would be 3 if connecting did not reset the sequence.
    ASSERT_TRUE(server.WaitForReceived(size_t(sends) * 18 + 17));
    auto after = TcpTestServer::CutPackets(server.Received());
    ASSERT_EQ(after.size(), size_t(sends) + 1);
    EXPECT_EQ(SequenceOf(after.back()), 1);
}

TEST_F(NetManagerTest, NetManagerSendWhileConnectingSendsNothingAndUsesNoNumber) {
    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    Init();
    manager->Connect("127.0.0.1", stalled.Port());
    auto early = Stream(Body(4));
    manager->Send(5, early);
    EXPECT_EQ(early->ToArray(), Body(4)) << "left unencoded";
    // The index holds the number the next packet will carry, so it still stands at 1 after a send
    // that was dropped.
    EXPECT_EQ(GSocketDefine::GetNetIdx(), 1);
}

TEST_F(NetManagerTest, NetManagerABadPacketInATicksBatchIsLoggedAndTheLaterOnesStillArrive) {
    TcpTestServer server;
    Init();
    // Replaced after Init, which sets its own handler. Packet 13 decodes well but its handler
    // throws, so the batch holds one failure in decoding and one in the callback.
    manager->OnResponse = [this](int id, std::shared_ptr<GByteArray> body) {
        if (id == 13) throw engine::InvalidOperationException("script failed");
        responses.push_back({id, body->ToArray(), body->GetPosition(), engine::GameClock().FrameCount()});
    };
    ConnectTo(server);
    Bytes notDeflate = TcpTestServer::Packet(2, Body(6));
    notDeflate[11] = 64;  // size field set: the body claims to be compressed
    server.WritePackets({TcpTestServer::Packet(1, Body(3)), notDeflate, TcpTestServer::Packet(13, {}),
                         TcpTestServer::Packet(3, Body(4))},
                        TcpTestServer::Split::Coalesced);
    ASSERT_TRUE(FramesUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[0].msgId, 1);
    EXPECT_EQ(responses[1].msgId, 3);
    EXPECT_EQ(responses[1].body, Body(4));
    // This relies on the four packets being written together. Packet 3 comes after both failures,
    // so its arrival in the same frame shows that each packet's error is caught on its own and
    // does not end the loop.
    EXPECT_EQ(responses[0].frame, responses[1].frame) << "one batch, one tick";
    auto errors = logs.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(InOrder(errors, {"Msg Error *", "Msg Error script failed"}));
}

TEST_F(NetManagerTest, NetManagerWithoutOnResponseEveryPacketIsLoggedAndDropped) {
    TcpTestServer server;
    Init();
    manager->OnResponse = nullptr;
    ConnectTo(server);
    // Two packets rather than one, so that the second log entry shows that the first failure did
    // not stop the dispatch.
    server.WritePackets({TcpTestServer::Packet(1, {}), TcpTestServer::Packet(2, {})}, TcpTestServer::Split::Coalesced);
    ASSERT_TRUE(FramesUntil([&] { return logs.Messages(engine::LogLevel::Error).size() == 2; }));
    EXPECT_TRUE(InOrder(logs.Messages(engine::LogLevel::Error), {"Msg Error *", "Msg Error *"}));
}

TEST_F(NetManagerTest, NetManagerDisconnectRaisesNoCallbackAndLeavesTheTickList) {
    TcpTestServer server;
    Init();
    ConnectTo(server);
    manager->Disconnect();
    EXPECT_FALSE(TickRunner::GetInstance()->HasTicker(manager));
    // Five frames with time passing give a late callback the chance to show up.
    for (int i = 0; i < 5; ++i) Frame(1.0f);
    EXPECT_TRUE(disconnects.empty());
    EXPECT_TRUE(logs.Contains("Connection closed by user."));

    // Still armed: a refused Connect registers the manager again and the closed connection
    // reports the reason of that close.
    manager->Connect("", server.Port());
    // One frame is enough, since the connection is already closed when the manager is back on the
    // tick list.
    Frame();
    EXPECT_EQ(disconnects, std::vector<int>{int(GSocketError::Initiative)});
}

TEST_F(NetManagerTest, NetManagerReportsFailuresTheConnectionDetectsItself) {
    {
        SCOPED_TRACE("refused: a time-out");
        Init();
        manager->Connect("127.0.0.1", TcpTestServer::RefusingPort());
        // The frames add up to 4.0 of game time, enough for the time-out to be reached. The
        // refusal is reported with the time-out code, and once only.
        for (int i = 0; i < 4; ++i) Frame(1.0f);
        EXPECT_EQ(disconnects, std::vector<int>{int(GSocketError::Timeout)});
        EXPECT_EQ(connects, 0);
    }
    {
        SCOPED_TRACE("closed by the server: a socket error");
        // Both parts share one fixture, so the first part's record is cleared, and Init arms the
        // callbacks that it used up.
        disconnects.clear();
        TcpTestServer server;
        Init();
        ConnectTo(server);
        server.CloseClients();
        ASSERT_TRUE(FramesUntil([&] { return !disconnects.empty(); }));
        EXPECT_EQ(disconnects, std::vector<int>{int(GSocketError::SocketError)});
    }
}

TEST_F(NetManagerTest, NetManagerOneShotCallbacksNeedANewArmingForTheNextCycle) {
    TcpTestServer server;
    Init();
    ConnectTo(server);
    server.CloseClients();
    ASSERT_TRUE(FramesUntil([&] { return disconnects.size() == 1; }));

    manager->Connect("127.0.0.1", server.Port());
    // The count includes the client that was closed above, so the second connection makes it 2.
    ASSERT_TRUE(server.WaitForClients(2));
    server.CloseClients();
    // No callback is armed to signal the end of this second cycle, so the log is watched for a
    // second closing line. The three frames after it leave room for a callback that should not
    // come.
    ASSERT_TRUE(WaitUntil(
        [&] { return InOrder(logs.Messages(), {"Connection closed by socketError.", "Connection closed by socketError."}); },
        [&] { Frame(); }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(disconnects.size(), 1u);
}

TEST_F(NetManagerTest, NetManagerAConnectAndFailBetweenTwoTicksRaisesOnlyOnDisconnected) {
    TcpTestServer server;
    Init();
    manager->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(server.WaitForClients(1));
    server.CloseClients();
    // Waits without running frames: the connection opens and fails before the manager gets a tick.
    // The next frame then finds it only as closed and skips OnConnected, which stays armed for the
    // second Connect.
    ASSERT_TRUE(WaitUntil([&] { return logs.Contains("Connection closed by socketError."); }));
    Frame();
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(disconnects, std::vector<int>{int(GSocketError::SocketError)});

    manager->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(FramesUntil([&] { return connects == 1; })) << "OnConnected stayed armed";
}

TEST_F(NetManagerTest, NetManagerAThrowingOneShotCallbackRunsOnce) {
    TcpTestServer server;
    Init();
    manager->OnConnected = [this] {
        ++connects;
        throw engine::InvalidOperationException("connected handler failed");
    };
    manager->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(FramesUntil([&] { return connects > 0; }));
    // If the throw left the callback armed, these frames would call it again and raise the count.
    // The exception must also not get out of Frame, or it would fail the test.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(connects, 1);
}

TEST_F(NetManagerTest, NetManagerASecondInitDisposesTheFirstConnection) {
    TcpTestServer server;
    Init();
    ConnectTo(server);
    auto runner = TickRunner::GetInstance();
    // A full frame runs before each of the two counts, so both are taken with the list in the same
    // state. A first connection left behind would make the second count larger by one.
    Frame();
    size_t entries = runner->TickerEntryCount();
    Init();  // the first connection leaves the tick list; the new one joins it
    Frame();
    EXPECT_EQ(runner->TickerEntryCount(), entries);
    manager->Connect("127.0.0.1", server.Port());
    // The second Init armed OnConnected again, so the count goes from 1 to 2.
    ASSERT_TRUE(FramesUntil([&] { return connects == 2; }));
}

TEST_F(NetManagerTest, NetManagerWithoutInitDoesNothingAndDisconnectOnlyUnregisters) {
    manager->Connect("127.0.0.1", 1234);
    manager->Send(1, Stream(Body(3)));
    // Without a connection object Connect returns before it registers the manager, so nothing is
    // left on the tick list.
    EXPECT_FALSE(TickRunner::GetInstance()->HasTicker(manager));
    manager->Disconnect();
    EXPECT_FALSE(logs.Contains("Connection closed")) << "no connection to close";
    EXPECT_EQ(GNetManager::GetInstance(), GNetManager::GetInstance());
}

}  // namespace
