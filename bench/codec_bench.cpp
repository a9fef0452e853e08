// Encode plus Decode of a plain packet against memcpy of the same bytes, in bytes per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "net/GByteArray.h"
#include "net/GSocketDefine.h"
#include "net/KeyedXor.h"

namespace {

void SetUpKey() {
    std::array<uint8_t, 30> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<uint8_t>(i * 41 + 5);
    GSocketDefine::SetKeyTable(t);
}

void BM_Memcpy(benchmark::State& state) {
    size_t n = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> src(n, 7), dst(n);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), n);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

// A received packet is plain when its size field is 0, so the loop clears it between the two,
// through the stream (GetBuffer would add two reference-count operations of its own).
void BM_EncodeDecode(benchmark::State& state) {
    SetUpKey();
    size_t n = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> body(n);
    for (size_t i = 0; i < n; ++i) body[i] = static_cast<uint8_t>(i * 13);
    auto msg = GByteArray::FromBytes(body.data(), body.size());
    for (auto _ : state) {
        GSocketDefine::Encode(42, msg);
        msg->SetPosition(GSocketDefine::MSG_CONTENT_SIZE_POS);
        msg->WriteInt(0);
        GSocketDefine::Decode(msg);
        benchmark::DoNotOptimize(msg->Content().data());
    }
    if (msg->ToArray() != body) state.SkipWithError("round trip changed the body");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

// The checksum kernels alone, moving the bytes up 16 as Encode does; a kernel this CPU cannot
// run is skipped.
void BM_ChecksumMoveUp(benchmark::State& state) {
    auto kernel = static_cast<KeyedXor::Kernel>(state.range(0));
    if (!KeyedXor::Runs(kernel)) return state.SkipWithError("not supported by this CPU");
    size_t n = static_cast<size_t>(state.range(1));
    std::vector<uint8_t> buf(n + 16);
    for (size_t i = 0; i < n; ++i) buf[i] = static_cast<uint8_t>(i * 13);
    uint8_t key[30];
    for (int i = 0; i < 30; ++i) key[i] = static_cast<uint8_t>(i * 41 + 5);
    const KeyedXor sum(key, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sum.CopyUp(buf.data(), buf.data() + 16, n, kernel));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

}  // namespace

BENCHMARK(BM_ChecksumMoveUp)->ArgsProduct({{0, 1, 2}, {1024, 64 * 1024}});
BENCHMARK(BM_Memcpy)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_EncodeDecode)->Arg(1024)->Arg(64 * 1024);
