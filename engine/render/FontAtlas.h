#pragma once
// Packs glyph bitmaps into a font's square atlas texture with stb_rect_pack, one texel of gap
// around each (the texels of row and column 0 stay empty, so no glyph's coordinates are
// (0, 0)). Placing adds to what is packed already; growing or emptying is the font's
// decision. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/FontTexture.h"

namespace engine {

class FontAtlas {
public:
    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 2048;

    struct Slot {
        int width = 0, height = 0;  // of the bitmap
        int x = 0, y = 0;           // its bottom-left texel, once placed
        bool placed = false;
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int size() const { return texture_->width(); }
    const std::shared_ptr<FontTexture>& texture() const { return texture_; }

    // Places every slot it can in the free space; true when all were placed.
    bool Place(std::span<Slot> slots);
    // Nothing placed since it was made or last emptied.
    bool empty() const { return placed_ == 0; }
    // The least side, from size() doubling up to kMaxSize, whose free area is not smaller than
    // the slots' (with their gaps): no smaller one can hold them all.
    int SideForArea(std::span<const Slot> slots) const;
    // Empties the atlas at `size` texels a side; returns the texels it held before (size() of
    // them a side).
    std::vector<uint8_t> Reset(int size);
    // Writes a bitmap (rows top-down) at a placed slot.
    void Blit(const Slot& slot, const uint8_t* topDownRows);
    // Copies a placed slot's texels out of an older atlas image of `oldSize` texels a side.
    void CopyFrom(const std::vector<uint8_t>& old, int oldSize, int oldX, int oldY, const Slot& to);

private:
    struct Packer;
    std::unique_ptr<Packer> packer_;
    std::shared_ptr<FontTexture> texture_;
    size_t placed_ = 0;
};

}  // namespace engine
