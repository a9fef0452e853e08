// Messages through the network manager beside a plain asio client doing the same work against
// the same in-process server, in one run:
// - round trips of 1 KiB bodies, the manager stepping frames back to back (no frame delay)
//   until each answer has been dispatched;
// - 100,000 one-way packets of 64-byte bodies from the server, received and dispatched.
// Compare msgs_per_s of each Manager benchmark with its Plain twin; BM_OneWayManagerOverPlain
// gives the one-way comparison as the median ratio of pairs run back to back. The plain
// client's socket has the connection's options (buffer sizes, no delay): fixed buffer sizes
// turn off the kernel's receive-buffer tuning, which alone changes the one-way rate by about a
// third.
// BM_ConnectionOneWayHalves times the I/O thread's and the main thread's halves apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GNetManager.h"
#include "net/GSocketDefine.h"
#include "net/GTCPSocket.h"
#include "tests/support/TcpTestServer.h"

using namespace qmtest;
using asio::ip::tcp;

namespace {

constexpr size_t kRoundTripBody = 1024;
constexpr int kOneWayPackets = 100000;
constexpr size_t kOneWayBody = 64;

const Bytes& OneWayStream() {
    static const Bytes stream = [] {
        Bytes all;
        Bytes packet = TcpTestServer::Packet(3, Body(kOneWayBody));
        all.reserve(packet.size() * kOneWayPackets);
        for (int i = 0; i < kOneWayPackets; ++i) all.insert(all.end(), packet.begin(), packet.end());
        return all;
    }();
    return stream;
}

void Rate(benchmark::State& state, int64_t messagesPerIteration) {
    state.counters["msgs_per_s"] =
        benchmark::Counter(double(state.iterations() * messagesPerIteration), benchmark::Counter::kIsRate);
}

// ---- The plain client: blocking asio calls on the benchmark's thread.

struct PlainClient {
    // The socket options the connection sets, so both read through the same socket set-up.
    explicit PlainClient(int port) : socket(io) {
        socket.open(tcp::v4());
        socket.set_option(tcp::no_delay(true));
        socket.set_option(asio::socket_base::send_buffer_size(GSocketDefine::SEND_BUFFER_SIZE));
        socket.set_option(asio::socket_base::receive_buffer_size(GSocketDefine::RECEIVE_BUFFER_SIZE));
        socket.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<uint16_t>(port)));
    }
    asio::io_context io;
    tcp::socket socket;
};

void BM_PlainRoundTrip(benchmark::State& state) {
    TcpTestServer server;
    server.SetEcho(true);
    PlainClient client(server.Port());
    Bytes packet = TcpTestServer::Packet(1, Body(kRoundTripBody));
    Bytes reply(packet.size());
    for (auto _ : state) {
        asio::write(client.socket, asio::buffer(packet));
        asio::read(client.socket, asio::buffer(reply));
    }
    Rate(state, 1);
}

// One burst of the one-way stream read by the plain client: every packet cut and copied out.
struct PlainOneWayReader {
    explicit PlainOneWayReader(TcpTestServer& s) : server(s), client(s.Port()) { server.WaitForClients(1); }
    void Burst() {
        server.Write(OneWayStream());
        int packets = 0;
        while (packets < kOneWayPackets) {
            size_t n = client.socket.read_some(asio::buffer(buffer));
            pending.insert(pending.end(), buffer.begin(), buffer.begin() + n);
            size_t at = 0;
            while (pending.size() - at >= 16) {
                size_t length = (size_t(pending[at + 2]) << 24) | (size_t(pending[at + 3]) << 16) |
                                (size_t(pending[at + 4]) << 8) | pending[at + 5];
                if (pending.size() - at - 16 < length) break;
                Bytes message(pending.begin() + at + 16, pending.begin() + at + 16 + length);
                benchmark::DoNotOptimize(message.data());
                at += 16 + length;
                ++packets;
            }
            pending.erase(pending.begin(), pending.begin() + at);
        }
    }
    TcpTestServer& server;
    PlainClient client;
    std::array<uint8_t, 8192> buffer{};
    Bytes pending;
};

void BM_PlainOneWay(benchmark::State& state) {
    TcpTestServer server;
    PlainOneWayReader reader(server);
    for (auto _ : state) reader.Burst();
    Rate(state, kOneWayPackets);
}

// ---- The network manager: frames of the tick list on the benchmark's thread.

struct Manager {
    explicit Manager(int port) {
        engine::Runtime::Get().Reset();
        TickRunner::GetInstance()->Init();
        std::array<uint8_t, GSocketDefine::encrypt_key_len> key{};
        for (size_t i = 0; i < key.size(); ++i) key[i] = uint8_t(i * 31 + 5);
        GSocketDefine::SetKeyTable(key);
        manager = std::make_shared<GNetManager>();
        manager->Init([this](int, std::shared_ptr<GByteArray>) { ++received; }, nullptr, [this] { connected = true; });
        manager->Connect("127.0.0.1", port);
        WaitUntil([&] { return connected; }, [&] { Frame(); });
    }
    ~Manager() { manager->Disconnect(); }
    // A frame with a 0-length frame delay: the rest of the time slice goes to other threads,
    // as a frame loop's sleep(0) would give it.
    static void Frame() {
        engine::GameClock().BeginFrame(0);
        TickRunner::GetInstance()->Update();
        std::this_thread::yield();
    }
    std::shared_ptr<GNetManager> manager;
    int64_t received = 0;
    bool connected = false;
};

void BM_ManagerRoundTrip(benchmark::State& state) {
    TcpTestServer server;
    server.SetEcho(true);
    Manager m(server.Port());
    Bytes body = Body(kRoundTripBody);
    for (auto _ : state) {
        int64_t want = m.received + 1;
        m.manager->Send(1, GByteArray::FromBytes(body.data(), body.size()));
        while (m.received < want) Manager::Frame();
    }
    Rate(state, 1);
}

// One burst of the one-way stream dispatched by the manager, in frames back to back.
struct ManagerOneWayReader {
    explicit ManagerOneWayReader(TcpTestServer& s) : server(s), m(s.Port()) { server.WaitForClients(1); }
    void Burst() {
        int64_t want = m.received + kOneWayPackets;
        server.Write(OneWayStream());
        while (m.received < want) {
            Manager::Frame();
            ++frames;
        }
    }
    TcpTestServer& server;
    Manager m;
    int64_t frames = 0;
};

void BM_ManagerOneWay(benchmark::State& state) {
    TcpTestServer server;
    ManagerOneWayReader reader(server);
    for (auto _ : state) reader.Burst();
    state.counters["frames"] = double(reader.frames) / double(state.iterations());
    Rate(state, kOneWayPackets);
}

// The one-way goal as one figure: bursts through the plain client and through the manager in
// turn, each pair timed back to back, and the median of the pairs' rate ratios (manager over
// plain). This machine's speed drifts between runs; within a pair it mostly does not.
void BM_OneWayManagerOverPlain(benchmark::State& state) {
    TcpTestServer plainServer, managerServer;
    PlainOneWayReader plain(plainServer);
    ManagerOneWayReader manager(managerServer);
    std::vector<double> ratios;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        plain.Burst();
        auto t1 = std::chrono::steady_clock::now();
        manager.Burst();
        auto t2 = std::chrono::steady_clock::now();
        ratios.push_back(std::chrono::duration<double>(t1 - t0) / std::chrono::duration<double>(t2 - t1));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_max"] = ratios.back();
}

// The two halves of the one-way path apart: the I/O thread receiving and cutting all packets
// into the queue (compare with the plain client's rate), then the main thread taking and
// decoding them, in nanoseconds per packet.
void BM_ConnectionOneWayHalves(benchmark::State& state) {
    engine::Runtime::Get().Reset();
    TickRunner::GetInstance()->Init();
    TcpTestServer server;
    auto socket = std::make_shared<GTCPSocket>();
    socket->Connect("127.0.0.1", server.Port());
    WaitUntil([&] { return socket->ConnectionState() == GSocketConnectionState::Connected; },
              [&] {
                  engine::GameClock().BeginFrame(0);
                  socket->OnTick();
              });
    server.WaitForClients(1);
    double queued = 0, taken = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        server.Write(OneWayStream());
        while (socket->GetMessageByteArrayCount() < kOneWayPackets) std::this_thread::yield();
        auto t1 = std::chrono::steady_clock::now();
        while (auto packet = socket->PopMessageByteArray()) {
            packet->SetPosition(GSocketDefine::MSG_ID_POS);
            benchmark::DoNotOptimize(packet->ReadShort());
            GSocketDefine::Decode(packet);
        }
        auto t2 = std::chrono::steady_clock::now();
        queued += std::chrono::duration<double, std::nano>(t1 - t0).count();
        taken += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double packets = double(state.iterations()) * kOneWayPackets;
    state.counters["received_ns_per_packet"] = queued / packets;
    state.counters["dispatched_ns_per_packet"] = taken / packets;
    socket->Dispose();
}

}  // namespace

BENCHMARK(BM_PlainRoundTrip)->UseRealTime();
BENCHMARK(BM_ManagerRoundTrip)->UseRealTime();
BENCHMARK(BM_PlainOneWay)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerOneWay)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneWayManagerOverPlain)->Iterations(31)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectionOneWayHalves)->UseRealTime()->Unit(benchmark::kMillisecond);
