/*
 * Checks how MessageBase turns a message into a packet and back, with the key table and sequence
 * number fixed before each test so that expected bytes can be worked out. A plain packet is a
 * 12-byte readable header (two marker bytes, payload length, two bytes for the checksum and its
 * first argument, inflated size) and then id, sequence and payload scrambled as one block. Decode
 * expects another layout: id and sequence readable, the body from byte 16 scrambled on its own.
 * The tests therefore build Decode's input by hand instead of feeding it what Encode wrote.
 */
#include "net/MessageBase.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/scene/Player.h"
#include "engine/text/Deflate.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Message : public ::testing::Test {
protected:
    void SetUp() override {
        // The table falls from 255 in steps of 3 to 168, so no entry wraps and all 30 differ.
        // Table and index are static state of GSocketDefine and are set again for each test.
        std::array<uint8_t, 30> t{};
        for (int i = 0; i < 30; ++i) t[i] = static_cast<uint8_t>(255 - i * 3);
        GSocketDefine::SetKeyTable(t);
        GSocketDefine::SetNetIdx(3);
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    static engine::ByteArrayPtr Arr(Bytes b) { return engine::ByteArray::Make(std::move(b)); }
    // EncryptPak works in place on the array, so the scrambled bytes are read back from it. Equal
    // bytes scrambled as part of a longer block need not give the same result, so callers pass
    // exactly the block they mean.
    static Bytes Scrambled(Bytes b) {
        auto a = Arr(std::move(b));
        GSocketDefine::EncryptPak(a, static_cast<int>(a->Length()));
        return a->Vector();
    }
    static std::shared_ptr<GByteArray> Stream(const Bytes& b) { return GByteArray::FromBytes(b.data(), b.size()); }
};

}  // namespace

TEST_F(Message, NewMessage) {
    MessageBase m;
    EXPECT_EQ(m.GetMessageID(), 0);
    ASSERT_TRUE(m.GetByteArray());
    EXPECT_EQ(m.GetByteArray()->GetLength(), 0);
    EXPECT_TRUE(m.GetByteArray()->endian.IsBig());
    EXPECT_EQ(m.ToString(), "[MessageBase: _messageID=0, _messageType=, _messageLength=0, _compressedLength=0]");
}

TEST_F(Message, EncodeScramblesIdSequenceAndPayloadTogether) {
    MessageBase m;
    m.SetMessageID(0x0102);
    m.GetByteArray()->WriteBytes(Bytes{7, 8, 9});
    m.Encode();
    Bytes p = m.GetByteArray()->ToArray();
    // 12 header bytes, 2 for the id, 2 for the sequence and 3 of payload make 19. The position is
    // back at 0, ready for a reader to start at the header.
    ASSERT_EQ(p.size(), 19u);
    EXPECT_EQ(m.GetByteArray()->GetPosition(), 0);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 6), (Bytes{0x52, 0xFA, 0, 0, 0, 3}));
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 12), (Bytes{0, 0, 0, 0}));  // size 0, unlike the codec
    const Bytes x{1, 2, 0, 3, 7, 8, 9};
    // The checksum covers the block before scrambling, all 7 bytes from the id to the end of the
    // payload, and takes byte 6 of the header as its first argument.
    EXPECT_EQ(p[7], GSocketDefine::CheckSum(p[6], Arr(x), 7));
    EXPECT_EQ(Bytes(p.begin() + 12, p.end()), Scrambled(x));

    MessageBase empty;
    empty.Encode();
    Bytes e = empty.GetByteArray()->ToArray();
    ASSERT_EQ(e.size(), 16u);
    // The sequence is 3 again after an earlier Encode: encoding reads the index but does not
    // advance it.
    EXPECT_EQ(Bytes(e.begin() + 12, e.end()), Scrambled({0, 0, 0, 3}));
}

TEST_F(Message, LittleEndianHeader) {
    MessageBase m;
    m.GetByteArray()->endian = GByteArray::LittleEndian;
    m.GetByteArray()->WriteByte(1);
    m.Encode();
    Bytes p = m.GetByteArray()->ToArray();
    // The stream's own byte order governs the header. The 1 is the payload length, not the
    // sequence, which is 3 here.
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 6), (Bytes{0xFA, 0x52, 1, 0, 0, 0}));
}

TEST_F(Message, DecodeOfItsOwnPlainPacketDoesNotRoundTrip) {
    MessageBase m;
    m.SetMessageID(5);
    m.GetByteArray()->WriteBytes(Bytes{1, 2, 3, 4});
    m.Encode();
    m.Decode();
    // The id is read without descrambling and the payload is descrambled as a block of its own.
    EXPECT_NE(m.GetByteArray()->ToArray(), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(m.GetByteArray()->GetLength(), 4);
}

TEST_F(Message, DecodeTakesTheIdAndDescramblesTheBody) {
    Bytes packet{0x52, 0xFA, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 1};
    Bytes body = Scrambled({9, 8, 7});
    packet.insert(packet.end(), body.begin(), body.end());
    MessageBase m;
    m.SetByteArray(Stream(packet));
    m.Decode();
    EXPECT_EQ(m.GetMessageID(), 0x1234);
    EXPECT_EQ(m.GetByteArray()->ToArray(), (Bytes{9, 8, 7}));

    MessageBase h;
    // The id is a signed 16-bit value, so 0xFFFE comes out as -2. A packet that ends at byte 16
    // leaves an empty body.
    h.SetByteArray(Stream({0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0, 1}));
    h.Decode();
    EXPECT_EQ(h.GetMessageID(), -2);
    EXPECT_EQ(h.GetByteArray()->GetLength(), 0);
}

TEST_F(Message, DecodeInflatesIntoExactlyTheStatedSize) {
    auto deflated = engine::text::DeflateRaw(Bytes{1, 2, 3, 4});
    // The length field stays 0 although a body follows, and decoding still works: the body is
    // whatever comes after byte 16. The 10 in byte 11 is the inflated size, so four real bytes are
    // followed by six zeros.
    Bytes packet{0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 1, 0, 1};
    Bytes body = Scrambled(deflated);
    packet.insert(packet.end(), body.begin(), body.end());
    MessageBase m;
    m.SetByteArray(Stream(packet));
    m.Decode();
    EXPECT_EQ(m.GetByteArray()->ToArray(), (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));

    packet[11] = 2;  // shorter than the data: cut
    m.SetByteArray(Stream(packet));
    m.Decode();
    EXPECT_EQ(m.GetByteArray()->ToArray(), (Bytes{1, 2}));
}

TEST_F(Message, DecodeFailuresKeepTheContentButTakeTheId) {
    const Bytes cases[] = {
        {0x52, 0xFA, 0, 0, 0},                                                          // S reads -1
        {0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0x7F, 0, 0, 0, 0, 9, 0, 1},                      // S above the limit
        {0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 9, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF},  // not DEFLATE
    };
    for (const auto& p : cases) {
        MessageBase m;
        m.SetByteArray(Stream(p));
        EXPECT_THROW(m.Decode(), engine::Exception);
        EXPECT_EQ(m.GetByteArray()->ToArray(), p);
        // The id is taken before the step that throws. The 5-byte packet is too short to hold one
        // and gives -1; the other two carry 9 in bytes 12 and 13.
        EXPECT_EQ(m.GetMessageID(), p.size() > 14 ? 9 : -1);
    }
}

TEST_F(Message, OwnershipAndDispose) {
    MessageBase m;
    auto s = std::make_shared<GByteArray>();
    auto first = m.GetByteArray();
    m.SetByteArray(s);
    EXPECT_EQ(m.GetByteArray(), s);
    EXPECT_NE(first->GetMemoryStream(), nullptr);  // the previous stream is dropped, not disposed
    m.SetMessageID(4);
    m.Dispose();
    EXPECT_EQ(s->GetMemoryStream(), nullptr);  // the stream set from outside is disposed
    EXPECT_EQ(m.GetByteArray(), nullptr);
    m.SetMessageID(4);
    EXPECT_THROW(m.Dispose(), engine::NullReferenceException);
    EXPECT_EQ(m.GetMessageID(), 0);  // cleared before it failed
    EXPECT_THROW(m.Encode(), engine::NullReferenceException);
    EXPECT_THROW(m.Decode(), engine::NullReferenceException);
}

TEST_F(Message, CompressedEncodeMatchesTheCodec) {
    GSocketDefine::SetCompressThresholdForTesting(2);
    MessageBase m;
    m.SetMessageID(1);
    m.GetByteArray()->WriteBytes(Bytes(50, 4));
    m.Encode();
    Bytes p = m.GetByteArray()->ToArray();
    // Put back before the checks, since the threshold is static and would otherwise carry over
    // into later tests.
    GSocketDefine::SetCompressThresholdForTesting(GSocketDefine::COMPRESS_THRESHOLD);
    EXPECT_EQ((Bytes{p[8], p[9], p[10], p[11]}), (Bytes{0, 0, 0, 50}));
    // With compression the id and sequence form a scrambled block of their own and the deflated
    // body another, which is the layout Decode reads. The size field holds 50, the length before
    // deflating.
    EXPECT_EQ(Bytes(p.begin() + 12, p.begin() + 16), Scrambled({0, 1, 0, 3}));
    auto z = Arr(Bytes(p.begin() + 16, p.end()));
    GSocketDefine::DecryptPak(z, static_cast<int>(z->Length()));
    EXPECT_EQ(engine::text::InflateRaw(z->Span(), 100), Bytes(50, 4));
}
