#pragma once
// The packet checksum XORs key[(base + b) mod 30] over the bytes b, base being (seed + len) mod 30:
// the XOR of T[b] for the 256-entry table T[v] = key[(base + v) mod 30]. Three kernels compute it:
// - Avx512: T[0..127] in two registers (byte permutes of the key), b reduced mod 120 (a multiple
//   of 30), one 128-entry lookup per 64 bytes;
// - Avx2: which residues of b mod 30 occur an odd number of times, then one key entry per residue;
// - Scalar: T in memory, one lookup per byte.
// The vector kernels are built for x86 only; elsewhere only Scalar runs. Best() is the fastest
// this CPU runs; the others stay reachable so tests can compare them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class KeyedXor {
public:
    enum class Kernel { Scalar, Avx2, Avx512 };

    // key: at least 30 entries, read while this object is used; base: 0 to 29.
    KeyedXor(const uint8_t* key, unsigned base) : key_(key), base_(base) {}

    static bool Runs(Kernel kernel);
    static Kernel Best();

    uint8_t operator[](uint8_t v) const {
        unsigned k = kResidue[v] + base_;
        return key_[k >= 30 ? k - 30 : k];
    }
    uint8_t Of(std::span<const uint8_t> bytes, Kernel kernel = Best()) const;
    // Of the n bytes at src while copying them to dst. dst may overlap src from above (the copy
    // runs from the end down), which moves a body up in place, touching it once.
    uint8_t CopyUp(const uint8_t* src, uint8_t* dst, size_t n, Kernel kernel = Best()) const;

    // v mod 30 for every byte value v.
    alignas(64) static constexpr std::array<uint8_t, 256> kResidue = [] {
        std::array<uint8_t, 256> r{};
        for (unsigned v = 0; v < r.size(); ++v) r[v] = static_cast<uint8_t>(v % 30);
        return r;
    }();

private:
    const uint8_t* key_;
    unsigned base_;
};
