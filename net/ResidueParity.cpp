#include "net/ResidueParity.h"

#include <immintrin.h>

#include <array>

namespace {

constexpr std::array<uint32_t, 256> kBit = [] {
    std::array<uint32_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = 1u << (b % 30);
    return t;
}();

uint32_t Scalar(const uint8_t* d, size_t n) {
    uint32_t r0 = 0, r1 = 0, r2 = 0, r3 = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        r0 ^= kBit[d[i]];
        r1 ^= kBit[d[i + 1]];
        r2 ^= kBit[d[i + 2]];
        r3 ^= kBit[d[i + 3]];
    }
    for (; i < n; ++i) r0 ^= kBit[d[i]];
    return r0 ^ r1 ^ r2 ^ r3;
}

// 16 bytes a step: the residue from a 16-bit multiply (d - 30 * ((d * 2185) >> 16) is d mod 30
// for every byte), its bit from a variable shift in 32-bit lanes.
__attribute__((target("avx2"))) uint32_t Avx2(const uint8_t* d, size_t n) {
    const __m256i magic = _mm256_set1_epi16(2185), thirty = _mm256_set1_epi16(30), one = _mm256_set1_epi32(1);
    __m256i a0 = _mm256_setzero_si256(), a1 = _mm256_setzero_si256();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m256i x = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
        __m256i r = _mm256_sub_epi16(x, _mm256_mullo_epi16(_mm256_mulhi_epu16(x, magic), thirty));
        a0 = _mm256_xor_si256(a0, _mm256_sllv_epi32(one, _mm256_cvtepu16_epi32(_mm256_castsi256_si128(r))));
        a1 = _mm256_xor_si256(a1, _mm256_sllv_epi32(one, _mm256_cvtepu16_epi32(_mm256_extracti128_si256(r, 1))));
    }
    __m256i a = _mm256_xor_si256(a0, a1);
    __m128i b = _mm_xor_si128(_mm256_castsi256_si128(a), _mm256_extracti128_si256(a, 1));
    b = _mm_xor_si128(b, _mm_shuffle_epi32(b, 0x4E));
    b = _mm_xor_si128(b, _mm_shuffle_epi32(b, 0xB1));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(b)) ^ Scalar(d + i, n - i);
}

}  // namespace

uint32_t ResidueParity30(std::span<const uint8_t> bytes) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && bytes.size() >= 64) return Avx2(bytes.data(), bytes.size());
    return Scalar(bytes.data(), bytes.size());
}
