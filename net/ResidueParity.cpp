/*
 * Works out which residues of byte mod 30 occur an odd number of times, as a 30-bit mask. Each
 * byte toggles the bit of its residue by XOR, so order does not matter and the data can be split
 * freely among accumulators. The entry point picks the AVX2 path for longer input on a CPU that
 * has it; that path hands its tail to the scalar loop, and both give the same mask. Bytes 1, 31
 * and 5 give 32: the first two share residue 1 and cancel, leaving bit 5.
 */
#include "net/ResidueParity.h"

#include <immintrin.h>

#include <array>

namespace {

// Byte 47 has residue 17 and maps to 1 << 17; bits 30 and 31 are never set.
constexpr std::array<uint32_t, 256> kBit = [] {
    std::array<uint32_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = 1u << (b % 30);
    return t;
}();

// Four separate accumulators keep one lookup from waiting for the XOR of the one before. Empty
// input gives 0.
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

// Halves the vector by XOR from 32 bytes down to 1. The bytes above the lowest hold leftovers,
// which the cast drops. Call it only where AVX2 is known to be present.
__attribute__((target("avx2"))) uint8_t XorOfBytes(__m256i v) {
    __m128i b = _mm_xor_si128(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 8));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 4));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 2));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 1));
    return static_cast<uint8_t>(_mm_cvtsi128_si32(b));
}

// 32 bytes a step, in byte lanes. The residue: (16 * high nibble) mod 30 from a table, plus the
// low nibble, less 30 when that passes 29. Its bit: four accumulators, one per byte of the
// 30-bit result, each fed by a table lookup that yields 0 outside its range of residues
// (a lookup index with its top bit set gives 0).
__attribute__((target("avx2"))) uint32_t Avx2(const uint8_t* d, size_t n) {
    // Each row repeats its 16 entries because the shuffle looks up within each 128-bit half. In
    // the first row, high nibble 14 gives 224 mod 30 = 14.
    alignas(32) static const int8_t tables[4][32] = {
        {0, 16, 2, 18, 4, 20, 6, 22, 8, 24, 10, 26, 12, 28, 14, 0, 0, 16, 2, 18, 4, 20, 6, 22, 8, 24, 10, 26, 12, 28, 14, 0},
        {1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 0, 0}};
    const __m256i highTimes16 = _mm256_load_si256(reinterpret_cast<const __m256i*>(tables[0]));
    const __m256i bits0to7 = _mm256_load_si256(reinterpret_cast<const __m256i*>(tables[1]));
    const __m256i bits8to15 = _mm256_load_si256(reinterpret_cast<const __m256i*>(tables[2]));
    const __m256i bits24to29 = _mm256_load_si256(reinterpret_cast<const __m256i*>(tables[3]));
    const __m256i nibble = _mm256_set1_epi8(0x0F), c29 = _mm256_set1_epi8(29), c30 = _mm256_set1_epi8(30);
    // Adding 0x70 keeps residue 5 at 0x75, which looks up entry 5, but takes residue 17 to 0x81,
    // whose top bit makes the lookup 0.
    const __m256i below16 = _mm256_set1_epi8(0x70), c16 = _mm256_set1_epi8(16);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        // The shift works on 16-bit units, so the mask must remove the bits that come in from the
        // neighbouring byte.
        __m256i high = _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble);
        __m256i r = _mm256_add_epi8(_mm256_shuffle_epi8(highTimes16, high), _mm256_and_si256(x, nibble));
        // The sum is at most 28 + 15 = 43, so one subtraction is enough and the signed compare
        // holds. Byte 215 gives 28 + 7 = 35, then 5.
        r = _mm256_sub_epi8(r, _mm256_and_si256(_mm256_cmpgt_epi8(r, c29), c30));
        __m256i low = _mm256_adds_epu8(r, below16);  // residues 0..15 keep their index
        // Residues below 16 go negative, which sets the top bit, so they add nothing to a2 and a3.
        __m256i upper = _mm256_sub_epi8(r, c16);     // residues 16..29 become 0..13
        a0 = _mm256_xor_si256(a0, _mm256_shuffle_epi8(bits0to7, low));
        a1 = _mm256_xor_si256(a1, _mm256_shuffle_epi8(bits8to15, low));
        a2 = _mm256_xor_si256(a2, _mm256_shuffle_epi8(bits0to7, upper));
        a3 = _mm256_xor_si256(a3, _mm256_shuffle_epi8(bits24to29, upper));
    }
    uint32_t m = uint32_t(XorOfBytes(a0)) | uint32_t(XorOfBytes(a1)) << 8 | uint32_t(XorOfBytes(a2)) << 16 |
                 uint32_t(XorOfBytes(a3)) << 24;
    // XOR, not OR: a residue odd in both the vector part and the tail of up to 31 bytes is even
    // overall.
    return m ^ Scalar(d + i, n - i);
}

}  // namespace

uint32_t ResidueParity30(std::span<const uint8_t> bytes) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && bytes.size() >= 64) return Avx2(bytes.data(), bytes.size());
    return Scalar(bytes.data(), bytes.size());
}
