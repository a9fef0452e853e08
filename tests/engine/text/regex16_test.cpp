#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/text/Regex16.h"

using namespace engine::text;

TEST(Regex16, OffsetsCountUtf16UnitsAndSingleLineSpansBreaks) {
    Regex16 color(u"<color=(.*?)>(.*?)</color>", RegexOptions::Singleline);
    std::u16string text = u"\U0001F600\u4E2D<color=red>a\nb</color>";
    auto m = color.Match(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Index(), 3u);  // two units for the emoji, one for the CJK character
    EXPECT_EQ(m->groups[1].value, u"red");
    EXPECT_EQ(m->groups[2].value, u"a\nb");
    EXPECT_EQ(m->groups[2].index, 14u);
    EXPECT_FALSE(Regex16(u"<color=(.*?)>(.*?)</color>").Match(text));  // without single-line

    Regex16 image(u"<quad name=(.+?) size=(\\d*) />", RegexOptions::Singleline);
    auto all = image.Matches(u"<quad name=a size=12 /><quad name=b size=\u0661 /><quad name=c size= />");
    // \d is ASCII: the Arabic-Indic digit does not match, so the second name runs on to c.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].groups[2].value, u"12");
    EXPECT_EQ(all[1].groups[1].value, u"b size=\u0661 /><quad name=c");
    EXPECT_TRUE(all[1].groups[2].success);
    EXPECT_EQ(all[1].groups[2].length, 0u);

    std::u16string lone = u"a\xD800<b>";
    EXPECT_EQ(Regex16(u"<b>").Match(lone)->Index(), 2u);
    EXPECT_THROW(Regex16(u"(unclosed"), engine::ArgumentException);
}

TEST(Regex16, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(TrimWhiteSpace(u" \u00A0\u3000\t x y\u2003\n"), u"x y");
    EXPECT_EQ(TrimWhiteSpace(u"\u00A0"), u"");
    EXPECT_EQ(TrimWhiteSpace(u"\u200Bx"), u"\u200Bx");  // a zero-width space is no white space
}
