#pragma once
// Places image rectangles in as few square-bounded atlas pages as it can (stb_rect_pack's
// skyline packer), each page then cropped to the rectangles it holds. Pure arithmetic.
#include <cstdint>
#include <vector>

namespace engine {

struct AtlasPlacement {
    int page = -1;  // -1: larger than a page, left out
    int x = 0, y = 0;
};

struct AtlasPageSize {
    int width = 0, height = 0;
};

struct AtlasLayout {
    std::vector<AtlasPlacement> placements;  // one per input size, in input order
    std::vector<AtlasPageSize> pages;
};

struct AtlasSize {
    int width = 0, height = 0;
};

// `padding` pixels are kept free to the right of and above every rectangle (except at the
// page's edge), so neighbouring sprites never bleed into each other. A size of zero or beyond
// a page gets page -1.
AtlasLayout PlaceInAtlases(const std::vector<AtlasSize>& sizes, int maxPageSize, int padding);

}  // namespace engine
