#pragma once
// A font's atlas texture: one coverage (alpha) byte per texel, rows bottom-up like every
// texture's. The font resizes and fills it; the object stays the same, so a material showing
// it keeps showing the current atlas. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class FontTexture : public Texture {
public:
    explicit FontTexture(int size) : Texture(size, size), alpha_(static_cast<size_t>(size) * size) {}

    uint8_t GetAlpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return alpha_[static_cast<size_t>(y) * width_ + x];
    }
    const std::vector<uint8_t>& alpha() const { return alpha_; }
    std::vector<uint8_t>& mutableAlpha() { return alpha_; }
    // A cleared square texture of the new size; returns the previous texels.
    std::vector<uint8_t> Reset(int size) {
        std::vector<uint8_t> old(static_cast<size_t>(size) * size);
        old.swap(alpha_);
        width_ = height_ = size;
        return old;
    }

private:
    std::vector<uint8_t> alpha_;
};

}  // namespace engine
