#pragma once
// What a font tells about one glyph at one size and style, in whole pixels from the pen on the
// baseline (y upwards), and where its texels lie in the font's atlas.
#include "engine/math/Vector2.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct GlyphInfo {
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Atlas coordinates of the glyph box's corners in quad order: top-left, top-right,
    // bottom-right, bottom-left. All (0, 0) for a glyph without texels.
    Vector2 uv[4];
    bool HasTexels() const { return maxX > minX && maxY > minY && (uv[0].x != 0 || uv[0].y != 0); }
};

}  // namespace engine
