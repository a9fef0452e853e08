// The main thread's share of every received packet, in a warm cache: its stream made from the
// received bytes, the id read, decoded and released, beside copying the body into a vector.
#include <benchmark/benchmark.h>

#include <vector>

#include "net/GByteArray.h"
#include "net/GSocketDefine.h"
#include "tests/support/TcpTestServer.h"

namespace {

const qmtest::Bytes& Packet() {
    static const qmtest::Bytes packet = qmtest::TcpTestServer::Packet(3, qmtest::Body(64));
    return packet;
}

void BM_VectorCopyOfTheBody(benchmark::State& state) {
    const auto& p = Packet();
    for (auto _ : state) {
        std::vector<uint8_t> body(p.begin() + GSocketDefine::MSG_HEAD_SIZE, p.end());
        benchmark::DoNotOptimize(body.data());
    }
}

void BM_PacketStreamMadeDecodedReleased(benchmark::State& state) {
    const auto& p = Packet();
    for (auto _ : state) {
        auto packet = GByteArray::FromBytes(p.data(), p.size());
        packet->SetPosition(GSocketDefine::MSG_ID_POS);
        benchmark::DoNotOptimize(packet->ReadShort());
        GSocketDefine::Decode(packet);
        benchmark::DoNotOptimize(packet.get());
    }
}

}  // namespace

BENCHMARK(BM_VectorCopyOfTheBody);
BENCHMARK(BM_PacketStreamMadeDecodedReleased);
