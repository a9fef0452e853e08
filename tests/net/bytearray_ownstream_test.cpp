// A new byte stream keeps its memory stream inside itself: whoever holds that memory stream
// must keep the byte stream alive.
#include <gtest/gtest.h>

#include "net/GByteArray.h"

namespace {

TEST(ByteStreamOwnStream, HeldMemoryStreamOutlivesTheByteStreamsLastHolder) {
    std::shared_ptr<MemoryStream> ms;
    std::weak_ptr<GByteArray> gone;
    {
        auto b = std::make_shared<GByteArray>();
        b->WriteInt(7);
        ms = b->GetMemoryStream();
        gone = b;
    }
    EXPECT_FALSE(gone.expired());
    ms->WriteByte(1);
    EXPECT_EQ(ms->ToArray(), (std::vector<uint8_t>{0, 0, 0, 7, 1}));
    ms.reset();
    EXPECT_TRUE(gone.expired());
}

TEST(ByteStreamOwnStream, AWrapperOfAnotherStreamsMemoryStreamKeepsItAndSharesIt) {
    auto a = std::make_shared<GByteArray>();
    a->WriteShort(0x0102);
    GByteArray b(a->GetMemoryStream());
    EXPECT_EQ(b.GetMemoryStream(), a->GetMemoryStream());
    a.reset();
    b.WriteByte(3);
    EXPECT_EQ(b.ToArray(), (std::vector<uint8_t>{1, 2, 3}));
    b.Dispose();
    EXPECT_EQ(b.GetMemoryStream(), nullptr);
}

// A stream made from received bytes has no owner link to share: its memory stream moves out
// on the first request and is shared from then on, the same stream for both holders.
TEST(ByteStreamOwnStream, MemoryStreamOfAStreamMadeFromBytesIsSharedAndOutlivesIt) {
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    auto b = GByteArray::FromBytes(bytes, sizeof bytes);
    EXPECT_EQ(b->ReadShort(), 0x0102);
    std::shared_ptr<MemoryStream> ms = b->GetMemoryStream();
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(b->GetMemoryStream(), ms);
    EXPECT_EQ(ms->GetPosition(), 2);
    EXPECT_EQ(ms->GetCapacity(), 512);
    ms->WriteByte(9);  // at the shared position
    EXPECT_EQ(b->ReadByte(), 4);
    EXPECT_EQ(b->ToArray(), (std::vector<uint8_t>{1, 2, 9, 4, 5, 6}));
    std::weak_ptr<GByteArray> gone = b;
    b.reset();
    EXPECT_TRUE(gone.expired());
    ms->WriteByte(7);
    EXPECT_EQ(ms->ToArray(), (std::vector<uint8_t>{1, 2, 9, 4, 7, 6}));
}

TEST(ByteStreamOwnStream, DisposeClosesAMovedOutMemoryStream) {
    const uint8_t bytes[] = {1, 2};
    auto b = GByteArray::FromBytes(bytes, sizeof bytes);
    auto ms = b->GetMemoryStream();
    b->Dispose();
    EXPECT_EQ(b->GetMemoryStream(), nullptr);
    EXPECT_FALSE(ms->IsOpen());
}

}  // namespace
