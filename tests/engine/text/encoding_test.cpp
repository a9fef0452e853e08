/*
 * Pins down conversion between UTF-8 text and the byte encodings, and the UTF-16 helpers that
 * count and cut text in 16-bit units. Encode and Decode are driven by tables of exact bytes. What
 * cannot be represented becomes '?' in a code page and U+FFFD in Unicode text, so the conversions
 * substitute characters where they cannot keep them.
 */
#include "engine/text/Encoding.h"

#include <gtest/gtest.h>

#include "engine/text/Utf.h"

using namespace engine::text;
using Bytes = std::vector<uint8_t>;

namespace {
// Takes ints so that the tables can mix hex values and character literals in one brace list
// without narrowing errors.
Bytes B(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(static_cast<uint8_t>(x));
    return b;
}
}  // namespace

// Several names may share one charset: gb2312 and GBK give the same value. An unknown name gives
// an empty optional, not a default.
TEST(Encoding, NamesMapToCodePages) {
    EXPECT_EQ(CharsetByName("gb2312"), Charset::Gbk);
    EXPECT_EQ(CharsetByName("GBK"), Charset::Gbk);
    EXPECT_EQ(CharsetByName("ISO8859-1"), Charset::Latin1);
    EXPECT_EQ(CharsetByName("UTF-8"), Charset::Utf8);
    EXPECT_EQ(CharsetByName("default"), Charset::Utf8);
    EXPECT_EQ(CharsetByName("ascii"), Charset::Ascii);
    EXPECT_FALSE(CharsetByName("klingon").has_value());
}

// The input may hold surrogates written as three bytes each. ED A0 BD and ED B8 80 are D83D and
// DE00, which together make U+1F600, or F0 9F 98 80 in UTF-8. A surrogate without its partner is
// replaced as one character.
TEST(Encoding, EncodeTable) {
    struct Case {
        const char* text;
        Charset cs;
        Bytes bytes;
    } cases[] = {
        {"abc", Charset::Gbk, B({0x61, 0x62, 0x63})},
        {"中文", Charset::Gbk, B({0xD6, 0xD0, 0xCE, 0xC4})},
        {"€", Charset::Gbk, B({0x80})},                       // code page 936, not plain GBK
        {"a\xF0\x9F\x98\x80z", Charset::Gbk, B({'a', '?', 'z'})},  // outside the code page: one '?'
        {"é", Charset::Latin1, B({0xE9})},
        {"中", Charset::Latin1, B({'?'})},
        {"é中", Charset::Ascii, B({'?', '?'})},
        {"é", Charset::Utf8, B({0xC3, 0xA9})},
        {"\xED\xA0\x80", Charset::Utf8, B({0xEF, 0xBF, 0xBD})},  // lone surrogate -> U+FFFD
        {"\xED\xA0\x80", Charset::Gbk, B({'?'})},
        {"\xED\xA0\xBD\xED\xB8\x80", Charset::Utf8, B({0xF0, 0x9F, 0x98, 0x80})},  // a split pair joins
        {"", Charset::Gbk, Bytes{}},
    };
    for (const auto& c : cases) EXPECT_EQ(Encode(c.text, c.cs), c.bytes) << c.text;
}

// The number of replacement characters matters. E4 B8 is a correct start of a longer character and
// gives one, while in ED A0 80 the second byte may not follow ED, so each of the three bytes gives
// its own.
TEST(Encoding, DecodeTable) {
    struct Case {
        Bytes bytes;
        Charset cs;
        const char* text;
    } cases[] = {
        {B({0xD6, 0xD0, 0xCE, 0xC4}), Charset::Gbk, "中文"},
        {B({0xD6}), Charset::Gbk, "\xEF\xBF\xBD"},             // truncated pair
        {B({0xFF, 0x61}), Charset::Gbk, "\xEF\xBF\xBD" "a"},
        {B({0xE9}), Charset::Latin1, "é"},
        {B({0x80, 0x41}), Charset::Ascii, "\xEF\xBF\xBD" "A"},
        {B({0xFF, 0xFF}), Charset::Utf8, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {B({0xE4, 0xB8}), Charset::Utf8, "\xEF\xBF\xBD"},       // one maximal bad part
        {B({0xED, 0xA0, 0x80}), Charset::Utf8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes, c.cs), std::string(c.text)) << c.text;
    // The length is passed because a plain C string would end at the zero byte.
    EXPECT_EQ(Decode(B({0x61, 0x00}), Charset::Utf8), std::string("a\0", 2));
}

TEST(Encoding, RoundTripsAndRecoding) {
    const std::string t = "Hä 中文 \xF0\x9F\x98\x80 end";
    EXPECT_EQ(Decode(Encode(t, Charset::Utf8), Charset::Utf8), t);
    EXPECT_EQ(Decode(Encode("中文 abc", Charset::Gbk), Charset::Gbk), "中文 abc");
    // Latin-1 maps every byte to one character and back.
    EXPECT_EQ(Recode(Recode(t, Charset::Utf8, Charset::Latin1), Charset::Latin1, Charset::Utf8), t);
    // Text outside the code page does not survive, and says so with '?'.
    EXPECT_EQ(Decode(Encode(t, Charset::Gbk), Charset::Gbk), "H? 中文 ? end");
}

TEST(Utf, Utf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("中文"), 2u);
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"), 3u);
    // Start and length are counted in UTF-16 units, not bytes: 中 is one unit at index 1, though it
    // takes three bytes.
    EXPECT_EQ(Utf16Substring("a中b", 1, 1), "中");
    EXPECT_EQ(Utf16Substring("abc", 5, 1), "");
    EXPECT_EQ(Utf16Substring("x\xF0\x9F\x98\x80", 0, 2), "x\xEF\xBF\xBD");  // pair cut in half
    EXPECT_TRUE(IsValidUtf8("中\xEF\xBF\xBD"));
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
}

TEST(Utf, ToUtf16MixesAsciiRunsWithDecodedCharacters) {
    // Views with a stated length are needed here, since a lone surrogate cannot be written as a
    // universal character name.
    const struct {
        std::string_view utf8;
        std::u16string_view units;
    } cases[] = {
        {"", u""},
        {"plain ascii", u"plain ascii"},
        {"a中b\xC3\xA9", u"a中bé"},
        {"\xF0\x9F\x98\x80x", u"\U0001F600x"},            // a pair
        {"x\xED\xA0\x80y", std::u16string_view(u"x\xD800y", 3)},  // a lone surrogate kept
        {"a\xFF" "b", u"a\uFFFDb"},                          // a bad byte
        {"ab\xE4\xB8", u"ab\uFFFD"},                        // cut short at the end
    };
    for (const auto& c : cases) EXPECT_TRUE(ToUtf16(c.utf8) == c.units) << c.utf8;
}
