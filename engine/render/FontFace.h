#pragma once
// The source of a font's glyphs: which characters it has, their metrics and coverage bitmaps
// at a pixel size. Font caches what a face renders in its atlas; FreeTypeFace reads font files
// and tests give fixed metrics through a face of their own. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlyphInfo.h"

namespace engine {

// One rendered glyph: metrics as in GlyphInfo and a coverage bitmap of
// (maxX - minX) x (maxY - minY) bytes, rows top-down (empty for a glyph too large to keep).
struct GlyphBitmap {
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::vector<uint8_t> coverage;
    int width() const { return maxX - minX; }
    int height() const { return maxY - minY; }
    // Back to an empty glyph, keeping the coverage's storage for the next one.
    void Clear() {
        advance = minX = maxX = minY = maxY = 0;
        coverage.clear();
    }
};

// Line metrics of a face, as fractions of the font size.
struct FaceLineMetrics {
    float ascent = 0.8f;      // above the baseline
    float descent = 0.2f;     // below the baseline, positive
    float lineHeight = 1.0f;  // baseline to baseline
};

class FontFace {
public:
    // A glyph larger than this on a side never fits an atlas: a face gives its metrics and
    // leaves its coverage empty.
    static constexpr int kMaxBitmapSide = 2046;

    virtual ~FontFace() = default;
    virtual std::string familyName() const = 0;
    virtual bool HasGlyph(char32_t ch) const = 0;
    // Renders ch (the face's missing-glyph box when it has none) at `size` pixels. `style` asks
    // for bold or italic; a face that is not of that style synthesises it.
    virtual void Render(char32_t ch, int size, FontStyle style, GlyphBitmap& out) = 0;
    virtual FaceLineMetrics lineMetrics() const = 0;
};

}  // namespace engine
