#include "net/GSocketDefine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Exception.h"
#include "engine/scene/Player.h"
#include "engine/text/Deflate.h"
#include "net/GByteArray.h"
#include "net/MemoryStream.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A made-up table; the real one is the game server's and lives in a settings file.
std::array<uint8_t, 30> TestTable() {
    std::array<uint8_t, 30> t{};
    for (int i = 0; i < 30; ++i) t[i] = static_cast<uint8_t>(i * 37 + 11);
    return t;
}

class Codec : public ::testing::Test {
protected:
    void SetUp() override {
        GSocketDefine::SetKeyTable(TestTable());
        GSocketDefine::SetNetIdx(1);
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    static uint8_t K(int i) { return TestTable()[i]; }
    static std::shared_ptr<GByteArray> Stream(const Bytes& b) { return GByteArray::FromBytes(b.data(), b.size()); }
    static engine::ByteArrayPtr Arr(Bytes b) { return engine::ByteArray::Make(std::move(b)); }
    static uint32_t Be32(const Bytes& b, size_t at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; }
};

}  // namespace

TEST_F(Codec, ScramblerRestoresForEveryLengthAndTable) {
    std::mt19937 rng(11);
    for (int table = 0; table < 8; ++table) {
        std::array<uint8_t, 30> t;
        for (auto& x : t) x = static_cast<uint8_t>(rng());
        GSocketDefine::SetKeyTable(t);
        for (int len = 0; len <= 100; ++len) {
            Bytes d(len + 3);
            for (auto& x : d) x = static_cast<uint8_t>(rng());
            auto a = Arr(d);
            EXPECT_EQ(GSocketDefine::EncryptPak(a, len), a);  // in place, the array itself
            EXPECT_TRUE(std::equal(d.begin() + len, d.end(), a->Vector().begin() + len)) << len;  // past len untouched
            GSocketDefine::DecryptPak(a, len);
            EXPECT_EQ(a->Vector(), d) << "len " << len;
        }
    }
}

TEST_F(Codec, ScramblerByHand) {
    auto one = Arr({0x55, 0x66});
    GSocketDefine::EncryptPak(one, 1);
    EXPECT_EQ(one->Vector(), (Bytes{uint8_t(0x55 ^ K(1)), 0x66}));
    auto two = Arr({1, 2});
    GSocketDefine::EncryptPak(two, 2);  // swapped, each XORed by its new place
    EXPECT_EQ(two->Vector(), (Bytes{uint8_t(2 ^ K(2)), uint8_t(1 ^ K(3))}));
    auto three = Arr({1, 2, 3});
    GSocketDefine::EncryptPak(three, 3);
    EXPECT_EQ(three->Vector(), (Bytes{uint8_t(3 ^ K(3)), uint8_t(2 ^ K(4)), uint8_t(1 ^ K(5))}));
    auto zero = Arr({9});
    GSocketDefine::EncryptPak(zero, 0);
    EXPECT_EQ(zero->Vector(), Bytes{9});
}

TEST_F(Codec, ScramblerAndChecksumErrors) {
    auto a = Arr({1, 2, 3});
    EXPECT_THROW(GSocketDefine::EncryptPak(a, 4), engine::IndexOutOfRangeException);
    EXPECT_THROW(GSocketDefine::DecryptPak(a, -3), engine::IndexOutOfRangeException);
    EXPECT_EQ(GSocketDefine::EncryptPak(a, -2), a);
    EXPECT_THROW(GSocketDefine::CheckSum(0, a, 4), engine::IndexOutOfRangeException);
    EXPECT_EQ(a->Vector(), (Bytes{1, 2, 3}));

    // A script may put a shorter table in place: indexing past it fails before a byte changes.
    GSocketDefine::SetEncryptKey(Arr(Bytes(10, 1)));
    auto b = Arr(Bytes(20, 7));
    EXPECT_THROW(GSocketDefine::EncryptPak(b, 20), engine::IndexOutOfRangeException);
    EXPECT_EQ(b->Vector(), Bytes(20, 7));
    EXPECT_NO_THROW(GSocketDefine::EncryptPak(b, 2));  // indices 2 and 3 exist

    // Without a table nothing is scrambled or summed with made-up zeros.
    GSocketDefine::SetEncryptKey(nullptr);
    EXPECT_THROW(GSocketDefine::EncryptPak(b, 2), engine::InvalidOperationException);
    EXPECT_THROW(GSocketDefine::CheckSum(0, b, 2), engine::InvalidOperationException);
    EXPECT_THROW(GSocketDefine::Encode(1, std::make_shared<GByteArray>()), engine::InvalidOperationException);
}

TEST_F(Codec, CheckSum) {
    auto d = Arr({0, 5, 200});
    EXPECT_EQ(GSocketDefine::CheckSum(123, d, 0), 0);
    EXPECT_EQ(GSocketDefine::CheckSum(0, d, 1), K(1));
    EXPECT_EQ(GSocketDefine::CheckSum(7, d, 3), K((7 + 3 + 0) % 30) ^ K((7 + 3 + 5) % 30) ^ K((7 + 3 + 200) % 30));
    // Long inputs take the vector path; compare with the plain definition over every byte value.
    Bytes big(1001);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31);
    for (int len : {31, 32, 33, 64, 65, 96, 255, 256, 1000, 1001}) {
        int want = 0;
        for (int i = 0; i < len; ++i) want ^= K((250 + len + big[i]) % 30);
        EXPECT_EQ(GSocketDefine::CheckSum(250, Arr(big), len), want) << len;
    }
    // The remainder of a negative sum is negative: an index error, as the definition implies.
    EXPECT_THROW(GSocketDefine::CheckSum(-10, d, 1), engine::IndexOutOfRangeException);
}

TEST_F(Codec, EmptyBodyHeader) {
    auto msg = std::make_shared<GByteArray>();
    GSocketDefine::Encode(7, msg);
    Bytes p = msg->ToArray();
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(msg->GetPosition(), 0);
    EXPECT_EQ(p[0], 0x52);
    EXPECT_EQ(p[1], 0xFA);
    EXPECT_EQ(Be32(p, 2), 0u);
    EXPECT_LE(p[6], 254);
    EXPECT_EQ(Be32(p, 8), 0u);
    EXPECT_EQ(Bytes(p.begin() + 12, p.end()), (Bytes{0, 7, 0, 1}));
    EXPECT_EQ(p[7], GSocketDefine::CheckSum(p[6], Arr({0, 7, 0, 1}), 4));
    EXPECT_EQ(GSocketDefine::GetNetIdx(), 1);  // Encode reads the number, never advances it
}

TEST_F(Codec, PlainBodyHeaderIdAndSequence) {
    Bytes body{10, 20, 30, 40, 50};
    auto msg = Stream(body);
    msg->SetPosition(3);  // the whole content counts, whatever the position
    GSocketDefine::SetNetIdx(70000);
    GSocketDefine::Encode(-25536, msg);
    Bytes p = msg->ToArray();
    ASSERT_EQ(p.size(), 21u);
    EXPECT_EQ(Be32(p, 2), 5u);
    EXPECT_EQ(Be32(p, 8), 5u);
    EXPECT_EQ(p[12], 0x9C);
    EXPECT_EQ(p[13], 0x40);
    EXPECT_EQ(p[14], 0x11);  // 70000 & 0xFFFF = 4464
    EXPECT_EQ(p[15], 0x70);
    EXPECT_EQ(Bytes(p.begin() + 16, p.end()), body);
    EXPECT_EQ(p[7], GSocketDefine::CheckSum(p[6], Arr(Bytes(p.begin() + 12, p.end())), 9));

    // Its own plain packet carries n as the size, which a receiver takes for DEFLATE.
    EXPECT_THROW(GSocketDefine::Decode(msg), engine::InvalidDataException);
    EXPECT_EQ(msg->ToArray(), p);
}

TEST_F(Codec, LittleEndianStreamKeepsIdAndSequenceBigEndian) {
    auto msg = Stream({1, 2});
    msg->endian = GByteArray::LittleEndian;
    GSocketDefine::SetNetIdx(0x0102);
    GSocketDefine::Encode(0x0304, msg);
    Bytes p = msg->ToArray();
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 6), (Bytes{0xFA, 0x52, 2, 0, 0, 0}));
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 16), (Bytes{2, 0, 0, 0, 3, 4, 1, 2}));
}

TEST_F(Codec, DecodeChecksNothingOfAPlainPacket) {
    // Wrong magic, wrong checksum, a length at offset 2 that disagrees with the bytes present.
    Bytes p{0, 0, 0, 0, 0, 99, 1, 2, 0, 0, 0, 0, 0, 1, 0, 1, 7, 8, 9};
    auto msg = Stream(p);
    GSocketDefine::Decode(msg);
    EXPECT_EQ(msg->ToArray(), (Bytes{7, 8, 9}));
    auto headerOnly = Stream(Bytes(16, 0));
    GSocketDefine::Decode(headerOnly);
    EXPECT_EQ(headerOnly->GetLength(), 0);
}

TEST_F(Codec, DecodeFailuresLeaveThePacket) {
    const Bytes cases[] = {
        {0x52, 0xFA, 0, 0, 0, 2, 0, 0, 0, 0, 0, 9, 0, 1, 0, 1, 0xFF, 0xFF},  // not DEFLATE
        {0x52, 0xFA, 0, 0, 0},                                              // size reads -1
        {0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE, 0, 1, 0, 1},  // negative size
        {0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0},                               // size reads 0x0000FFFF
    };
    for (const auto& p : cases) {
        auto msg = Stream(p);
        msg->SetPosition(1);
        EXPECT_THROW(GSocketDefine::Decode(msg), engine::Exception);
        EXPECT_EQ(msg->ToArray(), p);
        EXPECT_EQ(msg->GetPosition(), 1);
    }
}

// The definition written out: header, then id, sequence number and body, the checksum over
// those three indexing the key byte by byte.
TEST_F(Codec, PlainPacketsOfEveryLengthAsDefined) {
    std::mt19937 rng(5);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
    for (size_t n : {496, 497, 1023, 1024, 1025, 4099, 70000}) lengths.push_back(n);
    GSocketDefine::SetNetIdx(0x1234);
    for (size_t n : lengths) {
        Bytes body(n);
        for (auto& b : body) b = static_cast<uint8_t>(rng());
        auto msg = Stream(body);
        msg->SetPosition(static_cast<int>(n / 2));
        const size_t capacity = msg->GetBuffer()->Length();
        GSocketDefine::Encode(-2, msg);
        const Bytes p = msg->ToArray();
        ASSERT_EQ(p.size(), n + 16) << n;
        const uint8_t seed = p[6];
        Bytes want{0x52, 0xFA};
        for (int k = 0; k < 2; ++k) {
            for (int shift = 24; shift >= 0; shift -= 8) want.push_back(static_cast<uint8_t>(n >> shift));
            if (k == 0) want.insert(want.end(), {seed, 0});
        }
        want.insert(want.end(), {0xFF, 0xFE, 0x12, 0x34});
        want.insert(want.end(), body.begin(), body.end());
        uint8_t c = 0;
        for (size_t i = 12; i < want.size(); ++i) c ^= K(static_cast<int>((seed + 4 + n + want[i]) % 30));
        want[7] = c;
        ASSERT_EQ(p, want) << n;
        EXPECT_EQ(msg->GetPosition(), 0);
        // Too little room grows the storage as single-byte writes would grow it.
        size_t grown = capacity;
        while (grown < n + 16) grown = std::max({grown + 1, size_t(256), 2 * grown});
        EXPECT_EQ(msg->GetBuffer()->Length(), grown) << n;
    }
}

TEST_F(Codec, EncodeInPlaceAndIntoStorageThatCannotGrow) {
    // Room to spare: the packet is built in the storage a caller already holds.
    auto msg = Stream({1, 2, 3});
    auto storage = msg->GetBuffer();
    GSocketDefine::Encode(1, msg);
    EXPECT_EQ(msg->GetBuffer(), storage);
    EXPECT_EQ(Bytes(storage->Data() + 16, storage->Data() + 19), (Bytes{1, 2, 3}));

    // A stream over a given array has a fixed size: a body that fits gets its header, one that
    // leaves no room for it fails with the stream unchanged.
    auto fits = std::make_shared<GByteArray>(std::make_shared<MemoryStream>(Arr(Bytes(512, 9)), true));
    fits->GetMemoryStream()->SetLength(496);
    GSocketDefine::Encode(1, fits);
    EXPECT_EQ(fits->GetLength(), 512);
    EXPECT_EQ(fits->ToArray()[16], 9);
    auto full = std::make_shared<GByteArray>(std::make_shared<MemoryStream>(Arr(Bytes(512, 9)), true));
    full->GetMemoryStream()->SetLength(497);
    full->SetPosition(7);
    EXPECT_THROW(GSocketDefine::Encode(1, full), engine::NotSupportedException);
    EXPECT_EQ(full->ToArray(), Bytes(497, 9));
    EXPECT_EQ(full->GetPosition(), 7);
}

// A stream whose storage was never handed out puts headers in and takes them off through spare
// bytes at its ends; one whose storage is shared moves its content. After every step both must
// show the same content (the seed and checksum aside), capacity and position, and the array
// handed out last must hold the content from its first byte.
TEST_F(Codec, SpareBytesAndMovedContentAgree) {
    using Packet = std::shared_ptr<GByteArray>;
    auto decodePlain = [](const Packet& m) {
        m->SetPosition(GSocketDefine::MSG_CONTENT_SIZE_POS);
        m->WriteInt(0);
        GSocketDefine::Decode(m);
    };
    const std::vector<std::pair<const char*, std::function<void(const Packet&)>>> steps = {
        {"encode", [](const Packet& m) { GSocketDefine::Encode(7, m); }},
        {"decode", decodePlain},
        {"decode again", decodePlain},
        {"encode", [](const Packet& m) { GSocketDefine::Encode(7, m); }},
        {"encode over a header", [](const Packet& m) { GSocketDefine::Encode(8, m); }},
        {"decode", decodePlain},
        {"append", [](const Packet& m) { m->SetPosition(m->GetLength()); m->WriteBytes(Bytes(300, 5)); }},
        {"encode", [](const Packet& m) { GSocketDefine::Encode(9, m); }},
        {"decode", decodePlain},
    };
    for (size_t n : {0, 1, 15, 16, 100, 480, 496, 497, 512, 600, 5000}) {
        Bytes body(n);
        for (size_t i = 0; i < n; ++i) body[i] = static_cast<uint8_t>(i * 7 + 1);
        auto spare = Stream(body), moved = Stream(body);
        moved->GetBuffer();
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(std::string(what) + ", body " + std::to_string(n));
            step(spare);
            step(moved);
            Bytes a = spare->ToArray(), b = moved->ToArray();
            ASSERT_EQ(a.size(), b.size());
            if (std::string_view(what).starts_with("encode")) {
                EXPECT_EQ(a[7], GSocketDefine::CheckSum(a[6], a.data() + 12, int(a.size()) - 12, *GSocketDefine::GetEncryptKey()));
                // Seeds differ: give the twin's to this one, so later headers compare too.
                const int at = spare->GetPosition();
                spare->SetPosition(6);
                spare->WriteByte(b[6]);
                spare->WriteByte(b[7]);
                spare->SetPosition(at);
                a = spare->ToArray();
            }
            ASSERT_EQ(a, b);
            EXPECT_EQ(spare->GetMemoryStream()->GetCapacity(), moved->GetMemoryStream()->GetCapacity());
            EXPECT_EQ(spare->GetPosition(), moved->GetPosition());
        }
        auto array = spare->GetBuffer();
        const Bytes content = spare->ToArray();
        ASSERT_EQ(array->Length(), size_t(spare->GetMemoryStream()->GetCapacity()));
        EXPECT_EQ(Bytes(array->Data(), array->Data() + content.size()), content);
        // From now on the array is the storage: what the codec writes shows in it.
        GSocketDefine::Encode(10, spare);
        if (array == spare->GetBuffer()) {
            EXPECT_EQ(Bytes(array->Data() + 16, array->Data() + 16 + content.size()), content);
        }
    }
}

TEST_F(Codec, DecodeReadsTheSizeInTheStreamsByteOrder) {
    Bytes packet{0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 1, 0, 1};
    auto z = engine::text::DeflateRaw(Bytes(300, 4));
    packet.insert(packet.end(), z.begin(), z.end());
    auto little = Stream(packet);
    little->endian = GByteArray::LittleEndian;  // 128: the chunk through which it inflates
    GSocketDefine::Decode(little);
    EXPECT_EQ(little->ToArray(), Bytes(300, 4));
    auto big = Stream(packet);  // a negative size
    EXPECT_THROW(GSocketDefine::Decode(big), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(big->ToArray(), packet);
}

TEST_F(Codec, SeedsCoverZeroTo254Evenly) {
    std::array<int, 256> count{};
    constexpr int kPerValue = 200;
    for (int i = 0; i < 255 * kPerValue; ++i) ++count[GSocketDefine::NextSeed()];
    EXPECT_EQ(count[255], 0);
    for (int v = 0; v < 255; ++v) {
        EXPECT_GT(count[v], kPerValue / 2) << v;
        EXPECT_LT(count[v], kPerValue * 2) << v;
    }
}

TEST_F(Codec, CompressedBodies) {
    GSocketDefine::SetCompressThresholdForTesting(10);
    Bytes body(300);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 7);
    auto msg = Stream(body);
    GSocketDefine::SetNetIdx(5);
    GSocketDefine::Encode(9, msg);
    Bytes p = msg->ToArray();
    const uint32_t zlen = Be32(p, 2);
    ASSERT_EQ(p.size(), 16u + zlen);
    EXPECT_EQ(Be32(p, 8), 300u);
    // The checksum covers the plain id, sequence number and uncompressed body.
    Bytes x{0, 9, 0, 5};
    x.insert(x.end(), body.begin(), body.end());
    EXPECT_EQ(p[7], GSocketDefine::CheckSum(p[6], Arr(x), 304));
    auto idseq = Arr(Bytes(p.begin() + 12, p.begin() + 16));
    GSocketDefine::DecryptPak(idseq, 4);
    EXPECT_EQ(idseq->Vector(), (Bytes{0, 9, 0, 5}));
    auto z = Arr(Bytes(p.begin() + 16, p.end()));
    GSocketDefine::DecryptPak(z, static_cast<int>(zlen));
    EXPECT_EQ(engine::text::InflateRaw(z->Span(), 1000), body);

    // A body of exactly the threshold goes out plain.
    auto edge = Stream(Bytes(10, 1));
    GSocketDefine::Encode(1, edge);
    EXPECT_EQ(edge->GetLength(), 26);

    // Received compressed bodies are plain DEFLATE (never descrambled); the size only sets the
    // chunk through which they inflate.
    for (int size : {1, 300, 100000}) {
        Bytes packet(16, 0);
        packet[11] = 1;
        packet[8] = static_cast<uint8_t>(size >> 24);
        packet[9] = static_cast<uint8_t>(size >> 16);
        packet[10] = static_cast<uint8_t>(size >> 8);
        packet[11] = static_cast<uint8_t>(size);
        auto deflated = engine::text::DeflateRaw(body);
        packet.insert(packet.end(), deflated.begin(), deflated.end());
        auto in = Stream(packet);
        GSocketDefine::Decode(in);
        EXPECT_EQ(in->ToArray(), body) << size;
    }
}

TEST_F(Codec, ABodyTooLargeForAFixedStreamLeavesThePacket) {
    // A stream over a given 512-byte array cannot grow.
    auto over512 = [](const Bytes& packet) {
        auto s = std::make_shared<GByteArray>(std::make_shared<MemoryStream>(Arr(Bytes(512)), true));
        s->GetMemoryStream()->SetLength(0);
        s->WriteBytes(packet);
        return s;
    };
    auto packetOf = [](size_t bodyLength) {
        Bytes p{0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1};
        auto z = engine::text::DeflateRaw(Bytes(bodyLength, 9));
        p.insert(p.end(), z.begin(), z.end());
        return p;
    };
    auto fits = over512(packetOf(100));
    GSocketDefine::Decode(fits);
    EXPECT_EQ(fits->ToArray(), Bytes(100, 9));

    const Bytes p = packetOf(600);
    auto tooBig = over512(p);
    EXPECT_THROW(GSocketDefine::Decode(tooBig), engine::NotSupportedException);
    EXPECT_EQ(tooBig->ToArray(), p);
}

TEST_F(Codec, InflateBombRefused) {
    Bytes zeros(8 << 20);
    auto z = engine::text::DeflateRaw(zeros);
    Bytes packet{0x52, 0xFA, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0, 1, 0, 1};
    packet.insert(packet.end(), z.begin(), z.end());
    auto msg = Stream(packet);
    EXPECT_THROW(GSocketDefine::Decode(msg), engine::InvalidDataException);
    EXPECT_EQ(msg->GetLength(), static_cast<int>(packet.size()));
    EXPECT_THROW(GSocketDefine::Decompress2(engine::ByteArray::Make(z), 1 << 20), engine::InvalidDataException);

    GSocketDefine::SetMaxInflatedSize(8 << 20);  // a higher limit is a setting
    EXPECT_EQ(GSocketDefine::Decompress2(engine::ByteArray::Make(z), 1 << 20)->Length(), zeros.size());
}

TEST_F(Codec, Decompress2Sizes) {
    auto z = GSocketDefine::Compress2(Arr(Bytes(100, 3)));
    EXPECT_EQ(GSocketDefine::Decompress2(z, 0)->Length(), 0u);
    EXPECT_EQ(GSocketDefine::Decompress2(z, 1)->Vector(), Bytes(100, 3));
    EXPECT_THROW(GSocketDefine::Decompress2(z, -1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(GSocketDefine::Decompress2(Arr({1, 2, 3}), 10), engine::InvalidDataException);
}

TEST_F(Codec, KeyTableFromASettingsFile) {
    auto path = std::filesystem::temp_directory_path() / ("bytes_key_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream f(path);
        f << "# test table\n";
        for (int i = 0; i < 30; ++i) f << (i % 2 ? "0x" : "") << (i % 2 ? "1f" : std::to_string(200 + i % 50)) << (i % 5 == 4 ? "\n" : ", ");
    }
    GSocketDefine::SetEncryptKey(nullptr);
    GSocketDefine::LoadKeyTable(path.string());
    auto key = GSocketDefine::GetEncryptKey();
    ASSERT_EQ(key->Length(), 30u);
    EXPECT_EQ((*key)[0], 200);
    EXPECT_EQ((*key)[1], 0x1f);

    {
        std::ofstream f(path);
        f << "201, 202, 203";
    }
    try {
        GSocketDefine::LoadKeyTable(path.string());
        ADD_FAILURE() << "a short table loaded";
    } catch (const engine::FormatException& e) {
        // Without the file's name, whose process number may hold the same digits.
        std::string why = e.what();
        if (auto at = why.find(path.string()); at != std::string::npos) why.erase(at, path.string().size());
        EXPECT_EQ(why.find("201"), std::string::npos) << "the error shows a key value: " << why;
    }
    EXPECT_EQ(GSocketDefine::GetEncryptKey(), key);  // a bad file changes nothing
    std::filesystem::remove(path);
    EXPECT_THROW(GSocketDefine::LoadKeyTable(path.string()), engine::IOException);
}
