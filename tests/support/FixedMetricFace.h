#pragma once
// A font face with whole-pixel metrics, the same for every character, for exact layout numbers:
// at size s every glyph advances round(s / 2) and fills the box x in [0, advance), y in
// [0, round(s * 3 / 4)) above the baseline; ascent 0.75, descent 0.25 and line height 1 (of
// the size). Its coverage is solid.
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/FontFace.h"

namespace qmtest {

class FixedMetricFace : public engine::FontFace {
public:
    static int Advance(int size) { return (size + 1) / 2; }
    static int Height(int size) { return (size * 3 + 2) / 4; }

    std::string familyName() const override { return "Fixed"; }
    bool HasGlyph(char32_t) const override { return true; }
    void Render(char32_t, int size, engine::FontStyle, engine::GlyphBitmap& out) override {
        out = engine::GlyphBitmap{};
        out.advance = Advance(size);
        out.maxX = Advance(size);
        out.maxY = Height(size);
        out.coverage.assign(static_cast<size_t>(out.maxX) * out.maxY, 255);
    }
    engine::FaceLineMetrics lineMetrics() const override { return {0.75f, 0.25f, 1.0f}; }
};

// A font over the fixed face.
inline std::shared_ptr<engine::Font> MakeFixedFont() {
    return std::make_shared<engine::Font>(std::make_shared<FixedMetricFace>(), "Fixed");
}

}  // namespace qmtest
