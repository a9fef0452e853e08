// The TCP connection against an in-process server: states, reasons, log lines, framing of
// received bytes, writes, and the lifetime of connect attempts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GTCPSocket.h"
#include "tests/support/TcpTestServer.h"

using namespace qmtest;
using State = GSocketConnectionState;

namespace {

std::string Endpoint(int port) { return "127.0.0.1:" + std::to_string(port); }

// A null stream becomes an empty array, so it compares as no bytes instead of crashing the test.
Bytes ToBytes(const std::shared_ptr<GByteArray>& b) { return b ? b->ToArray() : Bytes{}; }

std::shared_ptr<GByteArray> Stream(const Bytes& bytes) { return GByteArray::FromBytes(bytes.data(), bytes.size()); }

// Holds one connection per test and ticks it by hand, so a test decides how much game time passes
// while the socket's I/O runs in real time.
class TcpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        // The runner is set up before the connection is built, since the connection is later found
        // registered with it.
        TickRunner::GetInstance()->Init();
        socket = std::make_shared<GTCPSocket>();
    }
    // Also runs after a test that has disposed the connection itself, so Dispose has to tolerate a
    // second call.
    void TearDown() override { socket->Dispose(); }

    // One frame of dt seconds of game time, then the connection's tick.
    void Frame(float dt = 0) {
        // The clock moves first, so the tick already sees this frame's dt when it measures the
        // time-out.
        engine::GameClock().BeginFrame(dt);
        socket->OnTick();
    }
    bool WaitFor(State state) {
        // These frames have a dt of 0: however long the wait takes in real time, it adds nothing
        // to the attempt's game time and cannot cause a time-out.
        return WaitUntil([&] { return socket->ConnectionState() == state; }, [&] { Frame(); });
    }
    bool WaitForPackets(int n) {
        return WaitUntil([&] { return socket->GetMessageByteArrayCount() >= n; }, [&] { Frame(); });
    }
    bool WaitForLog(const std::string& prefix) {
        // Runs no frames, so it suits only lines logged without a tick, such as those of an I/O
        // thread.
        return WaitUntil([&] { return InOrder(logs.Messages(), {prefix + "*"}); });
    }
    std::vector<Bytes> PopAll() {
        std::vector<Bytes> out;
        while (auto p = socket->PopMessageByteArray()) out.push_back(ToBytes(p));
        return out;
    }
    // The client count covers earlier connections to the same server too: a second connect passes
    // 2. A failed ASSERT here leaves only this helper, not the calling test.
    void ConnectTo(const TcpTestServer& server, size_t clients = 1) {
        ASSERT_TRUE(socket->Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(WaitFor(State::Connected));
        // The client can be connected before the server has accepted it; without this wait a
        // following server write might have no peer.
        ASSERT_TRUE(server.WaitForClients(clients));
    }
    // Frames of one second until the attempt has lasted `seconds` of game time.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1.0f);
    }

    // Declared before the socket and therefore destroyed after it, so the capture outlives the
    // connection.
    engine::LogCapture logs;
    std::shared_ptr<GTCPSocket> socket;
};

// ---- What each kind of server leaves behind.

struct ServerCase {
    const char* name;
    enum { Accepts, Refuses, Stalls } server;
    // Null when the server just accepts and stays quiet.
    std::function<void(TcpTestServer&)> serve;  // once connected
    State state;
    GSocketError lastError;
    std::vector<Bytes> packets;          // queued, in order
    std::vector<std::string> logLines;   // in order; {port} is the server's port
};

// A packet is a 16-byte header and a body: 21 bytes here, so the rows that cut it at 10 bytes stop
// inside the header. The next one is a header alone, the last 9016 bytes long. All three must
// stand above the table, which copies them during initialisation.
const Bytes kP1 = TcpTestServer::Packet(7, Body(5));
const Bytes kP2 = TcpTestServer::Packet(-1, {});
const Bytes kP3 = TcpTestServer::Packet(300, Body(9000, 3));

// Refused and stalled rows expect the same state, reason and lines, as a refusal is not reported
// by itself. The single-byte and coalesced rows expect the same packets, as framing must not
// depend on how TCP cuts the stream.
const ServerCase kServerCases[] = {
    {"Accepts", ServerCase::Accepts, nullptr, State::Connected, GSocketError::None, {},
     {"{ep} State:Connecting", "{ep} State:Connected", "Local ip 127.0.0.1, on port *"}},
    {"Refuses", ServerCase::Refuses, nullptr, State::Disconnected, GSocketError::Timeout, {},
     {"{ep} State:Connecting", "Connection closed by timeOut", "{ep} State:Disconnected"}},
    {"StallsPastTheTimeOut", ServerCase::Stalls, nullptr, State::Disconnected, GSocketError::Timeout, {},
     {"{ep} State:Connecting", "Connection closed by timeOut", "{ep} State:Disconnected"}},
    {"ClosesMidPacket", ServerCase::Accepts,
     [](TcpTestServer& s) { s.WriteThenClose(Bytes(kP1.begin(), kP1.begin() + 10)); }, State::Disconnected,
     GSocketError::SocketError, {},
     {"{ep} State:Connected", "Read callback failed packet sizeGTCPSocket", "Connection closed by socketError.",
      "{ep} State:Disconnected"}},
    {"ResetsMidPacket", ServerCase::Accepts,
     [](TcpTestServer& s) { s.WriteThenReset(Bytes(kP1.begin(), kP1.begin() + 10)); }, State::Disconnected,
     GSocketError::SocketError, {}, {"{ep} State:Connected", "Connection closed by socketError.", "{ep} State:Disconnected"}},
    {"SplitsEveryPacketIntoSingleBytes", ServerCase::Accepts,
     [](TcpTestServer& s) { s.WritePackets({kP1, kP2, kP3}, TcpTestServer::Split::SingleBytes); }, State::Connected,
     GSocketError::None, {kP1, kP2, kP3}, {"{ep} State:Connected"}},
    {"SendsThreePacketsInOneWrite", ServerCase::Accepts,
     [](TcpTestServer& s) { s.WritePackets({kP1, kP2, kP3}, TcpTestServer::Split::Coalesced); }, State::Connected,
     GSocketError::None, {kP1, kP2, kP3}, {"{ep} State:Connected"}},
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.name; }

class TcpServerBehaviour : public TcpFixture, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(TcpServerBehaviour, EndsInItsStateWithItsReasonAndLogLines) {
    const ServerCase& c = GetParam();
    TcpTestServer server(c.server == ServerCase::Stalls ? TcpTestServer::Behaviour::Stall : TcpTestServer::Behaviour::Accept);
    int port = c.server == ServerCase::Refuses ? TcpTestServer::RefusingPort() : server.Port();

    std::vector<std::string> lines;
    // Taken by value, because the placeholder is replaced in the copy and the table is const.
    for (std::string line : c.logLines) {
        // {ep} stands for address and port; the port is known only once the server runs.
        if (auto at = line.find("{ep}"); at != std::string::npos) line.replace(at, 4, Endpoint(port));
        lines.push_back(line);
    }

    ASSERT_TRUE(socket->Connect("127.0.0.1", port));
    if (c.server == ServerCase::Accepts) {
        ASSERT_TRUE(WaitFor(State::Connected));
        ASSERT_TRUE(server.WaitForClients(1));
        if (c.serve) c.serve(server);
        // An I/O thread logs a change just after making it: wait for the lines as well.
        ASSERT_TRUE(WaitUntil([&] { return socket->ConnectionState() == c.state &&
                                           socket->GetMessageByteArrayCount() >= int(c.packets.size()) &&
                                           InOrder(logs.Messages(), lines); },
                              [&] { Frame(); }));
    } else {
        // Refused and stalled connects alike stay Connecting until the time-out.
        Seconds(3);
        EXPECT_EQ(socket->ConnectionState(), State::Connecting);
        // Three frames of 1 s make exactly 3.0 s, which is not yet too long; 0.01 s more passes
        // the limit, and the close happens within this very tick, so nothing has to be waited for.
        Frame(0.01f);
    }

    EXPECT_EQ(socket->ConnectionState(), c.state);
    EXPECT_EQ(socket->LastError(), c.lastError);
    EXPECT_EQ(PopAll(), c.packets);
    EXPECT_TRUE(InOrder(logs.Messages(), lines));
}

// The row name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Servers, TcpServerBehaviour, ::testing::ValuesIn(kServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Connect: refusals and the time-out.

TEST_F(TcpFixture, TcpConnectRefusesABadPortOrAddressAndReturnsFalse) {
    struct Case {
        std::string ip;
        int port;
        const char* log;
    } cases[] = {{"127.0.0.1", 0, "Port is invalid."}, {"127.0.0.1", -3, "Port is invalid."}, {"", 80, "Ip is invalid."}};
    for (auto& c : cases) {
        logs.Clear();
        EXPECT_FALSE(socket->Connect(c.ip, c.port));
        EXPECT_EQ(logs.Messages(engine::LogLevel::Error), std::vector<std::string>{c.log});
        // A refused call leaves the connection as it was, so the next case starts from None again.
        EXPECT_EQ(socket->ConnectionState(), State::None);
    }
}

TEST_F(TcpFixture, TcpConnectWhileConnectingOrConnectedIsRefusedAndLeavesTheConnection) {
    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    ASSERT_TRUE(socket->Connect("127.0.0.1", stalled.Port()));
    EXPECT_FALSE(socket->Connect("127.0.0.1", stalled.Port()));
    EXPECT_TRUE(logs.Contains("Is connecting : " + Endpoint(stalled.Port()) + " State:Connecting"));
    EXPECT_EQ(socket->ConnectionState(), State::Connecting);
    // Ends the stalled attempt; otherwise the next Connect would be refused as well.
    socket->Disconnect(false);

    TcpTestServer server;
    ConnectTo(server);
    logs.Clear();
    EXPECT_FALSE(socket->Connect("127.0.0.1", server.Port()));
    EXPECT_EQ(logs.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"TcpClient is connected : " + Endpoint(server.Port()) + " State:Connected"});
    // A packet that still arrives shows that the refused call left the live connection reading.
    server.Write(TcpTestServer::Packet(1, Body(3)));
    ASSERT_TRUE(WaitForPackets(1));
    EXPECT_EQ(socket->ConnectionState(), State::Connected);
}

TEST_F(TcpFixture, TcpEveryAttemptGetsMoreThanThreeSecondsOfItsOwnGameTime) {
    TcpTestServer server;
    ConnectTo(server);
    Seconds(5);  // time spent connected does not count
    socket->Disconnect(false);

    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    ASSERT_TRUE(socket->Connect("127.0.0.1", stalled.Port()));
    // 1.5 is exact in binary floating point, so two frames add up to exactly 3.0 and test the
    // limit itself, not a rounding error.
    Frame(1.5f);
    Frame(1.5f);
    EXPECT_EQ(socket->ConnectionState(), State::Connecting) << "3.0 s itself does not suffice";
    engine::GameClock().SetTimeScale(0);
    // With a time scale of 0 these 10 s count as none, so the attempt stays at 3.0 s until the
    // later 0.001 s tips it over.
    Frame(10.0f);
    EXPECT_EQ(socket->ConnectionState(), State::Connecting) << "no time-out while the game is paused";
    engine::GameClock().SetTimeScale(1);
    Frame(0.001f);
    EXPECT_EQ(socket->ConnectionState(), State::Disconnected);
    EXPECT_EQ(socket->LastError(), GSocketError::Timeout);
}

TEST_F(TcpFixture, TcpLastErrorKeepsTheReasonThroughAReconnect) {
    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    ASSERT_TRUE(socket->Connect("127.0.0.1", stalled.Port()));
    Seconds(4);
    ASSERT_EQ(socket->LastError(), GSocketError::Timeout);

    TcpTestServer server;
    ConnectTo(server);
    // LastError tells why the latest close happened, not how the connection is now: a successful
    // connect does not clear it.
    EXPECT_EQ(socket->LastError(), GSocketError::Timeout);
}

// ---- Disconnect, close and dispose.

TEST_F(TcpFixture, TcpDisconnectFromEveryStateClosesWithItsReason) {
    // The socket has never connected, so its address is empty and its port 0, which gives the log
    // line ':0 State:Disconnected'.
    socket->Disconnect(false);
    EXPECT_EQ(socket->ConnectionState(), State::Disconnected);
    EXPECT_EQ(socket->LastError(), GSocketError::Initiative);
    EXPECT_TRUE(InOrder(logs.Messages(), {"Connection closed by user.", ":0 State:Disconnected"}));

    socket->Disconnect(true);  // again, from Disconnected: the reason is replaced
    EXPECT_EQ(socket->LastError(), GSocketError::Timeout);
}

TEST_F(TcpFixture, TcpPacketsStillQueuedAtACloseAreGone) {
    TcpTestServer server;
    ConnectTo(server);
    server.WritePackets({kP1, kP2, kP1}, TcpTestServer::Split::Coalesced);
    ASSERT_TRUE(WaitForPackets(3));
    ASSERT_NE(socket->PopMessageByteArray(), nullptr);  // the rest wait in the popped batch
    // The count must include the batch already taken from the queue: three received less one
    // popped is 2.
    EXPECT_EQ(socket->GetMessageByteArrayCount(), 2);
    socket->Disconnect(false);
    EXPECT_FALSE(socket->HasMessageByteArray());
    EXPECT_EQ(socket->PopMessageByteArray(), nullptr);

    // Nothing of the old attempt reaches the new one.
    ConnectTo(server, 2);
    server.Write(kP2);
    ASSERT_TRUE(WaitForPackets(1));
    auto packet = socket->PopMessageByteArray();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->ToArray(), kP2);
    // The old remainder was kP2, then kP1, so the first pop alone could not tell a leftover from
    // the new packet. An empty queue after it can.
    EXPECT_EQ(socket->PopMessageByteArray(), nullptr);
}

TEST_F(TcpFixture, TcpADisposedConnectionYieldsNothingAndIsNoLongerTicked) {
    TcpTestServer server;
    ConnectTo(server);
    server.Write(kP1);
    ASSERT_TRUE(WaitForPackets(1));
    auto runner = TickRunner::GetInstance();
    EXPECT_TRUE(runner->HasTicker(socket));
    socket->Dispose();
    EXPECT_FALSE(runner->HasTicker(socket));
    // A packet was waiting, yet popping after Dispose gives null without throwing, whereas Connect
    // throws.
    EXPECT_EQ(socket->PopMessageByteArray(), nullptr);
    EXPECT_THROW(socket->Connect("127.0.0.1", server.Port()), engine::ObjectDisposedException);
}

// ---- Writing.

TEST_F(TcpFixture, TcpSendWritesEveryStreamWholeAndInOrderAndReleasesIt) {
    TcpTestServer server;
    ConnectTo(server);
    Bytes expected;
    std::shared_ptr<GByteArray> first;
    for (int i = 0; i < 500; ++i) {
        // Body lengths run from 0 to 96 * 40 = 3840 bytes, and number and filler change with i, so
        // a lost, torn or reordered stream shows up in the comparison.
        Bytes packet = TcpTestServer::Packet(int16_t(i), Body(size_t(i % 97) * 40, uint8_t(i)));
        expected.insert(expected.end(), packet.begin(), packet.end());
        auto stream = Stream(packet);
        // Keeps one stream alive past Send, to see below that the connection disposed it although
        // the test still holds a pointer.
        if (!first) first = stream;
        socket->Send(stream);
    }
    ASSERT_TRUE(server.WaitForReceived(expected.size()));
    EXPECT_EQ(server.Received(), expected);
    EXPECT_THROW(first->GetLength(), engine::ObjectDisposedException) << "released once handed to the socket";
}

TEST_F(TcpFixture, TcpSendWhileDisconnectedOnlyWarns) {
    TcpTestServer server;
    ConnectTo(server);
    socket->Disconnect(false);
    auto stream = Stream(kP1);
    // When disconnected, Send does not take the stream over: the caller keeps it with its content,
    // and the last close reason stays.
    socket->Send(stream);
    EXPECT_TRUE(logs.Contains("Send Failed, because you are not connected. Please start server and try again. GTCPSocket"));
    EXPECT_EQ(ToBytes(stream), kP1) << "left untouched";
    EXPECT_EQ(socket->LastError(), GSocketError::Initiative);
}

TEST_F(TcpFixture, TcpSendWhileConnectingClosesTheAttemptWithSocketError) {
    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    ASSERT_TRUE(socket->Connect("127.0.0.1", stalled.Port()));
    // Connecting is treated unlike Disconnected: the write is tried, fails and closes the attempt,
    // so callers have to wait for Connected before sending.
    socket->Send(Stream(kP1));
    EXPECT_EQ(socket->ConnectionState(), State::Disconnected);
    EXPECT_EQ(socket->LastError(), GSocketError::SocketError);
    EXPECT_TRUE(InOrder(logs.Messages(), {"Send Failed SocketException:*", "Connection closed by socketError."}));
}

// ---- Framing.

TEST_F(TcpFixture, TcpABodyLengthOutsideZeroToTheMaximumClosesWithSocketError) {
    struct Case {
        const char* name;
        int32_t length;
        bool accepted;
    } cases[] = {{"negative", -5, false}, {"minus one", -1, false}, {"the maximum", 64, true}, {"above the maximum", 65, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        TcpTestServer server;
        // Set before connecting, so the limit already holds for the first header read.
        socket->SetMaxBodyLength(64);
        ConnectTo(server);
        Bytes header = TcpTestServer::Packet(2, {});
        // Overwrites the big-endian body length at bytes 2 to 5, with shifts of 24, 16, 8 and 0:
        // 65 becomes 0, 0, 0, 65 and -5 becomes FF FF FF FB. The unsigned cast keeps the sign bit
        // out of the shifts.
        for (int i = 0; i < 4; ++i) header[2 + i] = uint8_t(uint32_t(c.length) >> (24 - 8 * i));
        Bytes bytes = header;
        // Only the accepted case gets its body, 16 + 64 = 80 bytes in all. The others send the
        // bare header, so the close must follow from the length alone, before any body arrives.
        if (c.accepted) bytes.resize(16 + size_t(c.length), 0xAB);
        server.Write(bytes);
        if (c.accepted) {
            ASSERT_TRUE(WaitForPackets(1));
            EXPECT_EQ(PopAll(), std::vector<Bytes>{bytes});
            EXPECT_EQ(socket->ConnectionState(), State::Connected);
        } else {
            ASSERT_TRUE(WaitFor(State::Disconnected));
            EXPECT_EQ(socket->LastError(), GSocketError::SocketError);
            EXPECT_TRUE(WaitUntil([&] {
                return InOrder(logs.Messages(), {"Read callback failed Exception: Packet body length " + std::to_string(c.length) + "*",
                                                 "Connection closed by socketError."});
            }));
        }
        // Leaves the connected state, so that the next case can connect to its own server.
        socket->Disconnect(false);
    }
}

// ---- A server faster than the main thread.

// The flood waits in the server's socket, not in the client: the client holds at most the
// maximum and one read more, and every packet arrives, in order, once the main thread pops.
TEST_F(TcpFixture, TcpAFloodIsHeldBackByFlowControlAndDeliveredWholeInOrder) {
    // 400000 packets of 80 bytes are 32,000,000 bytes, far above the maximum of 1,048,576, so the
    // client cannot take them all without popping.
    constexpr size_t kPackets = 400000, kBody = 64, kPacket = 16 + kBody;
    constexpr int64_t kMax = 1 << 20;
    // A read started just below the maximum may still add MaxRead bytes, and one packet more
    // allows for a fragment which that read completes.
    const int64_t bound = kMax + GTCPSocket::MaxRead + int64_t(kPacket);
    TcpTestServer server;
    socket->SetMaxQueuedBytes(kMax);
    ConnectTo(server);
    server.Flood(kPackets, kBody);
    // Valid because every flood packet has the same size, so the count gives the bytes held.
    auto held = [&] { return int64_t(socket->GetMessageByteArrayCount()) * int64_t(kPacket); };
    // Waits for more than 262,144 bytes, that is 3277 packets, so that the flood is well under way
    // before its standstill is looked for.
    ASSERT_TRUE(WaitUntil([&] { return held() > kMax / 4; }, [&] { Frame(); }));
    // Until the server's writes stop: the client reads no more.
    size_t written = SIZE_MAX;
    // Two equal samples at least 100 ms apart count as a standstill; the start value SIZE_MAX
    // keeps the first sample from matching. Nothing is popped meanwhile, so the queue cannot
    // drain.
    ASSERT_TRUE(WaitUntil([&] {
        size_t now = server.FloodWritten();
        bool still = now == written;
        written = now;
        if (!still) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return still;
    }));
    EXPECT_LE(held(), bound);
    EXPECT_LT(server.FloodWritten(), kPackets * kPacket) << "the rest waits at the server";

    size_t next = 0;
    int64_t most = 0;
    bool inOrder = true;
    ASSERT_TRUE(WaitUntil([&] { return next == kPackets; }, [&] {
        Frame();
        // Measured before popping, when the queue is fullest in this round.
        most = std::max(most, held());
        while (auto p = socket->PopMessageByteArray()) {
            Bytes b = p->ToArray();
            // The packet's index is in the first four body bytes, high byte first. A packet of the
            // wrong size yields 4294967295, which no expected index below 400000 equals.
            uint32_t i = b.size() == kPacket ? uint32_t(b[16]) << 24 | uint32_t(b[17]) << 16 | uint32_t(b[18]) << 8 | b[19] : ~0u;
            inOrder = inOrder && i == next;
            // Advances for bad packets too, so a fault ends in the order check and not in an
            // endless wait for the count.
            ++next;
        }
    }));
    EXPECT_TRUE(inOrder);
    EXPECT_LE(most, bound);
    EXPECT_EQ(socket->ConnectionState(), State::Connected);
}

// ---- Attempts never touch each other.

TEST_F(TcpFixture, TcpALateCompletionOfAClosedAttemptLeavesTheNewAttemptAlone) {
    TcpTestServer server;
    ConnectTo(server);
    socket->Disconnect(false);  // its pending read completes later, cancelled
    TcpTestServer stalled(TcpTestServer::Behaviour::Stall);
    ASSERT_TRUE(socket->Connect("127.0.0.1", stalled.Port()));
    // The line comes from the old attempt's read while the new one is connecting. No frames run
    // here, so the new attempt cannot time out meanwhile.
    ASSERT_TRUE(WaitForLog("Read callback failed SocketException: "));
    EXPECT_EQ(socket->ConnectionState(), State::Connecting);
    // Still the reason of the requested disconnect: the late read error must not replace it with
    // SocketError.
    EXPECT_EQ(socket->LastError(), GSocketError::Initiative);

}

// Closing, connecting, reading and writing all at once; the point is the sanitiser build.
TEST_F(TcpFixture, TcpClosingWhileReadsAndWritesAreInFlightIsSafe) {
    TcpTestServer server;
    // Echoing makes the client's own sends come back, so reads and writes overlap on one
    // connection.
    server.SetEcho(true);
    Bytes burst;
    for (int i = 0; i < 200; ++i) {
        Bytes p = TcpTestServer::Packet(int16_t(i), Body(64));
        burst.insert(burst.end(), p.begin(), p.end());
    }
    for (int round = 0; round < 20; ++round) {
        ConnectTo(server, size_t(round) + 1);
        server.Write(burst);
        for (int i = 0; i < 20; ++i) socket->Send(Stream(TcpTestServer::Packet(int16_t(i), Body(200))));
        // Odd rounds close after some packets have arrived, even rounds at once with the traffic
        // still under way. The result is ignored, since only the timing matters.
        if (round % 2) WaitForPackets(1 + round);
        socket->Disconnect(round % 3 == 0);
        // Must hold as soon as Disconnect returns: a read finishing at the same time may not put
        // packets back into the queue.
        EXPECT_FALSE(socket->HasMessageByteArray());
    }
}

}  // namespace
