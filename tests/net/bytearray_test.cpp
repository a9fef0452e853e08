/*
 * Checks the byte stream through its public calls: each test writes values or starts from fixed
 * bytes, then compares the content, the position and any value read back. One position serves
 * reads and writes, so a test that reads its own output first sets the position back or builds a
 * second stream over the expected bytes. Numbers and length prefixes follow the stream's endian
 * field, while text bytes and single bytes do not. Other tests fix what happens at the edges:
 * reads past the end, gaps, rejected arguments, storage growth, and use after Dispose or after the
 * wrapped memory stream is closed.
 */
#include "net/GByteArray.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "engine/core/Exception.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes ints so that the tables can list byte values without casts; each is cut to its low eight
// bits.
Bytes Hex(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(static_cast<uint8_t>(x));
    return b;
}

// The stream starts at position 0 with the given bytes as its content, ready to be read. The byte
// order is set afterwards and affects only later calls, because the content is taken as it stands.
std::shared_ptr<GByteArray> Over(const Bytes& b, const char* endian = GByteArray::BigEndian) {
    auto s = GByteArray::FromBytes(b.data(), b.size());
    s->endian = endian;
    return s;
}

}  // namespace

TEST(GByteArray, NewStream) {
    GByteArray s;
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetPosition(), 0);
    EXPECT_EQ(s.GetBytesAvailable(), 0);
    EXPECT_TRUE(s.ToArray().empty());
    auto buf = s.GetBuffer();
    // This has to be an ASSERT: the count below reads 512 bytes, which would run off a shorter
    // array. The storage is there in full, and zeroed, while the length is still 0.
    ASSERT_EQ(buf->Length(), 512u);
    EXPECT_EQ(std::count(buf->Data(), buf->Data() + 512, 0), 512);
    EXPECT_EQ(s.endian, "BIG_ENDIAN");
}

// Each number written in both orders gives the expected bytes, and reading those bytes gives
// the number back. Only the exact text "BIG_ENDIAN" selects big-endian.
TEST(GByteArray, NumbersByteExactInBothOrders) {
    // One row holds both directions of a number. The value read back is kept as text so that
    // integers, floats and booleans fit the same table.
    struct Case {
        const char* name;
        std::function<void(GByteArray&)> write;
        std::function<std::string(GByteArray&)> read;
        Bytes big;
        std::string value;
    };
    // For floating-point values std::to_string prints six decimals, which is enough here because
    // 1.5 and -2 are exact in binary and in that text.
    auto str = [](auto v) { return std::to_string(v); };
    const Case cases[] = {
        {"short -2", [](GByteArray& s) { s.WriteShort(-2); }, [&](GByteArray& s) { return str(s.ReadShort()); }, Hex({0xFF, 0xFE}), "-2"},
        {"int 1", [](GByteArray& s) { s.WriteInt(1); }, [&](GByteArray& s) { return str(s.ReadInt()); }, Hex({0, 0, 0, 1}), "1"},
        {"int min", [](GByteArray& s) { s.WriteInt(INT32_MIN); }, [&](GByteArray& s) { return str(s.ReadInt()); }, Hex({0x80, 0, 0, 0}), "-2147483648"},
        {"long -42", [](GByteArray& s) { s.WriteLong(-42); }, [&](GByteArray& s) { return str(s.ReadLong()); },
         Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD6}), "-42"},
        {"long text", [](GByteArray& s) { s.WriteStringToLong(std::string(" \t-42 ")); }, [](GByteArray& s) { return s.ReadLongToString(); },
         Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD6}), "-42"},
        {"long text max", [](GByteArray& s) { s.WriteStringToLong(std::string("+9223372036854775807")); },
         [](GByteArray& s) { return s.ReadLongToString(); }, Hex({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "9223372036854775807"},
        {"float 1.5", [](GByteArray& s) { s.WriteFloat(1.5f); }, [&](GByteArray& s) { return str(s.ReadFloat()); }, Hex({0x3F, 0xC0, 0, 0}), str(1.5f)},
        {"double -2", [](GByteArray& s) { s.WriteDouble(-2.0); }, [&](GByteArray& s) { return str(s.ReadDouble()); },
         Hex({0xC0, 0, 0, 0, 0, 0, 0, 0}), str(-2.0)},
        {"byte 255", [](GByteArray& s) { s.WriteByte(255); }, [&](GByteArray& s) { return str(s.ReadByte()); }, Hex({0xFF}), "255"},
        {"bool", [](GByteArray& s) { s.WriteBoolean(true); s.WriteBoolean(false); },
         [](GByteArray& s) {
             // The first read is finished in its own statement. Put into one expression with the
             // second, the two reads could run in either order and swap the letters.
             std::string r = s.ReadBoolean() ? "T" : "F";
             return r + (s.ReadBoolean() ? "T" : "F");
         },
         Hex({1, 0}), "TF"},
    };
    // These all have to give little-endian: a wrong case, a trailing space, an empty text and no
    // text at all count the same as the proper little-endian name.
    const std::optional<std::string> littleSpellings[] = {std::string("LITTLE_ENDIAN"), std::string("big_endian"),
                                                          std::string("BIG_ENDIAN "), std::string(""), std::nullopt};
    for (const auto& c : cases) {
        GByteArray big;
        c.write(big);
        EXPECT_EQ(big.ToArray(), c.big) << c.name;
        EXPECT_EQ(big.GetPosition(), static_cast<int>(c.big.size())) << c.name;
        // Reading starts from the expected bytes and not from the stream just written, so a write
        // error and a matching read error cannot cancel out.
        auto back = Over(c.big);
        EXPECT_EQ(c.read(*back), c.value) << c.name;
        EXPECT_EQ(back->GetBytesAvailable(), 0) << c.name;

        // Multi-byte numbers reverse; byte sequences (bool, byte) do not.
        Bytes little = c.big;
        // The bool row has two bytes, but they come from two one-byte writes and so keep their
        // order. A row such as short -2 turns from FF FE into FE FF.
        if (c.big.size() > 1 && std::string(c.name) != "bool") std::reverse(little.begin(), little.end());
        for (const auto& spelling : littleSpellings) {
            GByteArray s;
            s.endian = spelling;
            c.write(s);
            EXPECT_EQ(s.ToArray(), little) << c.name << " " << spelling.value_or("(null)");
            auto r = Over(little);
            r->endian = spelling;
            EXPECT_EQ(c.read(*r), c.value) << c.name;
        }
    }
}

TEST(GByteArray, BooleanReadsTrueOnlyForOne) {
    auto s = Over(Hex({1, 2, 0}));
    EXPECT_TRUE(s->ReadBoolean());
    EXPECT_FALSE(s->ReadBoolean());
    EXPECT_FALSE(s->ReadBoolean());
    // A read past the end yields 255, and since only 1 counts as true the result is false, not an
    // error.
    EXPECT_FALSE(s->ReadBoolean());  // past the end
}

TEST(GByteArray, ReadsPastTheEndGiveFF) {
    GByteArray s;
    s.WriteInt(5);
    // Writing left the position at 4, which is also the length, so the read gets four FF bytes,
    // which make -1, and the position stays put.
    EXPECT_EQ(s.ReadInt(), -1);
    EXPECT_EQ(s.GetPosition(), 4);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadInt(), 5);

    // The two missing bytes are taken as FF in stream order. Big-endian puts them at the low end,
    // 12 34 FF FF, and little-endian at the high end, giving FFFF3412.
    EXPECT_EQ(Over(Hex({0x12, 0x34}))->ReadInt(), static_cast<int32_t>(0x1234FFFF));
    EXPECT_EQ(Over(Hex({0x12, 0x34}), GByteArray::LittleEndian)->ReadInt(), static_cast<int32_t>(0xFFFF3412));
    auto partial = Over(Hex({0x12, 0x34}));
    partial->ReadInt();
    EXPECT_EQ(partial->GetPosition(), 2);  // never past the end

    GByteArray empty;
    EXPECT_EQ(empty.ReadByte(), 255);
    EXPECT_EQ(empty.GetPosition(), 0);
    EXPECT_EQ(empty.ReadShort(), -1);
    EXPECT_EQ(empty.ReadLong(), -1);
    // The floating-point results are compared by their bits, because all ones is a NaN and a NaN
    // never equals itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(empty.ReadFloat()), 0xFFFFFFFFu);
    EXPECT_EQ(std::bit_cast<uint64_t>(empty.ReadDouble()), ~uint64_t(0));
    // The field is filled up to 61 FF FF. FF is never valid in UTF-8, so each one decodes to the
    // replacement character, whose own encoding is EF BF BD.
    EXPECT_EQ(Over(Hex({0x61}))->ReadUTF(3), "a\xEF\xBF\xBD\xEF\xBF\xBD");

    // Past the end by setting the position: reads give FF, BytesAvailable goes negative.
    auto s2 = Over(Hex({1, 2}));
    s2->SetPosition(5);
    // The count is length minus position without a floor, here 2 - 5 = -3. Callers that loop until
    // it equals 0 would miss this state.
    EXPECT_EQ(s2->GetBytesAvailable(), -3);
    EXPECT_EQ(s2->ReadShort(), -1);
    EXPECT_EQ(s2->GetPosition(), 5);
}

// The two text formats count differently. WriteUTF without a length writes a byte count that
// includes a closing zero, so "abc" gets 4; with a length it fills exactly that many bytes and
// keeps the last for the zero. WriteString counts characters and adds no zero, so two Chinese
// characters get prefix 2 followed by four bytes. A character outside the 16-bit range counts as 2
// although one '?' is written for it.
TEST(GByteArray, TextsByteExact) {
    struct Case {
        const char* name;
        std::function<void(GByteArray&)> write;
        Bytes bytes;
    };
    // A WriteString field is padded by characters too: one two-byte character in a field of 2
    // leaves one character to fill, so one zero follows and the field takes 3 bytes. A negative
    // length there selects the prefixed form, while WriteUTF rejects it.
    const Case cases[] = {
        {"utf abc", [](GByteArray& s) { s.WriteUTF(std::string("abc")); }, Hex({0, 0, 0, 4, 0x61, 0x62, 0x63, 0})},
        {"utf abc/3", [](GByteArray& s) { s.WriteUTF(std::string("abc"), 3); }, Hex({0x61, 0x62, 0})},
        {"utf abc/6", [](GByteArray& s) { s.WriteUTF(std::string("abc"), 6); }, Hex({0x61, 0x62, 0x63, 0, 0, 0})},
        {"utf abc/1", [](GByteArray& s) { s.WriteUTF(std::string("abc"), 1); }, Hex({0})},
        {"utf empty", [](GByteArray& s) { s.WriteUTF(std::string("")); }, Hex({0, 0, 0, 1, 0})},
        {"utf cut", [](GByteArray& s) { s.WriteUTF(std::string("中"), 3); }, Hex({0xE4, 0xB8, 0})},  // cut by bytes
        {"utf lone surrogate", [](GByteArray& s) { s.WriteUTF(std::string("\xED\xA0\x80")); }, Hex({0, 0, 0, 4, 0xEF, 0xBF, 0xBD, 0})},
        {"utf little", [](GByteArray& s) { s.endian = GByteArray::LittleEndian; s.WriteUTF(std::string("a")); }, Hex({2, 0, 0, 0, 0x61, 0})},
        {"gbk ab", [](GByteArray& s) { s.WriteString(std::string("ab")); }, Hex({0, 0, 0, 2, 0x61, 0x62})},
        {"gbk ab/4", [](GByteArray& s) { s.WriteString(std::string("ab"), 4); }, Hex({0x61, 0x62, 0, 0})},
        {"gbk abcdef/4", [](GByteArray& s) { s.WriteString(std::string("abcdef"), 4); }, Hex({0x61, 0x62, 0x63, 0x64})},
        {"gbk two-byte", [](GByteArray& s) { s.WriteString(std::string("中文")); }, Hex({0, 0, 0, 2, 0xD6, 0xD0, 0xCE, 0xC4})},
        {"gbk field of chars", [](GByteArray& s) { s.WriteString(std::string("中"), 2); }, Hex({0xD6, 0xD0, 0})},
        {"gbk negative length", [](GByteArray& s) { s.WriteString(std::string("a"), -3); }, Hex({0, 0, 0, 1, 0x61})},
        {"gbk outside", [](GByteArray& s) { s.WriteString(std::string("\xF0\x9F\x98\x80")); }, Hex({0, 0, 0, 2, '?'})},
        {"lua", [](GByteArray& s) { s.WriteLuaBytes(std::string("中a")); }, Hex({0xD6, 0xD0, 0x61})},
        {"lua empty", [](GByteArray& s) { s.WriteLuaBytes(std::string("")); }, Bytes{}},
    };
    for (const auto& c : cases) {
        GByteArray s;
        c.write(s);
        EXPECT_EQ(s.ToArray(), c.bytes) << c.name;
    }
}

TEST(GByteArray, TextReadsKeepEveryByte) {
    // The closing zero that WriteUTF adds is part of the counted bytes and is returned. The
    // expected string is built with an explicit length because a plain literal would end at that
    // zero.
    EXPECT_EQ(Over(Hex({0, 0, 0, 4, 0x61, 0x62, 0x63, 0}))->ReadUTF(), std::string("abc\0", 4));
    EXPECT_EQ(Over(Hex({0x61, 0x62, 0x63, 0, 0, 0}))->ReadUTF(6), std::string("abc\0\0\0", 6));
    // The prefix counts bytes, although WriteString wrote characters.
    auto s = Over(Hex({0, 0, 0, 2, 0xD6, 0xD0, 0xCE, 0xC4}));
    // Prefix 2 takes only D6 D0, the first character, and leaves CE C4 unread. Text with two-byte
    // characters therefore does not survive WriteString followed by ReadString.
    EXPECT_EQ(s->ReadString(), "中");
    EXPECT_EQ(s->GetBytesAvailable(), 2);
    EXPECT_EQ(Over(Hex({0xD6, 0xD0, 0x61}))->ReadString(3), "中a");
}

// Arguments have to be checked before the first byte moves. A call that wrote or read part of its
// data and then threw would leave the stream out of step for its next user.
TEST(GByteArray, ErrorsLeaveContentAndPosition) {
    auto arr4 = engine::ByteArray::Make(4);
    struct Case {
        const char* name;
        std::function<void(GByteArray&)> op;
    };
    // The number texts cover both edges of the 64-bit range, one step beyond each, as well as
    // forms a looser parser would accept, such as "12a" or "1,000". The array rows differ by
    // direction: reading into the array past its end is an error (2 + 3 > 4), whereas writing from
    // it simply stops there.
    const Case cases[] = {
        {"negative position", [](GByteArray& s) { s.SetPosition(-1); }},
        {"ReadUTF -1", [](GByteArray& s) { s.ReadUTF(-1); }},
        {"ReadString -1", [](GByteArray& s) { s.ReadString(-1); }},
        {"WriteUTF null", [](GByteArray& s) { s.WriteUTF(std::nullopt); }},
        {"WriteUTF -1", [](GByteArray& s) { s.WriteUTF(std::string("x"), -1); }},
        {"WriteString null", [](GByteArray& s) { s.WriteString(std::nullopt, 2); }},
        {"WriteLuaBytes null", [](GByteArray& s) { s.WriteLuaBytes(std::nullopt); }},
        {"long null", [](GByteArray& s) { s.WriteStringToLong(std::nullopt); }},
        {"long 12a", [](GByteArray& s) { s.WriteStringToLong(std::string("12a")); }},
        {"long 1.5", [](GByteArray& s) { s.WriteStringToLong(std::string("1.5")); }},
        {"long grouped", [](GByteArray& s) { s.WriteStringToLong(std::string("1,000")); }},
        {"long empty", [](GByteArray& s) { s.WriteStringToLong(std::string("  ")); }},
        {"long sign only", [](GByteArray& s) { s.WriteStringToLong(std::string("-")); }},
        {"long overflow", [](GByteArray& s) { s.WriteStringToLong(std::string("9223372036854775808")); }},
        {"long underflow", [](GByteArray& s) { s.WriteStringToLong(std::string("-9223372036854775809")); }},
        {"read into null", [](GByteArray& s) { s.ReadBytes(engine::ByteArrayPtr(), 0, 1); }},
        {"read negative offset", [&](GByteArray& s) { s.ReadBytes(arr4, -1, 1); }},
        {"read negative count", [&](GByteArray& s) { s.ReadBytes(arr4, 0, -1); }},
        {"read past array", [&](GByteArray& s) { s.ReadBytes(arr4, 2, 3); }},
        {"write from null", [](GByteArray& s) { s.WriteBytes(engine::ByteArrayPtr(), 0, 1); }},
        {"write negative offset", [&](GByteArray& s) { s.WriteBytes(arr4, -1, 2); }},
        {"copy into null stream", [](GByteArray& s) { s.ReadBytes(std::shared_ptr<GByteArray>(), 0, 1); }},
        {"copy from null stream", [](GByteArray& s) { s.WriteBytes(std::shared_ptr<GByteArray>(), 0, 0); }},
    };
    for (const auto& c : cases) {
        auto s = Over(Hex({1, 2, 3}));
        // Position 1 of 3 is neither the start nor the end, so a reset to 0, a jump to the end and
        // a single step all show up below.
        s->SetPosition(1);
        // The rows throw different types, and naming the common base class accepts each of them.
        EXPECT_THROW(c.op(*s), engine::Exception) << c.name;
        EXPECT_EQ(s->ToArray(), Hex({1, 2, 3})) << c.name;
        EXPECT_EQ(s->GetPosition(), 1) << c.name;
    }
}

TEST(GByteArray, BadPrefixesFailAfterConsumingThemAndAllocateNothing) {
    GByteArray empty;
    // Four FF bytes make the length -1. Nothing was there to consume, so the position remains 0.
    EXPECT_THROW(empty.ReadUTF(), engine::ArgumentOutOfRangeException);  // the prefix reads -1
    EXPECT_EQ(empty.GetPosition(), 0);

    auto huge = Over(Hex({0x7F, 0xFF, 0xFF, 0xFF, 0x61}));
    // The prefix is 2147483647 with one byte behind it. The length is refused against the limit
    // before the text is read, which is why the 61 stays unread.
    EXPECT_THROW(huge->ReadUTF(), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(huge->GetPosition(), 4);  // the prefix is consumed, nothing else
    auto huge2 = Over(Hex({0x7F, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(huge2->ReadString(), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(huge2->GetPosition(), 4);

    // The limit is a setting; a length at it is read, one above it is not.
    int old = GByteArray::GetMaxTextLength();
    // The limit is static and applies to prefixed and to explicit lengths alike: 3 is still read,
    // while 4 is refused in both forms.
    GByteArray::SetMaxTextLength(3);
    EXPECT_EQ(Over(Hex({0, 0, 0, 3, 0x61, 0x62, 0x63}))->ReadUTF(), "abc");
    EXPECT_THROW(Over(Hex({0, 0, 0, 4, 0x61, 0x62, 0x63, 0x64}))->ReadUTF(), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Over(Hex({0x61, 0x62, 0x63, 0x64}))->ReadUTF(4), engine::ArgumentOutOfRangeException);
    // Without this, later tests in the same process would run with a limit of 3.
    GByteArray::SetMaxTextLength(old);
}

TEST(GByteArray, BlockCopies) {
    auto arr = engine::ByteArray::Make(std::vector<uint8_t>{10, 11, 12, 13});
    GByteArray w;
    w.WriteBytes(arr, 2, 10);  // stops at the array's end
    EXPECT_EQ(w.ToArray(), Hex({12, 13}));
    w.WriteBytes(arr, 0, 0);
    // An offset beyond the four-byte array writes nothing and does not throw, just like a count of
    // 0.
    w.WriteBytes(arr, 9, 1);
    EXPECT_EQ(w.ToArray(), Hex({12, 13}));

    auto src = Over(Hex({1, 2, 3, 4, 5}));
    src->SetPosition(2);
    auto dst = Over(Hex({9, 9}));
    dst->SetPosition(1);
    // Count 0 means everything that is left, here 5 - 2 = 3 bytes. They go to offset 0 whatever
    // the target's position is; the target grows from 2 to 3 bytes and its position is put back to
    // 1.
    src->ReadBytes(dst, 0, 0);  // all that is left, to the start of dst
    EXPECT_EQ(dst->ToArray(), Hex({3, 4, 5}));
    EXPECT_EQ(dst->GetPosition(), 1);
    EXPECT_EQ(src->GetBytesAvailable(), 0);

    // Past this stream's end the copy writes FF; a gap before the offset fills with 0.
    auto src2 = Over(Hex({7}));
    auto dst2 = std::make_shared<GByteArray>();
    src2->ReadBytes(dst2, 2, 3);
    EXPECT_EQ(dst2->ToArray(), Hex({0, 0, 7, 0xFF, 0xFF}));
    EXPECT_EQ(dst2->GetPosition(), 0);
    EXPECT_EQ(src2->GetPosition(), 1);

    // Copy within one stream follows the byte-by-byte steps on the shared position.
    auto self = Over(Hex({1, 2, 3}));
    // Each step sets the position to 1 + i, reads there and writes at the next place. Step 0 reads
    // the 2 at index 1 and writes it to index 2; step 1 reads that new 2 and writes it to index 3.
    // A block copy taken beforehand would give 1, 2, 3 instead. The starting position 0 is
    // restored at the end.
    self->ReadBytes(self, 1, 2);
    EXPECT_EQ(self->ToArray(), Hex({1, 2, 2, 2}));
    EXPECT_EQ(self->GetPosition(), 0);

    auto into = engine::ByteArray::Make(std::vector<uint8_t>{0, 0, 0, 0});
    auto r = Over(Hex({5, 6}));
    // An array target is not filled up with FF, unlike a stream target: with two bytes left, index
    // 3 keeps its old 0.
    r->ReadBytes(into, 1, 3);  // copies only what is left
    EXPECT_EQ(into->Vector(), Hex({0, 5, 6, 0}));
    EXPECT_EQ(r->GetPosition(), 2);

    auto other = Over(Hex({1, 2, 3}));
    other->SetPosition(2);
    GByteArray w2;
    // The offset counts from the start of the other stream's content, not from its position, and
    // the count of 5 is cut to the two bytes after it.
    w2.WriteBytes(other, 1, 5);
    EXPECT_EQ(w2.ToArray(), Hex({2, 3}));
    EXPECT_EQ(other->GetPosition(), 2);
}

TEST(GByteArray, WritingPastTheEndFillsWithZeros) {
    auto s = Over(Hex({1, 2}));
    s->SetPosition(5);
    s->WriteByte(9);
    EXPECT_EQ(s->ToArray(), Hex({1, 2, 0, 0, 0, 9}));
    // Bytes beyond the length are left over from earlier content; a gap write must not show them.
    GByteArray t;
    // This leaves four FF bytes in the storage, and Clear resets the length without giving that
    // storage up. The write at position 3 must zero indexes 0 to 2 itself.
    t.WriteInt(-1);
    t.Clear();
    t.SetPosition(3);
    t.WriteByte(1);
    EXPECT_EQ(t.ToArray(), Hex({0, 0, 0, 1}));
}

TEST(GByteArray, ClearAndDispose) {
    GByteArray s;
    s.endian = GByteArray::LittleEndian;
    s.WriteInt(7);
    s.Clear();
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetPosition(), 0);
    EXPECT_EQ(s.endian, "LITTLE_ENDIAN");
    EXPECT_EQ(s.GetBuffer()->Length(), 512u);
    s.Dispose();
    // A second Dispose and a Clear afterwards have to pass quietly. GetMemoryStream then returns
    // null, while reads and the length throw.
    s.Dispose();
    s.Clear();
    EXPECT_EQ(s.GetMemoryStream(), nullptr);
    EXPECT_THROW(s.ReadByte(), engine::ObjectDisposedException);
    EXPECT_THROW(s.GetLength(), engine::ObjectDisposedException);
    s.endian = GByteArray::BigEndian;  // the field still works
    EXPECT_TRUE(s.endian.IsBig());
}

// Every number read and write, on a disposed byte stream and on one whose memory stream was
// closed from outside.
TEST(GByteArray, NumbersOnADisposedOrClosedStreamFail) {
    const std::function<void(GByteArray&)> ops[] = {
        [](GByteArray& s) { s.ReadBoolean(); }, [](GByteArray& s) { s.ReadByte(); },    [](GByteArray& s) { s.ReadShort(); },
        [](GByteArray& s) { s.ReadInt(); },     [](GByteArray& s) { s.ReadLong(); },    [](GByteArray& s) { s.ReadFloat(); },
        [](GByteArray& s) { s.ReadDouble(); },  [](GByteArray& s) { s.WriteBoolean(true); }, [](GByteArray& s) { s.WriteByte(1); },
        [](GByteArray& s) { s.WriteShort(1); }, [](GByteArray& s) { s.WriteInt(1); },  [](GByteArray& s) { s.WriteLong(1); },
        [](GByteArray& s) { s.WriteFloat(1); }, [](GByteArray& s) { s.WriteDouble(1); },
    };
    for (size_t i = 0; i < std::size(ops); ++i) {
        GByteArray disposed;
        // Eight bytes from position 0 cover the widest read, so a failure can come only from the
        // closed state and not from the content.
        disposed.WriteLong(0);
        disposed.SetPosition(0);
        disposed.Dispose();
        EXPECT_THROW(ops[i](disposed), engine::ObjectDisposedException) << i;

        auto ms = std::make_shared<MemoryStream>();
        GByteArray wrapped(ms);
        wrapped.WriteLong(0);
        wrapped.SetPosition(0);
        // The byte stream is not told about this and still holds the memory stream, so each
        // operation has to notice the closed state itself, including any that reach the storage
        // directly.
        ms->Close();
        EXPECT_THROW(ops[i](wrapped), engine::ObjectDisposedException) << i;
    }
}

TEST(GByteArray, WrapsAGivenStream) {
    auto grown = std::make_shared<MemoryStream>();
    std::vector<uint8_t> six(600, 1);
    grown->Write(six.data(), six.size());
    // Wrapping sets the capacity to 512, and 600 bytes of content do not fit. The braces matter:
    // with parentheses the statement would declare a new variable called grown and construct
    // nothing from the stream.
    EXPECT_THROW(GByteArray{grown}, engine::ArgumentOutOfRangeException);

    auto empty = std::make_shared<MemoryStream>();
    GByteArray w(empty);
    EXPECT_EQ(w.GetMemoryStream(), empty);
    EXPECT_EQ(empty->GetCapacity(), 512);
    w.WriteByte(3);
    EXPECT_EQ(empty->GetLength(), 1);  // shared, not copied

    auto fixed512 = std::make_shared<MemoryStream>(engine::ByteArray::Make(512));
    // A fixed array of exactly 512 bytes passes because its capacity need not change. The one of 8
    // bytes cannot be enlarged and fails.
    EXPECT_NO_THROW(GByteArray{fixed512});
    auto fixed8 = std::make_shared<MemoryStream>(engine::ByteArray::Make(8));
    EXPECT_THROW(GByteArray{fixed8}, engine::NotSupportedException);
    auto closed = std::make_shared<MemoryStream>();
    closed->Close();
    EXPECT_THROW(GByteArray{closed}, engine::ObjectDisposedException);
    EXPECT_THROW(GByteArray{std::shared_ptr<MemoryStream>()}, engine::ArgumentNullException);

    // A fixed stream over an array keeps its storage private.
    GByteArray overPrivate(fixed512);
    EXPECT_THROW(overPrivate.GetBuffer(), engine::InvalidOperationException);
    GByteArray overPublic(std::make_shared<MemoryStream>(engine::ByteArray::Make(512), true));
    // The second argument of the memory stream makes its array visible, and GetBuffer depends on
    // it.
    EXPECT_EQ(overPublic.GetBuffer()->Length(), 512u);
    // Dispose closes a stream handed in, too.
    w.Dispose();
    EXPECT_FALSE(empty->IsOpen());
}

TEST(GByteArray, BufferIsTheStorageAndOutlivesGrowthAndDispose) {
    auto s = std::make_shared<GByteArray>();
    s->WriteByte(1);
    auto buf = s->GetBuffer();
    (*buf)[0] = 42;  // the content itself
    s->SetPosition(0);
    EXPECT_EQ(s->ReadByte(), 42);
    // While the storage does not grow, each call returns the same array object, so a caller may
    // keep it between writes.
    EXPECT_EQ(s->GetBuffer(), buf);

    std::vector<uint8_t> more(600, 5);
    // The position is 1 after the read, so the write needs 1 + 600 = 601 bytes; twice the old 512
    // is more, which gives 1024.
    s->WriteBytes(more);
    auto grown = s->GetBuffer();
    EXPECT_NE(grown, buf);               // the old array no longer belongs to the stream
    EXPECT_EQ(grown->Length(), 1024u);   // max(needed, 256, twice the old capacity)
    (*buf)[0] = 7;
    s->SetPosition(0);
    // The 7 went into the array the stream has left behind, so the stream still shows the 42 that
    // was copied over when it grew.
    EXPECT_EQ(s->ReadByte(), 42);
    s->Dispose();
    EXPECT_EQ((*grown)[1], 5);           // still a valid array after Dispose
}

TEST(GByteArray, StorageGrowsAsSingleByteWritesWould) {
    GByteArray s;
    std::vector<uint8_t> big(2100, 1);
    s.WriteBytes(big);
    EXPECT_EQ(s.GetBuffer()->Length(), 4096u);  // 512 -> 1024 -> 2048 -> 4096
    GByteArray u;
    // The field is 2099 letters and a closing zero. It goes in as one block, so the capacity jumps
    // straight to 2100 instead of doubling past it as WriteBytes does.
    u.WriteUTF(std::string(2100, 'a'), 2100);  // one block write: max(2100, 1024)
    EXPECT_EQ(u.GetBuffer()->Length(), 2100u);
    // A number that crosses the end of the storage grows it once and lands whole.
    GByteArray n;
    n.WriteBytes(std::vector<uint8_t>(509, 0));
    // Three bytes fit at 509 to 511 and five do not. The need is 517, so the storage doubles to
    // 1024 and the number must not be split or lose its first part.
    n.WriteLong(0x0102030405060708);
    EXPECT_EQ(n.GetBuffer()->Length(), 1024u);
    auto bytes = n.ToArray();
    EXPECT_EQ(Bytes(bytes.begin() + 509, bytes.end()), Hex({1, 2, 3, 4, 5, 6, 7, 8}));
}
