/*
 * Turns a UTF-16 string into positioned quads in passes over one array of units. Parse classifies
 * each code unit and gives it style, size and colour, FetchGlyphs adds the glyph metrics,
 * BreakLines groups the units into lines, and Populate places them. The order is fixed, since each
 * pass reads what the one before wrote. The two preferred-size queries run the first three passes
 * on the same members, so they replace the units and lines but leave the vertices and counts of
 * the last Populate.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/math/ColorUtility.h"
#include "engine/render/Font.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

bool IsBlank(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Code points above 0xFFFF can match because Parse has already joined surrogate pairs into one
// value.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// `at` must not lie past the end of `text`, or the unsigned subtraction wraps; the callers here
// pass 0.
bool StartsWith(std::u16string_view text, size_t at, std::u16string_view what) {
    return text.size() - at >= what.size() && text.compare(at, what.size(), what) == 0;
}

// Decimal digits at `at` up to `end`, at most six; -1 when there are none or others.
int ReadNumber(std::u16string_view text, size_t at, size_t end) {
    // The cap on digits keeps the value at 999999 or less, so the sum below cannot overflow an
    // int.
    if (at >= end || end - at > 6) return -1;
    int v = 0;
    for (size_t i = at; i < end; ++i) {
        if (text[i] < u'0' || text[i] > u'9') return -1;
        v = v * 10 + (text[i] - u'0');
    }
    return v;
}

// Rounds halves away from zero and never goes below 0: size 15 at scale 1.5 is 22.5 and gives 23.
int Scaled(int size, float scale) {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(size) * scale)));
}

// Takes nesting counts, not flags: with bold at 2, one closing tag leaves 1 and the text stays
// bold.
FontStyle StyleOf(int bold, int italic) {
    return static_cast<FontStyle>((bold > 0 ? 1 : 0) | (italic > 0 ? 2 : 0));
}

}  // namespace

// Returns the tag's length in units, or 0 when there is no valid tag at `at`; on 0 none of the
// reference arguments has been changed. The two stacks hold the values to go back to: an opening
// tag pushes the current size or colour before replacing it, and a closing tag restores and pops
// the last one.
size_t TextLayout::MatchTag(std::u16string_view text, size_t at, Unit& state, std::vector<int>& sizes, std::vector<Color32>& colors,
                            int& bold, int& italic, float scale, int& quadSide) const {
    size_t close = text.find(u'>', at + 1);
    if (close == std::u16string_view::npos) return 0;
    size_t len = close - at + 1;
    std::u16string_view body = text.substr(at + 1, close - at - 1);
    // An inner opening bracket makes this one plain text; Parse then steps one unit on and later
    // tries the inner one by itself.
    if (body.find(u'<') != std::u16string_view::npos) return 0;
    auto closes = [&](auto& stack) { return !stack.empty(); };
    if (body == u"b") return ++bold, state.style = StyleOf(bold, italic), len;
    if (body == u"i") return ++italic, state.style = StyleOf(bold, italic), len;
    if (body == u"/b") {
        if (bold == 0) return 0;
        return --bold, state.style = StyleOf(bold, italic), len;
    }
    if (body == u"/i") {
        if (italic == 0) return 0;
        return --italic, state.style = StyleOf(bold, italic), len;
    }
    if (body == u"/size") {
        if (!closes(sizes)) return 0;
        state.size = sizes.back();
        sizes.pop_back();
        return len;
    }
    if (body == u"/color") {
        if (!closes(colors)) return 0;
        state.color = colors.back();
        colors.pop_back();
        return len;
    }
    if (StartsWith(body, 0, u"size=")) {
        int n = ReadNumber(body, 5, body.size());
        if (n < 0) return 0;
        sizes.push_back(state.size);
        state.size = Scaled(n, scale);
        return len;
    }
    if (StartsWith(body, 0, u"color=")) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(text::FromUtf16(body.substr(6)), c)) return 0;
        colors.push_back(state.color);
        state.color = static_cast<Color32>(c);
        return len;
    }
    if (StartsWith(body, 0, u"quad ") && body.size() >= 6 && body.back() == u'/') {
        // The blank after the tag name can serve as the blank before the key: in "quad size=20/"
        // key is 4, the digits start at 10 and the run stops at the slash.
        size_t key = body.find(u" size=");
        if (key == std::u16string_view::npos) return 0;
        size_t from = key + 6, to = from;
        while (to < body.size() && body[to] >= u'0' && body[to] <= u'9') ++to;
        int n = ReadNumber(body, from, to);
        if (n < 0) return 0;
        quadSide = Scaled(n, scale);
        return len;
    }
    return 0;
}

void TextLayout::Parse(std::u16string_view text, const TextLayoutSettings& s) {
    units_.assign(text.size(), Unit{});
    Unit state;
    state.size = Scaled(s.fontSize, s.scaleFactor);
    state.style = static_cast<FontStyle>(static_cast<int>(s.fontStyle) & 3);
    state.color = static_cast<Color32>(s.color);
    // A style from the settings starts its count at 1, so tags nest on top of it and the base
    // values mark the floor.
    int bold = (static_cast<int>(state.style) & 1) ? 1 : 0, italic = (static_cast<int>(state.style) & 2) ? 1 : 0;
    const int boldBase = bold, italicBase = italic;
    std::vector<int> sizes;
    std::vector<Color32> colors;
    for (size_t i = 0; i < text.size();) {
        char32_t c = text[i];
        if (s.richText && c == u'<') {
            Unit before = state;
            int quadSide = -1;
            // A closing <b> or <i> may not undo the settings' own style.
            int b = bold, it = italic;
            size_t len = MatchTag(text, i, state, sizes, colors, bold, italic, s.scaleFactor, quadSide);
            // With a bold base of 1, a closing tag takes the count to 0, below the base, so the
            // tag becomes text. Restoring the counts and the state is enough, because the bold and
            // italic tags never touch the size and colour stacks.
            if (len > 0 && (bold < boldBase || italic < italicBase)) {
                bold = b, italic = it, state = before, len = 0;
            }
            if (len > 0) {
                for (size_t k = i; k < i + len; ++k) {
                    // The tag's own units carry the state from before it, so a line made of
                    // nothing but an opening size tag still takes its height from the earlier
                    // size.
                    units_[k] = before;
                    units_[k].kind = Kind::Tag;
                }
                // -1 means no quad was matched, so a quad of side 0 still counts as one.
                if (quadSide >= 0) {
                    units_[i].kind = Kind::Quad;
                    // Only the advance carries the side. The size stays that of the surrounding
                    // text, so the line height, which comes from the size, does not grow with the
                    // placeholder.
                    units_[i].size = before.size;
                    units_[i].advance = static_cast<float>(quadSide);
                }
                i += len;
                continue;
            }
        }
        Unit& u = units_[i];
        u = state;
        u.ch = c;
        if (c == u'\n') {
            u.kind = Kind::Break;
        } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            u.kind = Kind::Glyph;
            // Joins the pair into one code point: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            u.ch = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            units_[i + 1] = state;
            units_[i + 1].kind = Kind::Trail;
            i += 2;
            continue;
        } else if ((c >= 0xD800 && c < 0xE000) || c < 0x20 || c == 0x7F) {
            u.kind = Kind::Control;
        } else {
            u.kind = IsBlank(c) ? Kind::Blank : Kind::Glyph;
        }
        ++i;
    }
}

void TextLayout::FetchGlyphs(Font& font) {
    // One request per size and style in use, each read back at once: a later request may
    // empty the atlas, and the rebuilt event then asks for a new layout.
    auto needsGlyph = [](const Unit& u) { return u.kind == Kind::Glyph || u.kind == Kind::Blank; };
    const uint64_t generation = font.atlasGeneration();
    std::vector<std::pair<int, FontStyle>> done;
    for (const Unit& first : units_) {
        if (!needsGlyph(first)) continue;
        std::pair<int, FontStyle> key{first.size, first.style};
        if (std::find(done.begin(), done.end(), key) != done.end()) continue;
        done.push_back(key);
        scratch_.clear();
        for (const Unit& u : units_) {
            if (!needsGlyph(u) || u.size != key.first || u.style != key.second) continue;
            if (u.ch >= 0x10000) {
                // The reverse of the joining in Parse, as the request takes UTF-16: 0x1F600
                // becomes 0xD83D and 0xDE00 again.
                scratch_.push_back(static_cast<char16_t>(0xD800 + ((u.ch - 0x10000) >> 10)));
                scratch_.push_back(static_cast<char16_t>(0xDC00 + ((u.ch - 0x10000) & 0x3FF)));
            } else {
                scratch_.push_back(static_cast<char16_t>(u.ch));
            }
        }
        font.PrepareGlyphs(scratch_, key.first, key.second);
        for (Unit& u : units_) {
            if (!needsGlyph(u) || u.size != key.first || u.style != key.second) continue;
            if (!font.GetGlyphInfo(u.ch, u.size, u.style, u.glyph)) u.glyph = GlyphInfo{};
            u.advance = static_cast<float>(u.glyph.advance);
        }
    }
    // A later request moved what an earlier one placed: read every glyph's coordinates again.
    if (done.size() > 1 && font.atlasGeneration() != generation)
        for (Unit& u : units_)
            if (needsGlyph(u) && !font.GetGlyphInfo(u.ch, u.size, u.style, u.glyph)) u.glyph = GlyphInfo{};
}

void TextLayout::BreakLines(float width, Font& font, float spacing) {
    lines_.clear();
    const size_t n = units_.size();
    if (n == 0) return;
    // A width of 0 or less turns wrapping off, and the callers pass 0 for just that.
    const bool wrap = width > 0;
    // The slack keeps a line that fits exactly from wrapping over a rounding error in the summed
    // advances.
    const float limit = width + 0.001f;
    auto advances = [](const Unit& u) { return u.kind == Kind::Glyph || u.kind == Kind::Blank || u.kind == Kind::Quad; };
    // U+00A0 is of kind Blank, so it must be excluded here to offer no break; at the end of a line
    // it is still left out of the width.
    auto breakableBlank = [](const Unit& u) { return u.kind == Kind::Blank && u.ch != 0xA0; };
    auto cjk = [](const Unit& u) { return u.kind == Kind::Glyph && IsCjk(u.ch); };
    auto finish = [&](size_t begin, size_t end, int fallbackSize) {
        Line line{begin, end, 0, 0, 0, 0};
        float x = 0;
        for (size_t k = begin; k < end; ++k) {
            const Unit& u = units_[k];
            if (!advances(u)) continue;
            line.size = std::max(line.size, u.size);
            x += u.advance;
            // Trailing blanks move x but not the width, so they do not shift centred or
            // right-aligned text: advances of 10, blank 4, 10, blank 4 give x 28 and width 24.
            if (u.kind != Kind::Blank) line.width = x;
        }
        // A line holding only a break or tags has no size of its own and takes that of its first
        // unit, so empty lines keep their height.
        if (line.size == 0) line.size = fallbackSize;
        line.height = font.LineHeight(line.size) * spacing;
        line.ascent = font.Ascent(line.size);
        lines_.push_back(line);
    };
    // Each round lays out one line from `start`. It always moves on, since a wrap needs content
    // before j and a break ends at j + 1, so units_[start] exists in every round.
    for (size_t start = 0;;) {
        float x = 0;
        bool content = false, hardBreak = false;
        size_t opportunity = start, end = n;  // opportunity: where a wrapped line would start
        // The last unit that moved the pen. The break rules compare it with the current one and so
        // see past tags and other units without an advance.
        const Unit* previous = nullptr;
        size_t previousAt = start;
        for (size_t j = start; j < n; ++j) {
            const Unit& u = units_[j];
            if (u.kind == Kind::Break) {
                end = j + 1;
                hardBreak = true;
                break;
            }
            if (!advances(u)) continue;
            // Tags between the two characters go with the second.
            if (content && !breakableBlank(u) && (cjk(u) || breakableBlank(*previous) || cjk(*previous))) opportunity = previousAt + 1;
            // A blank may hang past the edge; the line breaks after it.
            if (wrap && content && !breakableBlank(u) && x + u.advance > limit) {
                // With width 50 and advances of 10, "aaa bbb" overflows at its second b and goes
                // back to opportunity 4, the first b. A lone "aaaaaaa" has no opportunity past
                // `start` and is cut at j = 5.
                end = opportunity > start ? opportunity : j;
                break;
            }
            x += u.advance;
            content = true;
            previous = &u;
            previousAt = j;
        }
        finish(start, end, units_[start].size);
        start = end;
        if (start >= n) {
            if (hardBreak) finish(n, n, units_[n - 1].size);  // the empty line after a final "\n"
            break;
        }
    }
}

void TextLayout::Populate(std::u16string_view text, const TextLayoutSettings& s) {
    vertices_.clear();
    kept_ = 0;
    visible_ = 0;
    auto font = s.font ? s.font : Font::Builtin();
    // A factor of 0 or less counts as 1, which also keeps the division of the positions below
    // defined.
    const float scale = s.scaleFactor > 0 ? s.scaleFactor : 1;
    Parse(text, s);
    FetchGlyphs(*font);
    const float W = s.extents.x * scale, H = s.extents.y * scale;
    BreakLines(s.horizontalOverflow == HorizontalWrapMode::Wrap ? W : 0, *font, s.lineSpacing);

    float total = 0;
    for (const Line& line : lines_) {
        if (s.verticalOverflow == VerticalWrapMode::Truncate && H > 0 && total + line.height > H + 0.001f) break;
        total += line.height;
        ++kept_;
    }
    // Relies on the order of TextAnchor: MiddleRight is 5, which gives column 2 and row 1.
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const float left = -s.pivot.x * W, top = (1 - s.pivot.y) * H;
    // Y grows upward and y is the top of the block. With pivot 0.5, H 100 and total 40, top is 50,
    // so the middle row starts at 20 and the lower row at -10, ending at -50.
    float y = row == 0 ? top : row == 1 ? top - (H - total) / 2 : top - H + total;
    for (size_t l = 0; l < kept_; ++l) {
        const Line& line = lines_[l];
        float pen = column == 0 ? left : column == 1 ? left + (W - line.width) / 2 : left + W - line.width;
        const float base = y - line.ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Unit& u = units_[k];
            UIVertex v;
            v.color = u.color;
            Vector2 corner[4] = {{pen, base}, {pen, base}, {pen, base}, {pen, base}};
            Vector2 uv[4];
            if (u.kind == Kind::Glyph) {
                const GlyphInfo& g = u.glyph;
                corner[0] = {pen + g.minX, base + g.maxY};
                corner[1] = {pen + g.maxX, base + g.maxY};
                corner[2] = {pen + g.maxX, base + g.minY};
                corner[3] = {pen + g.minX, base + g.minY};
                std::copy(std::begin(g.uv), std::end(g.uv), uv);
            } else if (u.kind == Kind::Quad) {
                // The bottom-left corner is the pen itself and keeps its initial value.
                corner[0] = {pen, base + u.advance};
                corner[1] = {pen + u.advance, base + u.advance};
                corner[2] = {pen + u.advance, base};
                uv[0] = uv[1] = uv[2] = uv[3] = {1, 1};
            }
            for (int c = 0; c < 4; ++c) {
                v.position = {corner[c].x / scale, corner[c].y / scale, 0};
                v.uv0 = {uv[c].x, uv[c].y, 0, 0};
                vertices_.push_back(v);
            }
            // These kinds must match `advances` in BreakLines, or the placed text no longer fits
            // the measured line widths.
            if (u.kind == Kind::Glyph || u.kind == Kind::Blank || u.kind == Kind::Quad) pen += u.advance;
        }
        y -= line.height;
        // Lines follow one another without gaps from unit 0, so the end of the last kept line is
        // also the count of units.
        visible_ = static_cast<int>(line.end);
    }
}

float TextLayout::GetPreferredWidth(std::u16string_view text, const TextLayoutSettings& settings) {
    auto font = settings.font ? settings.font : Font::Builtin();
    Parse(text, settings);
    FetchGlyphs(*font);
    BreakLines(0, *font, settings.lineSpacing);
    float w = 0;
    for (const Line& line : lines_) w = std::max(w, line.width);
    return w;
}

float TextLayout::GetPreferredHeight(std::u16string_view text, const TextLayoutSettings& settings) {
    auto font = settings.font ? settings.font : Font::Builtin();
    const float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1;
    Parse(text, settings);
    FetchGlyphs(*font);
    BreakLines(settings.horizontalOverflow == HorizontalWrapMode::Wrap ? settings.extents.x * scale : 0, *font, settings.lineSpacing);
    // An empty text has no lines and a height of 0, while "a" followed by a line break counts two
    // lines.
    float h = 0;
    for (const Line& line : lines_) h += line.height;
    return h;
}

}  // namespace engine
