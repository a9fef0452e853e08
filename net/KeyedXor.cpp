#include "net/KeyedXor.h"

#include <cstring>

// The vector kernels are x86's; every other processor runs the scalar kernel, which is portable.
#if defined(__x86_64__) || defined(__i386__)
#define QM_KEYED_XOR_X86 1
#include <immintrin.h>
#else
#define QM_KEYED_XOR_X86 0
#endif

// Every kernel walks from the end down, so a copy to an overlapping higher address reads each
// byte before anything is stored over it. XOR does not care about the order.

namespace {

constexpr unsigned kKeyLen = 30;

// One byte at a time, straight from the key: for short runs, where building T does not pay.
template <bool kCopy>
uint8_t Bytewise(const uint8_t* src, uint8_t* dst, size_t n, const uint8_t* key, unsigned base) {
    uint8_t r = 0;
    while (n > 0) {
        uint8_t b = src[--n];
        if constexpr (kCopy) dst[n] = b;
        r ^= key[(base + b) % kKeyLen];
    }
    return r;
}

template <bool kCopy>
uint8_t Scalar(const uint8_t* src, uint8_t* dst, size_t n, const uint8_t* key, unsigned base) {
    // T[30j + r] = key[(base + r) mod 30]: a run of the key from base every 30 entries, each run
    // overhanging 2 entries into the next with the values that one starts with.
    uint8_t thrice[3 * kKeyLen], t[256 + 32];
    for (unsigned k = 0; k < 3; ++k) std::memcpy(thrice + kKeyLen * k, key, kKeyLen);
    for (size_t at = 0; at < 256; at += kKeyLen) std::memcpy(t + at, thrice + base, 32);
    uint8_t r0 = 0, r1 = 0, r2 = 0, r3 = 0;
    size_t i = n;
    while (i >= 8) {
        i -= 8;
        uint64_t w;
        std::memcpy(&w, src + i, 8);
        if constexpr (kCopy) std::memcpy(dst + i, &w, 8);
        r0 ^= t[w & 0xFF] ^ t[w >> 32 & 0xFF];
        r1 ^= t[w >> 8 & 0xFF] ^ t[w >> 40 & 0xFF];
        r2 ^= t[w >> 16 & 0xFF] ^ t[w >> 48 & 0xFF];
        r3 ^= t[w >> 24 & 0xFF] ^ t[w >> 56];
    }
    return r0 ^ r1 ^ r2 ^ r3 ^ Bytewise<kCopy>(src, dst, i, key, base);
}

#if QM_KEYED_XOR_X86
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
// 30-bit parity, each fed by a lookup that yields 0 outside its range of residues (a lookup
// index with its top bit set gives 0). Equal entries cancel in pairs, so the key is consulted
// once per residue that occurs an odd number of times.
template <bool kCopy>
__attribute__((target("avx2"))) uint8_t Avx2(const uint8_t* src, uint8_t* dst, size_t n, const uint8_t* key, unsigned base) {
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
    const __m256i below16 = _mm256_set1_epi8(0x70), c16 = _mm256_set1_epi8(16);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
    size_t i = n;
    while (i >= 32) {
        i -= 32;
        __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if constexpr (kCopy) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), x);
        __m256i high = _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble);
        __m256i r = _mm256_add_epi8(_mm256_shuffle_epi8(highTimes16, high), _mm256_and_si256(x, nibble));
        r = _mm256_sub_epi8(r, _mm256_and_si256(_mm256_cmpgt_epi8(r, c29), c30));
        __m256i low = _mm256_adds_epu8(r, below16);  // residues 0..15 keep their index
        __m256i upper = _mm256_sub_epi8(r, c16);     // residues 16..29 become 0..13
        a0 = _mm256_xor_si256(a0, _mm256_shuffle_epi8(bits0to7, low));
        a1 = _mm256_xor_si256(a1, _mm256_shuffle_epi8(bits8to15, low));
        a2 = _mm256_xor_si256(a2, _mm256_shuffle_epi8(bits0to7, upper));
        a3 = _mm256_xor_si256(a3, _mm256_shuffle_epi8(bits24to29, upper));
    }
    uint32_t odd = uint32_t(XorOfBytes(a0)) | uint32_t(XorOfBytes(a1)) << 8 | uint32_t(XorOfBytes(a2)) << 16 |
                   uint32_t(XorOfBytes(a3)) << 24;
    uint8_t r = 0;
    for (unsigned j = 0, k = base; odd; ++j, odd >>= 1, k = k + 1 == kKeyLen ? 0 : k + 1)
        if (odd & 1) r ^= key[k];
    return r ^ Bytewise<kCopy>(src, dst, i, key, base);
}

// T[64h .. 64h + 63] in a register: the key permuted by (base + v) mod 30, from v mod 30 plus base
// less 30 where that passes 29.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) __m512i Half(int h, __m512i key, __m512i base) {
    const __m512i c30 = _mm512_set1_epi8(kKeyLen);
    __m512i k = _mm512_add_epi8(_mm512_load_si512(KeyedXor::kResidue.data() + 64 * h), base);
    k = _mm512_mask_sub_epi8(k, _mm512_cmpge_epu8_mask(k, c30), k, c30);
    return _mm512_permutex2var_epi8(key, k, key);  // indices below 64: the first operand only
}

// 64 bytes a step. T repeats every 30 entries, so T[b] = T[b mod 120], and b mod 120 is two
// steps of min(b, b - 120) (a wrapped difference is the larger); vpermi2b then looks it up in
// T[0..127]. The bytes below the last whole step go through one masked step.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i Mod120(__m512i x) {
    const __m512i c120 = _mm512_set1_epi8(120);
    x = _mm512_min_epu8(x, _mm512_sub_epi8(x, c120));
    return _mm512_min_epu8(x, _mm512_sub_epi8(x, c120));
}

template <bool kCopy>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) uint8_t Avx512(const uint8_t* src, uint8_t* dst, size_t n,
                                                                     const uint8_t* keyBytes, unsigned base) {
    const __m512i key = _mm512_maskz_loadu_epi8((uint64_t(1) << kKeyLen) - 1, keyBytes);
    const __m512i b = _mm512_set1_epi8(static_cast<char>(base));
    const __m512i t0 = Half(0, key, b), t1 = Half(1, key, b);
    __m512i acc = _mm512_setzero_si512();
    size_t i = n;
    while (i >= 128) {  // two steps at once: one three-way XOR takes both lookups in
        i -= 128;
        __m512i x = _mm512_loadu_si512(src + i + 64), y = _mm512_loadu_si512(src + i);
        if constexpr (kCopy) {
            _mm512_storeu_si512(dst + i + 64, x);
            _mm512_storeu_si512(dst + i, y);
        }
        acc = _mm512_ternarylogic_epi64(acc, _mm512_permutex2var_epi8(t0, Mod120(x), t1),
                                        _mm512_permutex2var_epi8(t0, Mod120(y), t1), 0x96);
    }
    if (i >= 64) {
        i -= 64;
        __m512i x = _mm512_loadu_si512(src + i);
        if constexpr (kCopy) _mm512_storeu_si512(dst + i, x);
        acc = _mm512_xor_si512(acc, _mm512_permutex2var_epi8(t0, Mod120(x), t1));
    }
    if (i > 0) {
        const __mmask64 in = (uint64_t(1) << i) - 1;
        __m512i x = _mm512_maskz_loadu_epi8(in, src);
        if constexpr (kCopy) _mm512_mask_storeu_epi8(dst, in, x);
        acc = _mm512_xor_si512(acc, _mm512_maskz_permutex2var_epi8(in, t0, Mod120(x), t1));
    }
    // Folded in memory: gcc 12's half-extracts warn of an uninitialised operand.
    alignas(64) uint64_t lanes[8];
    _mm512_store_si512(lanes, acc);
    uint64_t w = 0;
    for (uint64_t lane : lanes) w ^= lane;
    w ^= w >> 32;
    w ^= w >> 16;
    w ^= w >> 8;
    return static_cast<uint8_t>(w);
}

#endif  // QM_KEYED_XOR_X86

template <bool kCopy>
uint8_t Run(KeyedXor::Kernel kernel, const uint8_t* src, uint8_t* dst, size_t n, const uint8_t* key, unsigned base) {
#if QM_KEYED_XOR_X86
    switch (kernel) {
        case KeyedXor::Kernel::Avx512: return Avx512<kCopy>(src, dst, n, key, base);
        case KeyedXor::Kernel::Avx2: return Avx2<kCopy>(src, dst, n, key, base);
        case KeyedXor::Kernel::Scalar: break;
    }
#else
    (void)kernel;  // none runs here but the scalar kernel
#endif
    return Scalar<kCopy>(src, dst, n, key, base);
}

}  // namespace

bool KeyedXor::Runs(Kernel kernel) {
#if QM_KEYED_XOR_X86
    switch (kernel) {
        case Kernel::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
        case Kernel::Avx2: return __builtin_cpu_supports("avx2");
        case Kernel::Scalar: break;
    }
    return true;
#else
    return kernel == Kernel::Scalar;
#endif
}

KeyedXor::Kernel KeyedXor::Best() {
    static const Kernel best = Runs(Kernel::Avx512) ? Kernel::Avx512 : Runs(Kernel::Avx2) ? Kernel::Avx2 : Kernel::Scalar;
    return best;
}

uint8_t KeyedXor::Of(std::span<const uint8_t> bytes, Kernel kernel) const {
    return Run<false>(kernel, bytes.data(), nullptr, bytes.size(), key_, base_);
}

uint8_t KeyedXor::CopyUp(const uint8_t* src, uint8_t* dst, size_t n, Kernel kernel) const {
    return Run<true>(kernel, src, dst, n, key_, base_);
}
