#pragma once
// A FontFace over FreeType: face 0 of a font file or collection held in memory. Bold and
// italic are synthesised (emboldened outline, slanted outline) unless the face is of that style.
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/FontFace.h"

namespace engine {

class FreeTypeFace : public FontFace {
public:
    // Null when FreeType cannot open the bytes as a font.
    static std::unique_ptr<FreeTypeFace> Open(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~FreeTypeFace() override;

    std::string familyName() const override;
    bool HasGlyph(char32_t ch) const override;
    void Render(char32_t ch, int size, FontStyle style, GlyphBitmap& out) override;
    FaceLineMetrics lineMetrics() const override { return metrics_; }

private:
    struct Handles;
    explicit FreeTypeFace(std::unique_ptr<Handles> h);
    std::unique_ptr<Handles> h_;
    FaceLineMetrics metrics_;
    int currentSize_ = 0;
};

}  // namespace engine
