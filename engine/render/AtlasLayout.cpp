/*
 * Packs rectangles round by round: each round offers the remaining ones to an empty page, records
 * those that fit and carries the rest into the next. The define puts stb_rect_pack's code into
 * this file, so no second file of the program may set it.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include "engine/render/AtlasLayout.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <utility>

namespace engine {

AtlasLayout PlaceInAtlases(const std::vector<AtlasSize>& sizes, int maxPageSize, int padding) {
    AtlasLayout out;
    out.placements.resize(sizes.size());
    std::vector<stbrp_rect> pending;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& s = sizes[i];
        // A skipped size keeps the default placement, page -1.
        if (s.width <= 0 || s.height <= 0 || s.width > maxPageSize || s.height > maxPageSize) continue;
        stbrp_rect r{};
        // pending shrinks from round to round, so the id is what leads back to the input index.
        r.id = static_cast<int>(i);
        r.w = s.width + padding;
        r.h = s.height + padding;
        pending.push_back(r);
    }
    // The target is larger by the padding, so padding may reach past the page's edge and a
    // rectangle's pixels never do.
    const int target = maxPageSize + padding;
    // With one node per unit of width, stb_rect_pack does not have to round widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(target));
    while (!pending.empty()) {
        stbrp_context ctx;
        stbrp_init_target(&ctx, target, target, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&ctx, pending.data(), static_cast<int>(pending.size()));
        const int page = static_cast<int>(out.pages.size());
        AtlasPageSize used;
        std::vector<stbrp_rect> rest;
        for (const auto& r : pending) {
            if (!r.was_packed) {
                rest.push_back(r);
                continue;
            }
            const auto& s = sizes[static_cast<size_t>(r.id)];
            out.placements[static_cast<size_t>(r.id)] = {page, r.x, r.y};
            // Padding is not counted: a sprite 100 wide at x 102 gives a page width of 202.
            used.width = std::max(used.width, r.x + s.width);
            used.height = std::max(used.height, r.y + s.height);
        }
        if (rest.size() == pending.size()) break;  // cannot happen for rectangles within a page; never loop on it
        out.pages.push_back(used);
        pending = std::move(rest);
    }
    return out;
}

}  // namespace engine
