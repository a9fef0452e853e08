/*
 * Compares each kernel of a keyed XOR sum with a plain loop that serves as the definition. A sum
 * is built from 30 key bytes and a base, then run over data either in place or while copying the
 * data to a higher address. The parameterized tests run once per kernel and are skipped where the
 * CPU lacks it. Lengths, starts and shifts are chosen so that block steps, leftovers and
 * overlapping copies all occur.
 */
#include "net/KeyedXor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Kernel = KeyedXor::Kernel;

// Each data byte picks a key byte and the picks are XORed together; empty data gives 0. With base
// 29 and byte 255 the index is 284 % 30 = 14.
uint8_t Reference(const uint8_t* key, unsigned base, const uint8_t* d, size_t n) {
    uint8_t r = 0;
    for (size_t i = 0; i < n; ++i) r ^= key[(base + d[i]) % 30];
    return r;
}

Bytes Random(std::mt19937& rng, size_t n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

// Lengths around every step width and the masked rest, a few large ones, from starts that are
// not aligned.
std::vector<size_t> Lengths() {
    std::vector<size_t> n;
    for (size_t i = 0; i <= 300; ++i) n.push_back(i);
    for (size_t big : {1023, 1024, 1025, 4096 + 37, 65536, 65536 + 63}) n.push_back(big);
    return n;
}

class KeyedXorKernel : public ::testing::TestWithParam<Kernel> {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, which would otherwise execute
        // instructions the CPU does not have.
        if (!KeyedXor::Runs(GetParam())) GTEST_SKIP() << "this CPU does not run the kernel";
        for (auto& k : key_) k = static_cast<uint8_t>(rng_());
    }
    // The fixed seed makes a failing length reproducible.
    std::mt19937 rng_{2024};
    uint8_t key_[30];
};

}  // namespace

TEST(KeyedXor, BestRunsAndScalarAlwaysRuns) {
    EXPECT_TRUE(KeyedXor::Runs(Kernel::Scalar));
    EXPECT_TRUE(KeyedXor::Runs(KeyedXor::Best()));
}

TEST_P(KeyedXorKernel, MatchesTheDefinition) {
    // The longest length, 65536 + 63, is read from a start of at most 7, so the extra 64 + 8 bytes
    // keep every read inside the data.
    Bytes data = Random(rng_, 65536 + 64 + 8);
    for (size_t n : Lengths()) {
        size_t start = n % 8;
        unsigned base = static_cast<unsigned>(n % 30);
        const KeyedXor sum(key_, base);
        EXPECT_EQ(sum.Of({data.data() + start, n}, GetParam()), Reference(key_, base, data.data() + start, n)) << "n " << n;
    }
    // Every byte value against every base.
    Bytes all(256);
    for (int v = 0; v < 256; ++v) all[v] = static_cast<uint8_t>(v);
    for (unsigned base = 0; base < 30; ++base) {
        const KeyedXor sum(key_, base);
        // The sum of one byte is the chosen key byte itself, so a failure names the exact base and
        // value.
        for (int v = 0; v < 256; ++v) ASSERT_EQ(sum.Of({all.data() + v, 1}, GetParam()), key_[(base + v) % 30]) << base << " " << v;
        EXPECT_EQ(sum.Of(all, GetParam()), Reference(key_, base, all.data(), all.size())) << base;
    }
}

TEST_P(KeyedXorKernel, CopyUpMovesTheBytesOnceWhileSumming) {
    constexpr size_t kGuard = 70;
    for (size_t n : Lengths()) {
        for (size_t shift : {size_t(1), size_t(16), size_t(63), size_t(64), size_t(65)}) {
            const Bytes body = Random(rng_, n);
            // At least one byte lies before the body, so a write below it can be noticed.
            size_t start = 1 + n % 7;
            Bytes buf = Random(rng_, start + n + shift + kGuard);
            std::copy(body.begin(), body.end(), buf.begin() + start);
            const Bytes before = buf;
            unsigned base = static_cast<unsigned>((n + shift) % 30);
            const KeyedXor sum(key_, base);
            // With shift 1 the target overlaps nearly the whole source. Bytes must be read before
            // the copy overwrites them, and each must enter the sum once, in its old value.
            ASSERT_EQ(sum.CopyUp(buf.data() + start, buf.data() + start + shift, n, GetParam()), Reference(key_, base, body.data(), n))
                << "n " << n << " shift " << shift;
            ASSERT_TRUE(std::equal(body.begin(), body.end(), buf.begin() + start + shift)) << "n " << n << " shift " << shift;
            // Below the body's first byte and past its new end nothing changes.
            ASSERT_TRUE(std::equal(before.begin(), before.begin() + start, buf.begin())) << n;
            ASSERT_TRUE(std::equal(before.begin() + start + shift + n, before.end(), buf.begin() + start + shift + n)) << n;
        }
        // Into separate storage.
        const Bytes src = Random(rng_, n);
        // The marker bytes on both sides reveal a write of even one byte too many.
        Bytes dst(n + 2, 0xA5);
        const KeyedXor sum(key_, 3);
        ASSERT_EQ(sum.CopyUp(src.data(), dst.data() + 1, n, GetParam()), Reference(key_, 3, src.data(), n)) << n;
        ASSERT_TRUE(std::equal(src.begin(), src.end(), dst.begin() + 1)) << n;
        ASSERT_EQ(dst.front(), 0xA5);
        ASSERT_EQ(dst.back(), 0xA5);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKernel, KeyedXorKernel, ::testing::Values(Kernel::Scalar, Kernel::Avx2, Kernel::Avx512),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Kernel::Avx512: return "Avx512";
                                 case Kernel::Avx2: return "Avx2";
                                 case Kernel::Scalar: break;
                             }
                             return "Scalar";
                         });
