/*
 * Checks the conversion between colours and HTML colour texts in both directions. Reading accepts
 * hex with a leading # or a known name; writing goes through the eight-bit form and gives bare hex
 * digits, so a written text needs the # put in front before it can be read back.
 */
#include <gtest/gtest.h>

#include "engine/math/ColorUtility.h"

using namespace engine;

TEST(ColorUtility, ParsesHtmlColourTexts) {
    // Short forms double each digit, so #abc reads as AA BB CC, and alpha is 255 where the text
    // gives none. Names match in either case but only as a whole.
    struct Case {
        const char* text;
        bool ok;
        Color32 value;
    } cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff0080", true, {0, 255, 0, 128}},
        {"#abc", true, {0xAA, 0xBB, 0xCC, 255}},
        {"#abcd", true, {0xAA, 0xBB, 0xCC, 0xDD}},
        {"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
        {"red", true, {255, 0, 0, 255}},
        {"White", true, {255, 255, 255, 255}},
        {"BLACK", true, {0, 0, 0, 255}},
        {"yellow", true, {255, 255, 0, 255}},
        {"cyan", true, {0, 255, 255, 255}},
        {"magenta", true, {255, 0, 255, 255}},
        {"grey", true, {128, 128, 128, 255}},
        {"gray", true, {128, 128, 128, 255}},
        {"orange", true, {255, 165, 0, 255}},
        {"clear", true, {0, 0, 0, 0}},
        {"FF0000", false, {}},  // hex needs the '#'
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {" red", false, {}},
        {"reddish", false, {}},
    };
    for (const auto& c : cases) {
        // No row expects this colour, so a write on failure would show.
        Color out(0.25f, 0.25f, 0.25f, 0.25f);
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(static_cast<Color32>(out), c.value) << c.text;
        else EXPECT_EQ(out, Color(0.25f, 0.25f, 0.25f, 0.25f)) << "unchanged on failure: " << c.text;
    }
}

TEST(ColorUtility, WritesUpperCaseHexFromTheEightBitForm) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::red()), "FF0000FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0, 0.5f, 1)), "0080FF");  // 127.5 rounds to even 128
    // 2 is held to 1 and gives FF, -1 to 0 and gives 00; 0.2 * 255 = 51 is hex 33.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.2f, 0)), "FF003300");  // clamped
    Color back;
    const std::string html = std::string("#").append(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(html, back));
    // Compared in eight bits, since the text keeps no more than that of each float.
    EXPECT_EQ(static_cast<Color32>(back), static_cast<Color32>(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}
