/*
 * Checks raw deflate and inflate against each other. Data must survive the round trip whatever the
 * chunk size, the output may not grow past the limit the caller passes, and junk, empty or cut-off
 * input must raise an exception instead of giving partial data.
 */
#include "engine/text/Deflate.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine::text;

TEST(Deflate, RoundTripsAnyChunkSize) {
    std::vector<uint8_t> data(100000);
    std::mt19937 rng(7);
    for (auto& b : data) b = static_cast<uint8_t>(rng() % 16);  // compressible but not trivial
    auto z = DeflateRaw(data);
    ASSERT_LT(z.size(), data.size());
    // The last chunk size is larger than the whole 100000-byte output, the first forces one byte
    // at a time. The limit equals the data size.
    for (size_t chunk : {1u, 7u, 4096u, 1000000u}) EXPECT_EQ(InflateRaw(z, data.size(), chunk), data) << chunk;
    EXPECT_EQ(InflateRaw(DeflateRaw({}), 0), std::vector<uint8_t>{});
}

TEST(Deflate, BombStopsAtTheLimit) {
    std::vector<uint8_t> zeros(8 << 20);
    auto z = DeflateRaw(zeros);
    ASSERT_LT(z.size(), 20000u);
    EXPECT_THROW(InflateRaw(z, 1 << 20), engine::InvalidDataException);
    EXPECT_EQ(InflateRaw(z, zeros.size()).size(), zeros.size());  // exactly at the limit is fine
}

TEST(Deflate, BadAndTruncatedInputFail) {
    std::vector<uint8_t> junk{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_THROW(InflateRaw(junk, 1000), engine::InvalidDataException);
    EXPECT_THROW(InflateRaw({}, 1000), engine::InvalidDataException);
    std::vector<uint8_t> text(5000, 'x');
    auto z = DeflateRaw(text);
    z.resize(z.size() / 2);
    EXPECT_THROW(InflateRaw(z, 100000), engine::InvalidDataException);
}

TEST(Deflate, InflateIntoStopsWhenFull) {
    std::vector<uint8_t> text(300, 'q');
    auto z = DeflateRaw(text);
    // Filled with 7 so that the byte after the 300 written ones can be shown to be untouched.
    std::vector<uint8_t> small(10), big(400, 7);
    EXPECT_EQ(InflateRawInto(z, small), 10u);
    EXPECT_EQ(InflateRawInto(z, big), 300u);
    EXPECT_EQ(big[299], 'q');
    EXPECT_EQ(big[300], 7);
}
