// Writes and reads of 1,000,000 mixed numbers through GByteArray, big-endian, against a plain
// byte vector with byte swapping.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <vector>

#include "net/GByteArray.h"

namespace {

// Counts numbers, not passes: the loops advance by 4 and handle four numbers each time. That makes
// 250,000 passes of 2 + 4 + 8 + 8 = 22 bytes, or 5,500,000 bytes.
constexpr int kCount = 1000000;

// Reverses the byte order, which on a little-endian machine turns a native value into big-endian:
// 0x1234 is stored as 12 34. Widths other than 2 and 4 take the 64-bit branch.
template <class U>
U Swap(U v) {
    if constexpr (sizeof(U) == 2) return __builtin_bswap16(v);
    else if constexpr (sizeof(U) == 4) return __builtin_bswap32(v);
    else return __builtin_bswap64(v);
}

template <class U>
void Put(std::vector<uint8_t>& v, U bits) {
    bits = Swap(bits);
    size_t at = v.size();
    v.resize(at + sizeof(U));
    // Copies bytes instead of storing through a cast pointer, because the offsets are not aligned:
    // the first 4-byte number lands at offset 2.
    std::memcpy(v.data() + at, &bits, sizeof(U));
}

// Advances the caller's offset past what it read. The caller must ask for the same widths in the
// order they were written, with enough bytes left.
template <class U>
U Get(const std::vector<uint8_t>& v, size_t& at) {
    U bits;
    std::memcpy(&bits, v.data() + at, sizeof(U));
    at += sizeof(U);
    return Swap(bits);
}

void BM_VectorMixed(benchmark::State& state) {
    std::vector<uint8_t> v;
    for (auto _ : state) {
        // Keeps the capacity, so only the first iteration pays for growing the vector.
        v.clear();
        for (int i = 0; i < kCount; i += 4) {
            Put(v, static_cast<uint16_t>(i));
            Put(v, static_cast<uint32_t>(i));
            Put(v, static_cast<uint64_t>(i) * 3);
            Put(v, std::bit_cast<uint64_t>(i * 0.5));
        }
        size_t at = 0;
        double sum = 0;
        for (int i = 0; i < kCount; i += 4) {
            // The signed cast matches ReadShort in the other benchmark: 40,000 was stored in 16
            // bits and comes back as -25,536.
            sum += static_cast<int16_t>(Get<uint16_t>(v, at));
            sum += static_cast<int32_t>(Get<uint32_t>(v, at));
            sum += static_cast<double>(static_cast<int64_t>(Get<uint64_t>(v, at)));
            sum += std::bit_cast<double>(Get<uint64_t>(v, at));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_GByteArrayMixed(benchmark::State& state) {
    GByteArray s;
    for (auto _ : state) {
        s.Clear();
        for (int i = 0; i < kCount; i += 4) {
            s.WriteShort(static_cast<int16_t>(i));
            s.WriteInt(i);
            s.WriteLong(static_cast<int64_t>(i) * 3);
            s.WriteDouble(i * 0.5);
        }
        s.SetPosition(0);
        double sum = 0;
        for (int i = 0; i < kCount; i += 4) {
            sum += s.ReadShort();
            sum += s.ReadInt();
            sum += static_cast<double>(s.ReadLong());
            sum += s.ReadDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

}  // namespace

BENCHMARK(BM_VectorMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GByteArrayMixed)->Unit(benchmark::kMillisecond);
