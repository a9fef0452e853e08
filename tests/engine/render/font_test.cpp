/*
 * Drives a font's glyph atlas through its public calls: a test prepares a text at a size and
 * style, then looks glyphs up one at a time and reads their metrics, corners and texels. Lookup
 * does not prepare anything, so the prepare call has to come first. Most cases push the atlas past
 * its side of 256, so that it grows, is emptied or runs out of room, and count how often
 * AtlasRebuilt is raised. Coordinates read before such an event no longer apply after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "tests/support/FixedMetricFace.h"

using namespace engine;

namespace {

// Binary mode keeps the bytes as stored on platforms that translate line ends. A path that cannot
// be opened gives an empty byte vector and no error here.
std::shared_ptr<Font> LoadFont(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<Font>(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// `n` distinct characters from `first` on, as UTF-16.
std::u16string Chars(char16_t first, int n) {
    std::u16string s;
    // The sum is an int, hence the cast back. The ranges used stay below the surrogates (the
    // highest is 0x6000 + 2999 = 0x6BB7), so one unit is one character.
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(first + i));
    return s;
}

// Counts AtlasRebuilt for one font and, optionally, acts inside the handler.
struct RebuildCounter {
    std::shared_ptr<Font> font;
    int count = 0;
    std::function<void()> inside;
    // The handler captures this, so a counter must stay where it was built. The subscription is
    // declared last so that the members the handler reads are initialized before it.
    Font::AtlasRebuiltEvent::Subscription sub = Font::AtlasRebuilt().Subscribe([this](const std::shared_ptr<Font>& f) {
        // The event is shared by all fonts, so events of other fonts are filtered out here.
        if (f != font) return;
        ++count;
        if (inside) inside();
    });
    explicit RebuildCounter(std::shared_ptr<Font> f) : font(std::move(f)) {}
};

// Truncates to the texel that holds the point. A coordinate of exactly 1 would give the index
// `side`, one past the last texel, so callers pass the middle of a glyph.
uint8_t TexelAtUv(const Font& font, Vector2 uv) {
    int side = font.atlasSize();
    return font.texture()->GetAlpha(static_cast<int>(uv.x * side), static_cast<int>(uv.y * side));
}

}  // namespace

TEST(Font, RealGlyphsHaveMetricsTexelsAndCornersInQuadOrder) {
    auto latin = LoadFont(QM_LATIN_FONT_FILE);
    struct Case {
        std::shared_ptr<Font> font;
        char32_t ch;
        FontStyle style;
    } cases[] = {
        {latin, U'A', FontStyle::Normal},  {latin, U'g', FontStyle::Bold},     {latin, U'W', FontStyle::Italic},
        {latin, U'中', FontStyle::Normal},  // DejaVu lacks it: from the built-in font
        {Font::Builtin(), U'\u2588', FontStyle::Normal}, {Font::Builtin(), U'漢', FontStyle::BoldAndItalic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.ch));
        std::u16string text;
        // One UTF-16 unit is enough because every character in the table lies below 0x10000.
        text.push_back(static_cast<char16_t>(c.ch));
        c.font->PrepareGlyphs(text, 32, c.style);
        GlyphInfo g;
        ASSERT_TRUE(c.font->GetGlyphInfo(c.ch, 32, c.style, g));
        EXPECT_GT(g.advance, 8);
        EXPECT_LT(g.minX, g.maxX);
        EXPECT_LT(g.minY, g.maxY);
        EXPECT_LE(g.maxY, 34);
        ASSERT_TRUE(g.HasTexels());
        // top-left, top-right, bottom-right, bottom-left
        EXPECT_LT(g.uv[0].x, g.uv[1].x);
        // The quad is upright: corners 0 and 1 share the top edge and 1 and 2 the right edge. v
        // grows upward, so the top edge has the larger value.
        EXPECT_EQ(g.uv[0].y, g.uv[1].y);
        EXPECT_EQ(g.uv[1].x, g.uv[2].x);
        EXPECT_GT(g.uv[1].y, g.uv[2].y);
        EXPECT_EQ(g.uv[3].x, g.uv[0].x);
        EXPECT_EQ(g.uv[3].y, g.uv[2].y);
        float side = static_cast<float>(c.font->atlasSize());
        // One texel covers one pixel: the width in coordinates times the atlas side equals the
        // width of the quad.
        EXPECT_NEAR((g.uv[1].x - g.uv[0].x) * side, g.maxX - g.minX, 1e-3);
    }
    // The block's middle is solid coverage: underlines sample it.
    GlyphInfo block;
    // Nothing is prepared here: the lookup relies on the loop above having prepared the block at
    // size 32 in the shared built-in font.
    ASSERT_TRUE(Font::Builtin()->GetGlyphInfo(U'\u2588', 32, FontStyle::Normal, block));
    EXPECT_EQ(TexelAtUv(*Font::Builtin(), {(block.uv[0].x + block.uv[1].x) / 2, (block.uv[0].y + block.uv[2].y) / 2}), 255);
    EXPECT_EQ(Font::Builtin()->material()->GetTexture("_MainTex"), Font::Builtin()->texture());
}

TEST(Font, LineMetricsBlanksAndUnpreparedGlyphs) {
    auto fixed = qmtest::MakeFixedFont();
    // The fixed face has a line as high as the size and an ascent of three quarters of it: 20
    // gives 20 and 15.
    EXPECT_FLOAT_EQ(fixed->LineHeight(20), 20);
    EXPECT_FLOAT_EQ(fixed->Ascent(20), 15);
    auto builtin = Font::Builtin();
    EXPECT_GT(builtin->LineHeight(20), 18);
    EXPECT_GT(builtin->Ascent(20), builtin->Descent(20));

    GlyphInfo g;
    // The built-in font is shared by the whole process, so this holds only while no other test
    // prepares Q at size 17.
    EXPECT_FALSE(builtin->GetGlyphInfo(U'Q', 17, FontStyle::Normal, g));
    builtin->PrepareGlyphs(u" \u00A0Q\n", 17);
    ASSERT_TRUE(builtin->GetGlyphInfo(U'\u00A0', 17, FontStyle::Normal, g));
    EXPECT_GT(g.advance, 0);
    EXPECT_FALSE(g.HasTexels());
    // Coordinates are not negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(g.uv[0].x + g.uv[0].y + g.uv[2].x + g.uv[2].y, 0);
    EXPECT_TRUE(builtin->GetGlyphInfo(U'Q', 17, FontStyle::Normal, g));
    EXPECT_FALSE(builtin->GetGlyphInfo(U'Q', 17, FontStyle::Bold, g));  // per size and style
    // The line break was part of the prepared text but gets no glyph entry, unlike the two spaces.
    EXPECT_FALSE(builtin->GetGlyphInfo(U'\n', 17, FontStyle::Normal, g));
    // A surrogate pair is one character.
    builtin->PrepareGlyphs(u"\U0001F600", 17);
    EXPECT_TRUE(builtin->GetGlyphInfo(U'\U0001F600', 17, FontStyle::Normal, g));
}

TEST(Font, GrowingMovesCoordinatesAndRaisesOnceAfterTheRequest) {
    auto font = qmtest::MakeFixedFont();
    RebuildCounter counter(font);
    GlyphInfo seen;
    bool preparedWhenRaised = false;
    // Looks up the last character of the large request from inside the handler. Finding it with
    // texels shows that the event comes after the glyphs are placed, so a handler can rebuild its
    // text at once.
    counter.inside = [&] { preparedWhenRaised = font->GetGlyphInfo(u'\u4E00' + 199, 40, FontStyle::Normal, seen) && seen.HasTexels(); };

    font->PrepareGlyphs(Chars(u'A', 20), 40);  // 20x30 texels each: fits 256x256
    EXPECT_EQ(font->atlasSize(), 256);
    EXPECT_EQ(counter.count, 0);
    GlyphInfo before, after;
    font->GetGlyphInfo(U'A', 40, FontStyle::Normal, before);

    // 200 glyphs of 20x30 need 120000 texels. 256x256 has 65536 and 512x512 has 262144, so one
    // doubling is enough.
    font->PrepareGlyphs(Chars(u'\u4E00', 200), 40);
    EXPECT_EQ(font->atlasSize(), 512);
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(preparedWhenRaised);
    font->GetGlyphInfo(U'A', 40, FontStyle::Normal, after);
    EXPECT_NE(before.uv[0].x + before.uv[0].y, after.uv[0].x + after.uv[0].y);
    // The old glyph's texels must have moved along with its coordinates: its middle is still
    // solid.
    EXPECT_EQ(TexelAtUv(*font, {(after.uv[0].x + after.uv[1].x) / 2, (after.uv[0].y + after.uv[2].y) / 2}), 255);

    // Warm and fitting requests move nothing.
    font->PrepareGlyphs(Chars(u'\u4E00', 200), 40);
    // These five characters are new but fit the space left, so coordinates handed out earlier stay
    // valid and no event is due.
    font->PrepareGlyphs(Chars(u'a', 5), 40);
    EXPECT_EQ(counter.count, 1);
}

// A first request too large for the initial atlas ends at the size growing reaches, raises
// once, and every glyph has its own texels.
TEST(Font, AFirstLargeRequestGrowsTheEmptyAtlasOnce) {
    // At 20x30 texels each, 200 glyphs need 120000 and end at 512, while 800 need 480000, more
    // than the 262144 of 512x512, and end at 1024. That is two doublings but still one event. 20
    // glyphs fit the initial side and raise none.
    const struct {
        int count, size, side;
    } cases[] = {{200, 40, 512}, {800, 40, 1024}, {20, 40, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto font = qmtest::MakeFixedFont();
        RebuildCounter counter(font);
        font->PrepareGlyphs(Chars(u'\u4E00', c.count), c.size);
        EXPECT_EQ(font->atlasSize(), c.side);
        EXPECT_EQ(counter.count, c.side > 256 ? 1 : 0);
        // Two glyphs sharing a slot would have the same top-left corner and leave the set smaller
        // than the request.
        std::set<std::pair<float, float>> corners;
        for (int i = 0; i < c.count; ++i) {
            GlyphInfo g;
            ASSERT_TRUE(font->GetGlyphInfo(U'\u4E00' + i, c.size, FontStyle::Normal, g));
            ASSERT_TRUE(g.HasTexels());
            corners.insert({g.uv[0].x, g.uv[0].y});
            EXPECT_EQ(TexelAtUv(*font, {(g.uv[0].x + g.uv[1].x) / 2, (g.uv[0].y + g.uv[2].y) / 2}), 255);
        }
        EXPECT_EQ(corners.size(), static_cast<size_t>(c.count));
    }
}

TEST(Font, AFullAtlasIsEmptiedAndRefilledWithTheRequest) {
    auto font = qmtest::MakeFixedFont();
    RebuildCounter counter(font);
    font->PrepareGlyphs(Chars(u'\u4E00', 2000), 80);  // 40x60 each: 2000 fill most of 2048x2048
    EXPECT_EQ(font->atlasSize(), 2048);
    EXPECT_EQ(counter.count, 1);
    // The earlier glyphs are dropped to make room. 1000 glyphs of 40x60 need 2.4 million of the
    // 4.2 million texels in 2048x2048, so the request fits once they are gone. Emptying
    // invalidates coordinates as growing does and therefore raises the event again.
    font->PrepareGlyphs(Chars(u'\u6000', 1000), 80);
    EXPECT_EQ(counter.count, 2);
    GlyphInfo g;
    EXPECT_FALSE(font->GetGlyphInfo(U'\u4E00', 80, FontStyle::Normal, g));  // emptied
    ASSERT_TRUE(font->GetGlyphInfo(U'\u6000' + 999, 80, FontStyle::Normal, g));
    EXPECT_TRUE(g.HasTexels());
}

TEST(Font, AnOverfullRequestEndsWithOneEventOneWarningAndBlankGlyphs) {
    auto font = Font::Builtin();
    LogCapture log;
    RebuildCounter counter(font);
    std::u16string text = Chars(u'\u4E00', 3000);
    // The nested request repeats the text that just failed to fit. It must neither raise again nor
    // warn again, or a label that refills itself on the event would loop.
    counter.inside = [&] { font->PrepareGlyphs(text, 96); };  // a label refilling while raised
    font->PrepareGlyphs(text, 96);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("WenQuanYi Micro Hei' at size 96"));
    int drawn = 0, blank = 0;
    for (char16_t c : text) {
        GlyphInfo g;
        ASSERT_TRUE(font->GetGlyphInfo(c, 96, FontStyle::Normal, g));
        // A glyph without room keeps its advance, so the layout of the text does not depend on
        // what could be drawn.
        EXPECT_GT(g.advance, 0);
        if (g.HasTexels()) {
            ++drawn;
        } else {
            ++blank;
            EXPECT_EQ(g.uv[0].x + g.uv[0].y + g.uv[1].x + g.uv[2].y, 0);
        }
    }
    // The bounds are loose because real glyphs differ in size, and so does the number that fits.
    EXPECT_GT(drawn, 300);
    EXPECT_GT(blank, 2000);
}

TEST(Font, GrowthDuringARaiseIsReportedAfterItWithoutEmptying) {
    auto a = qmtest::MakeFixedFont(), b = qmtest::MakeFixedFont();
    std::vector<std::string> order;
    auto sub = Font::AtlasRebuilt().Subscribe([&](const std::shared_ptr<Font>& f) {
        order.push_back(f == a ? "a" : "b");
        // Only a's first event makes the nested requests. Its second one, raised by them, is just
        // recorded, which ends the chain.
        if (f == a && order.size() == 1) {
            b->PrepareGlyphs(Chars(u'\u4E00', 200), 40);  // b grows while a's event runs
            order.push_back("b prepared");
            // 3000 glyphs of 40x60 need 7.2 million texels, more than 2048x2048 has. Emptying a
            // now would invalidate the coordinates its current event is announcing, so what does
            // not fit stays blank.
            a->PrepareGlyphs(Chars(u'\u6000', 3000), 80);  // would empty a: it may not now
        }
    });
    a->PrepareGlyphs(Chars(u'\u4E00', 200), 40);
    // a grew too while raised: its second event follows b's.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b prepared", "b", "a"}));
    GlyphInfo g;
    EXPECT_TRUE(a->GetGlyphInfo(U'\u4E00', 40, FontStyle::Normal, g));  // kept
    ASSERT_TRUE(a->GetGlyphInfo(U'\u6000' + 2999, 80, FontStyle::Normal, g));
    EXPECT_FALSE(g.HasTexels());
}

TEST(Font, AGlyphLargerThanAnyAtlasIsBlankWithoutGrowing) {
    auto font = qmtest::MakeFixedFont();
    LogCapture log;
    RebuildCounter counter(font);
    // At size 5000 the glyph is 2500 wide, more than a side of 2048, so growing could not help and
    // is not tried.
    font->PrepareGlyphs(u"W", 5000);
    // The blank result is remembered: repeating the request adds no second warning.
    font->PrepareGlyphs(u"W", 5000);
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyphInfo(U'W', 5000, FontStyle::Normal, g));
    EXPECT_EQ(g.advance, 2500);
    EXPECT_FALSE(g.HasTexels());
    EXPECT_EQ(font->atlasSize(), 256);
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST(Font, UnreadableBytesFallBackToTheBuiltinFontWithAWarning) {
    LogCapture log;
    auto font = std::make_shared<Font>(std::vector<uint8_t>{1, 2, 3});
    // The name is set after construction and still appears in the warning, so the warning is not
    // written by the constructor.
    font->SetName("broken");
    font->PrepareGlyphs(u"a", 20);
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyphInfo(U'a', 20, FontStyle::Normal, g));
    EXPECT_TRUE(g.HasTexels());
    EXPECT_TRUE(log.Contains("Font 'broken' cannot be read"));
}

TEST(Font, ASubscriptionEndsWithItsReset) {
    auto font = qmtest::MakeFixedFont();
    RebuildCounter counter(font);
    // The counter itself stays alive, so the zero below comes from the reset alone. The request
    // that follows is one that otherwise raises once.
    counter.sub.Reset();
    EXPECT_FALSE(counter.sub.active());
    font->PrepareGlyphs(Chars(u'\u4E00', 200), 40);
    EXPECT_EQ(counter.count, 0);
}
