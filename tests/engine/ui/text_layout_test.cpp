/*
 * Checks how a string becomes a mesh of four vertices per UTF-16 unit, and how a label keeps that
 * mesh in step with its font. Most tests fill a TextLayout using the settings from Fixed, then
 * read it back through At and Degenerate. Both index by unit of the source string, so the
 * characters of a tag count as units even when they draw nothing. The expected numbers rest on the
 * fixed face's metrics, with y growing upwards and the origin at the pivot. The label test builds
 * scene objects instead and resets the player around them.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "tests/support/FixedMetricFace.h"

using namespace engine;

namespace {

// Size 20 on the fixed face: every glyph advances 10 and is 15 high; lines are 20 apart.
TextLayoutSettings Fixed(Vector2 extents, TextAnchor anchor = TextAnchor::UpperLeft, Vector2 pivot = {0, 1}) {
    // One font serves all calls, so a glyph looked up through a second Fixed() has the same
    // texture coordinates as in a layout filled before.
    static auto font = qmtest::MakeFixedFont();
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = 20;
    s.extents = extents;
    s.alignment = anchor;
    s.pivot = pivot;
    return s;
}

Vector2 At(const TextLayout& t, int unit, int corner) {
    const auto& p = t.vertices()[static_cast<size_t>(unit) * 4 + corner].position;
    return {p.x, p.y};
}

// A degenerate quad has its four corners on one point and zero texture coordinates. The point
// itself is not checked, since it marks where the pen stood.
bool Degenerate(const TextLayout& t, int unit) {
    for (int c = 0; c < 4; ++c) {
        const auto& v = t.vertices()[static_cast<size_t>(unit) * 4 + c];
        if (v.uv0.x != 0 || v.uv0.y != 0 || At(t, unit, c).x != At(t, unit, 0).x || At(t, unit, c).y != At(t, unit, 0).y) return false;
    }
    return true;
}

}  // namespace

TEST(TextLayout, OneQuadPerUnitInCornerOrder) {
    TextLayout t;
    t.Populate(u"ab", Fixed({100, 100}));
    ASSERT_EQ(t.vertices().size(), 8u);
    EXPECT_EQ(t.visibleCharacterCount(), 2);
    // top-left, top-right, bottom-right, bottom-left of a; the baseline 15 below the top
    EXPECT_EQ(At(t, 0, 0), (Vector2{0, 0}));
    EXPECT_EQ(At(t, 0, 1), (Vector2{10, 0}));
    EXPECT_EQ(At(t, 0, 2), (Vector2{10, -15}));
    EXPECT_EQ(At(t, 0, 3), (Vector2{0, -15}));
    EXPECT_EQ(At(t, 1, 0), (Vector2{10, 0}));
    const auto& v = t.vertices();
    EXPECT_LT(v[0].uv0.x, v[1].uv0.x);
    EXPECT_GT(v[0].uv0.y, v[3].uv0.y);
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
}

TEST(TextLayout, TagsBlanksBreaksAndSurrogatesGetDegenerateQuads) {
    struct Case {
        std::u16string text;
        std::vector<int> degenerate;  // units with a degenerate quad
        // Read from the last unit's first corner, which works for a degenerate quad too. In the
        // first case x advances the pen to 10 and the closing tag leaves it there; in the second
        // the rejected tag is drawn, so its last character starts after four glyphs, at 40. In the
        // last case x has size 30 and advances 15.
        float endX;                   // the pen at the last unit
    } cases[] = {
        {u"<b>x</b>", {0, 1, 2, 4, 5, 6, 7}, 10},
        {u"<b>x</i>", {0, 1, 2}, 40},              // a closing tag of no open tag is text
        {u"</b>x", {}, 40},                        // the same
        {u"<B>x", {}, 30},                         // letter case
        {u"a b\u00A0c", {1, 3}, 40},
        {u"a\nb", {1}, 0},
        {u"\U0001F600!", {1}, 10},
        {u"<color=#FF0000>r</color>", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23}, 10},
        {u"<color=nope>r", {}, 120},               // no colour: text
        {u"<size=>x", {}, 70},
        {u"<size=30>x</size>", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        TextLayout t;
        t.Populate(c.text, Fixed({1000, 1000}));
        // Fatal on failure, because the loop below indexes the vertices by unit.
        ASSERT_EQ(t.vertices().size(), c.text.size() * 4);
        EXPECT_EQ(t.visibleCharacterCount(), static_cast<int>(c.text.size()));
        for (int u = 0; u < static_cast<int>(c.text.size()); ++u) {
            bool expected = std::find(c.degenerate.begin(), c.degenerate.end(), u) != c.degenerate.end();
            EXPECT_EQ(Degenerate(t, u), expected) << "unit " << u;
        }
        EXPECT_FLOAT_EQ(At(t, static_cast<int>(c.text.size()) - 1, 0).x, c.endX);
    }
}

TEST(TextLayout, TagsSetSizeStyleColourAndQuads) {
    TextLayout t;
    t.Populate(u"a<size=40><color=#00FF00>b</color></size><b>c</b><quad name=x size=30 />", Fixed({1000, 1000}));
    // The line is as high as its largest size: the baseline sits 30 (0.75 x 40) below the top.
    EXPECT_EQ(At(t, 0, 3), (Vector2{0, -30}));
    EXPECT_EQ(At(t, 25, 0), (Vector2{10, -30 + 30}));  // b: 20 wide, 30 high
    EXPECT_EQ(At(t, 25, 2), (Vector2{30, -30}));
    EXPECT_EQ(t.vertices()[25 * 4].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(t.vertices()[0].color, (Color32{255, 255, 255, 255}));
    GlyphInfo bold;
    ASSERT_TRUE(Fixed({}).font->GetGlyphInfo(U'c', 20, FontStyle::Bold, bold));
    // The bold tag must pick the bold glyph, seen by its place in the atlas.
    EXPECT_EQ(t.vertices()[44 * 4].uv0.x, bold.uv[0].x);
    // The quad's "<": a 30 x 30 placeholder on the baseline, measured.
    const int q = 49;
    EXPECT_EQ(At(t, q, 0), (Vector2{40, 0}));
    EXPECT_EQ(At(t, q, 2), (Vector2{70, -30}));
    // Non-zero texture coordinates tell the placeholder from a degenerate quad; the rest of its
    // tag draws nothing.
    EXPECT_NE(t.vertices()[q * 4 + 3].uv0.x, 0);
    EXPECT_TRUE(Degenerate(t, q + 1));
}

TEST(TextLayout, WrappingAndLineBreaks) {
    // At 10 per glyph a width of 50 holds five. "aaa bbb" needs 70 and breaks after the blank, at
    // unit 4; a word too long for a line is cut at units 5 and 10. In the tagged case the new line
    // starts with the tag's own first unit, not with the first b.
    struct Case {
        std::u16string text;
        float width;
        std::vector<int> lineStarts;  // units that start a line after the first
    } cases[] = {
        {u"aaa bbb", 50, {4}},
        {u"aaa  bbb", 50, {5}},           // blanks hang at the end of the line
        {u"aaa\u00A0bbb", 50, {5}},       // no break at U+00A0: the long word breaks
        {u"aaaaaaaaaaaa", 50, {5, 10}},
        {u"\u4E2D\u6587\u5B57", 25, {2}},  // between CJK characters
        {u"ab\u4E2D", 25, {2}},
        {u"a\nb c", 1000, {2}},
        {u"aaa <b>bbb</b>", 50, {4}},
        {u"aaa bbb", 0, {}},               // no width: no wrapping
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        TextLayout t;
        t.Populate(c.text, Fixed({c.width, 1000}));
        EXPECT_EQ(t.lineCount(), static_cast<int>(c.lineStarts.size()) + 1);
        for (size_t l = 0; l < c.lineStarts.size(); ++l) {
            Vector2 p = At(t, c.lineStarts[l], 3);
            EXPECT_EQ(p.x, 0);
            // Corner 3 sits on the baseline: -15 on the first line, then -35 and -55.
            EXPECT_EQ(p.y, -15 - 20.0f * static_cast<float>(l + 1));
        }
    }
}

TEST(TextLayout, TruncationDropsLinesThatDoNotFit) {
    // Three lines of 20 need 60, which just fits; 45 holds two. The visible count includes line
    // breaks, so two lines give 4, and units of dropped lines get no vertices at all, not even
    // degenerate ones.
    struct Case {
        float height;
        VerticalWrapMode mode;
        int lines, visible;
    } cases[] = {
        {45, VerticalWrapMode::Truncate, 2, 4},
        {60, VerticalWrapMode::Truncate, 3, 5},
        {10, VerticalWrapMode::Truncate, 0, 0},
        {10, VerticalWrapMode::Overflow, 3, 5},
    };
    for (const auto& c : cases) {
        TextLayout t;
        auto s = Fixed({100, c.height});
        s.verticalOverflow = c.mode;
        t.Populate(u"a\nb\nc", s);
        EXPECT_EQ(t.lineCount(), c.lines);
        EXPECT_EQ(t.visibleCharacterCount(), c.visible);
        EXPECT_EQ(t.vertices().size(), static_cast<size_t>(c.visible) * 4);
    }
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangleAroundThePivot) {
    // The rectangle spans -50 to 50 both ways. The text is 20 wide and 20 high, so centred it
    // starts at (-10, 10) and at the lower right at (30, -30). Counting the blank would shift the
    // centred x to -15.
    struct Case {
        TextAnchor anchor;
        Vector2 topLeft;  // of the first glyph
    } cases[] = {
        {TextAnchor::UpperLeft, {-50, 50}},   {TextAnchor::UpperCenter, {-10, 50}}, {TextAnchor::UpperRight, {30, 50}},
        {TextAnchor::MiddleLeft, {-50, 10}},  {TextAnchor::MiddleCenter, {-10, 10}}, {TextAnchor::LowerRight, {30, -30}},
    };
    for (const auto& c : cases) {
        TextLayout t;
        t.Populate(u"ab ", Fixed({100, 100}, c.anchor, {0.5f, 0.5f}));  // the trailing blank does not count
        EXPECT_EQ(At(t, 0, 0), c.topLeft) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, PreferredSizesAndScaleFactor) {
    TextLayout t;
    // The longest line decides, and the extents of 10 do not wrap it.
    EXPECT_FLOAT_EQ(t.GetPreferredWidth(u"ab\nabcd", Fixed({10, 10})), 40);
    EXPECT_FLOAT_EQ(t.GetPreferredWidth(u"<b>ab</b><quad size=30 />", Fixed({})), 50);
    EXPECT_FLOAT_EQ(t.GetPreferredHeight(u"aaa bbb", Fixed({50, 0})), 40);
    EXPECT_FLOAT_EQ(t.GetPreferredHeight(u"aaa bbb", Fixed({0, 0})), 20);
    // A trailing break opens an empty line that counts, while empty text has no height.
    EXPECT_FLOAT_EQ(t.GetPreferredHeight(u"a\n", Fixed({0, 0})), 40);
    EXPECT_FLOAT_EQ(t.GetPreferredHeight(u"", Fixed({0, 0})), 0);

    auto s = Fixed({100, 100});
    s.scaleFactor = 2;  // glyphs at 40 pixels, positions in units again
    t.Populate(u"ab", s);
    EXPECT_EQ(At(t, 1, 2), (Vector2{20, -15}));
    // Unlike the vertex positions, the preferred width is not divided by the scale factor: two
    // glyphs of 20 pixels.
    EXPECT_FLOAT_EQ(t.GetPreferredWidth(u"ab", s), 40);
}


TEST(UITextLabel, RefillsWhenItsFontsAtlasMovesGlyphsUnlessIgnoring) {
    Player::Get().Reset();
    auto root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto object = SceneObject::Create("Label", root->transformPtr());
    object->AddComponent<UIRect>();
    auto label = object->AddComponent<UITextLabel>();
    auto font = qmtest::MakeFixedFont();
    label->font = font;
    label->fontSize = 20;
    label->SetText("A");
    label->RebuildImmediately();
    GlyphInfo g;
    auto uvOfA = [&] { return label->mesh().GetVertex(0).uv0.x; };
    ASSERT_TRUE(font->GetGlyphInfo(U'A', 20, FontStyle::Normal, g));
    EXPECT_EQ(uvOfA(), g.uv[0].x);

    std::u16string many;
    for (int i = 0; i < 200; ++i) many.push_back(static_cast<char16_t>(0x4E00 + i));
    font->PrepareGlyphs(many, 40);  // grows the atlas: A moves
    // The earlier glyph info is out of date once the atlas has grown, so it is fetched again.
    ASSERT_TRUE(font->GetGlyphInfo(U'A', 20, FontStyle::Normal, g));
    EXPECT_EQ(uvOfA(), g.uv[0].x);  // refilled at once

    label->ignoreAtlasRebuilds = true;
    font->PrepareGlyphs(many, 80);  // grows again
    ASSERT_TRUE(font->GetGlyphInfo(U'A', 20, FontStyle::Normal, g));
    // The label keeps its old coordinates, which no longer match the atlas.
    EXPECT_NE(uvOfA(), g.uv[0].x);
    Player::Get().Reset();
}
