#pragma once
// What an atlas packing produces before it becomes textures and sprites: the pages' pixels and
// each sprite's rectangle on its page. Rows run bottom-up, as in Texture2D.
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

struct AtlasSpriteRect {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct AtlasPages {
    std::vector<AtlasPage> pages;
    std::vector<AtlasSpriteRect> sprites;
};

}  // namespace engine
