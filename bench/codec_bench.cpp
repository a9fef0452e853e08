// Encode plus Decode of a plain packet against the faster of two copies of the same bytes, in
// bytes per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The copy the codec is measured against. Above a threshold of a few KiB glibc's memcpy copies
// with `rep movsb`, which some processors run far slower than plain vector moves (where this
// was written, 64 KiB at a fourteenth of the rate it reaches once the glibc tunable
// glibc.cpu.x86_rep_movsb_threshold is raised past 64 KiB); beating such a memcpy says nothing.
// Both copies are timed in the same run and the faster one is the baseline.
void CopyByVectorMoves(uint8_t* dst, const uint8_t* src, size_t n) {
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        __builtin_memcpy(dst + i, src + i, 64);
        // Keeps the compiler from turning the loop back into a memcpy call.
        benchmark::ClobberMemory();
    }
    std::memcpy(dst + i, src + i, n - i);
}

template <class F>
double SecondsFor(int reps, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A received packet is plain when its size field is 0, so the loop clears it between the two,
// through the stream (GetBuffer would add two reference-count operations of its own). Each
// iteration times memcpy, the vector-move copy and the codec back to back over the same bytes,
// so a change of machine load falls on all three; ratio = codec time / the faster copy's time.
void BM_EncodeDecode(benchmark::State& state) {
    SetUpKey();
    const size_t n = static_cast<size_t>(state.range(0));
    const int reps = static_cast<int>(std::max<size_t>(1, (size_t(1) << 20) / n));
    std::vector<uint8_t> body(n), copy(n);
    for (size_t i = 0; i < n; ++i) body[i] = static_cast<uint8_t>(i * 13);
    auto msg = GByteArray::FromBytes(body.data(), body.size());
    double memcpySeconds = 0, vectorSeconds = 0, codecSeconds = 0;
    for (auto _ : state) {
        memcpySeconds += SecondsFor(reps, [&] {
            std::memcpy(copy.data(), body.data(), n);
            benchmark::ClobberMemory();
        });
        vectorSeconds += SecondsFor(reps, [&] { CopyByVectorMoves(copy.data(), body.data(), n); });
        const double codec = SecondsFor(reps, [&] {
            GSocketDefine::Encode(42, msg);
            msg->SetPosition(GSocketDefine::MSG_CONTENT_SIZE_POS);
            msg->WriteInt(0);
            GSocketDefine::Decode(msg);
            benchmark::DoNotOptimize(msg->Content().data());
        });
        codecSeconds += codec;
        state.SetIterationTime(codec);
    }
    if (msg->ToArray() != body || copy != body) state.SkipWithError("a round trip or a copy changed the bytes");
    const double bytes = double(state.iterations()) * reps * double(n);
    state.counters["memcpy_GBps"] = bytes / memcpySeconds / 1e9;
    state.counters["vector_copy_GBps"] = bytes / vectorSeconds / 1e9;
    state.counters["codec_GBps"] = bytes / codecSeconds / 1e9;
    state.counters["ratio"] = codecSeconds / std::min(memcpySeconds, vectorSeconds);
    state.SetLabel(memcpySeconds <= vectorSeconds ? "baseline: memcpy" : "baseline: vector moves");
    state.SetBytesProcessed(int64_t(state.iterations()) * reps * int64_t(n));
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
BENCHMARK(BM_EncodeDecode)->Arg(1024)->Arg(64 * 1024)->UseManualTime();
