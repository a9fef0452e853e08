/*
 * Allots glyph rectangles with stb_rect_pack and writes their texels into the font texture. The
 * packer's state and the texture must have the same side, so both are set up together in the
 * constructor and in Reset. A slot goes through Place first and is then filled by Blit from a new
 * bitmap or by CopyFrom from an older image.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include "engine/render/FontAtlas.h"

#include <cstring>

namespace engine {

struct FontAtlas::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
    std::vector<stbrp_rect> rects;  // scratch
    void Init(int size) {
        // The usable area leaves out row and column 0; each rectangle carries its gap on its
        // right and top.
        int side = size - 1;
        // Sized before the init call because the context keeps pointers into this array. One node
        // per column lets the packer work at full width resolution.
        nodes.assign(static_cast<size_t>(side), stbrp_node{});
        stbrp_init_target(&context, side, side, nodes.data(), side);
    }
};

FontAtlas::FontAtlas() : packer_(std::make_unique<Packer>()), texture_(std::make_shared<FontTexture>(kInitialSize)) {
    packer_->Init(kInitialSize);
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Place(std::span<Slot> slots) {
    auto& rects = packer_->rects;
    rects.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots placed by an earlier call keep their position, so a second call with the same span
        // cannot allot them twice.
        if (slots[i].placed) continue;
        stbrp_rect r{};
        r.id = static_cast<int>(i);
        r.w = slots[i].width + 1;
        r.h = slots[i].height + 1;
        rects.push_back(r);
    }
    if (rects.empty()) return true;
    bool all = stbrp_pack_rects(&packer_->context, rects.data(), static_cast<int>(rects.size())) == 1;
    for (const auto& r : rects) {
        if (!r.was_packed) continue;
        Slot& s = slots[static_cast<size_t>(r.id)];
        // Shifts past the empty row and column 0. A 10 wide bitmap at packer x 0 covers texels 1
        // to 10, and a neighbour packed at 11 starts at texel 12, leaving 11 empty.
        s.x = r.x + 1;
        s.y = r.y + 1;
        s.placed = true;
        ++placed_;
    }
    return all;
}

int FontAtlas::SideForArea(std::span<const Slot> slots) const {
    int64_t area = 0;
    for (const Slot& s : slots) area += int64_t{s.width + 1} * (s.height + 1);
    // At 256 the usable area is 255 * 255 = 65025, so slots needing 70000 give 512. Enough area
    // does not promise a fit; Place decides that.
    int side = size();
    while (side < kMaxSize && area > int64_t{side - 1} * (side - 1)) side *= 2;
    return side;
}

std::vector<uint8_t> FontAtlas::Reset(int size) {
    packer_->Init(size);
    placed_ = 0;
    return texture_->Reset(size);
}

void FontAtlas::Blit(const Slot& slot, const uint8_t* topDownRows) {
    auto& texels = texture_->mutableAlpha();
    const int side = size();
    for (int r = 0; r < slot.height; ++r) {
        // Flips the rows: with y 10 and height 3, source row 0 goes to texel row 12. CopyFrom
        // needs no flip, as both of its images run bottom-up.
        int y = slot.y + slot.height - 1 - r;
        std::memcpy(&texels[static_cast<size_t>(y) * side + slot.x], topDownRows + static_cast<size_t>(r) * slot.width,
                    static_cast<size_t>(slot.width));
    }
}

void FontAtlas::CopyFrom(const std::vector<uint8_t>& old, int oldSize, int oldX, int oldY, const Slot& to) {
    auto& texels = texture_->mutableAlpha();
    const int side = size();
    for (int r = 0; r < to.height; ++r)
        std::memcpy(&texels[static_cast<size_t>(to.y + r) * side + to.x], &old[static_cast<size_t>(oldY + r) * oldSize + oldX],
                    static_cast<size_t>(to.width));
}

}  // namespace engine
