/*
 * Checks a fixed-size buffer whose position doubles as its fill mark. WriteFromStream reads one
 * block into the space after the mark and moves the mark on; ReadToByteArray appends the bytes
 * before the mark to a byte stream and leaves the mark alone, so calling it twice appends them
 * twice. Clear zeroes the storage and resets the mark, and Dispose gives the storage up.
 */
#include "net/GByteBuffer.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "net/GByteArray.h"
#include "net/MemoryStream.h"

namespace {
// The bytes count up from 1, so none of the short sources holds a 0 that could pass for empty
// buffer space. The rewind is needed because reading starts at the stream's position.
std::shared_ptr<MemoryStream> Source(size_t n) {
    auto ms = std::make_shared<MemoryStream>();
    for (size_t i = 0; i < n; ++i) ms->WriteByte(static_cast<uint8_t>(i + 1));
    ms->SetPosition(0);
    return ms;
}
}  // namespace

TEST(GByteBuffer, NewAndTheFillMark) {
    GByteBuffer b(8);
    EXPECT_EQ(b.GetLength(), 8);
    EXPECT_EQ(b.GetPosition(), 0);
    EXPECT_EQ(b.GetBytesAvailable(), 8);
    EXPECT_EQ(b.GetBuffer()->Vector(), std::vector<uint8_t>(8, 0));
    b.SetPosition(20);
    EXPECT_EQ(b.GetPosition(), 8);
    // Only the upper end is clamped. A negative mark is kept, so the space left becomes 8 + 3 =
    // 11, and the next fill throws.
    b.SetPosition(-3);
    EXPECT_EQ(b.GetPosition(), -3);
    EXPECT_EQ(b.GetBytesAvailable(), 11);
    EXPECT_THROW(GByteBuffer(-1), engine::Exception);
}

TEST(GByteBuffer, FillsByOneBlockReadPerCall) {
    GByteBuffer b(8);
    auto five = Source(5);
    EXPECT_EQ(b.WriteFromStream(five), 5);
    EXPECT_EQ(b.GetPosition(), 5);
    EXPECT_EQ(b.WriteFromStream(five), 0);

    GByteBuffer c(8);
    auto twelve = Source(12);
    EXPECT_EQ(c.WriteFromStream(twelve), 8);
    EXPECT_EQ(c.WriteFromStream(twelve), 0);
    EXPECT_EQ(twelve->GetLength() - twelve->GetPosition(), 4);
    EXPECT_EQ(c.WriteFromStream(nullptr), 0);

    GByteBuffer d(4);
    d.SetPosition(-1);
    EXPECT_THROW(d.WriteFromStream(Source(3)), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(d.GetPosition(), -1);
}

TEST(GByteBuffer, AppendsTheFilledPart) {
    GByteBuffer b(8);
    b.WriteFromStream(Source(5));
    auto s = std::make_shared<GByteArray>();
    b.ReadToByteArray(s);
    EXPECT_EQ(s->ToArray(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s->GetPosition(), 5);
    EXPECT_EQ(b.GetPosition(), 5);
    b.ReadToByteArray(s);
    EXPECT_EQ(s->GetLength(), 10);
    b.ReadToByteArray(nullptr);

    b.Clear();
    EXPECT_EQ(b.GetPosition(), 0);
    EXPECT_EQ(b.GetBuffer()->Vector(), std::vector<uint8_t>(8, 0));
}

TEST(GByteBuffer, Dispose) {
    GByteBuffer b(8);
    b.WriteFromStream(Source(3));
    b.Dispose();
    EXPECT_EQ(b.GetBuffer(), nullptr);
    EXPECT_EQ(b.GetPosition(), 0);
    EXPECT_THROW(b.GetLength(), engine::NullReferenceException);
    EXPECT_THROW(b.Clear(), engine::NullReferenceException);
    // A null source is answered with 0 before the storage is touched, so this works even after
    // Dispose, while a real source throws.
    EXPECT_EQ(b.WriteFromStream(nullptr), 0);
    EXPECT_THROW(b.WriteFromStream(Source(1)), engine::Exception);
    auto s = std::make_shared<GByteArray>();
    b.ReadToByteArray(s);
    EXPECT_EQ(s->GetLength(), 0);
    b.Dispose();
}
