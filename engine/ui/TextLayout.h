#pragma once
// Lays a text out with a font: lines, wrapping, truncation, alignment and the rich-text tags
// <size=N>, <color=...>, <b>, <i>, their closings and <quad ... size=N ... />.
//
// Every UTF-16 unit on a kept line gets one quad of four vertices (top-left, top-right,
// bottom-right, bottom-left; drawn as 0-1-2, 2-3-0), so unit k owns vertices 4k to 4k+3. Tag
// characters, blanks, line breaks, control characters and the second unit of a surrogate pair
// get a degenerate quad at the pen with texture coordinates (0, 0); a quad tag's "<" is an
// N x N placeholder on the baseline with texture coordinates (1, 1). A tag counts when well
// formed and, closing, when a tag of its name is open (it closes the innermost one); else it
// is text. Lines wrap at blanks (not U+00A0), between CJK characters and inside words longer
// than the width; "\n" breaks. A line is as high as its largest size times the font's line
// height times the line spacing; truncation drops the lines that do not fit, with their quads.
// Main thread only.
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/ui/TextLayoutSettings.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class TextLayout {
public:
    void Populate(std::u16string_view text, const TextLayoutSettings& settings);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // UTF-16 units of the text on the kept lines, tags, blanks and line breaks included.
    int visibleCharacterCount() const { return visible_; }
    int lineCount() const { return static_cast<int>(kept_); }

    // In pixels at the scale factor: the widest line without wrapping, and the height of all
    // lines wrapped at the settings' width, without truncation.
    float GetPreferredWidth(std::u16string_view text, const TextLayoutSettings& settings);
    float GetPreferredHeight(std::u16string_view text, const TextLayoutSettings& settings);

private:
    enum class Kind : uint8_t { Glyph, Blank, Tag, Break, Trail, Control, Quad };
    struct Unit {
        Kind kind = Kind::Control;
        FontStyle style = FontStyle::Normal;
        int size = 0;  // pixels; for a quad its side
        char32_t ch = 0;
        Color32 color;
        GlyphInfo glyph;
        float advance = 0;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;  // up to its last character that is not blank
        int size = 0;     // its largest size
        float height = 0, ascent = 0;
    };
    void Parse(std::u16string_view text, const TextLayoutSettings& s);
    size_t MatchTag(std::u16string_view text, size_t at, Unit& state, std::vector<int>& sizes, std::vector<Color32>& colors,
                    int& bold, int& italic, float scale, int& quadSide) const;
    void FetchGlyphs(Font& font);
    void BreakLines(float width, Font& font, float spacing);

    std::vector<Unit> units_;
    std::vector<Line> lines_;
    std::vector<UIVertex> vertices_;
    std::u16string scratch_;
    size_t kept_ = 0;
    int visible_ = 0;
};

}  // namespace engine
