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

}  // namespace
