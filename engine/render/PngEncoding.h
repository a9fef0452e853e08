#pragma once
// PNG encoding of RGBA pixels whose rows run bottom-up (as in Texture2D), through stb_image_write.
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// Raises IOException when the pixels cannot be encoded (fewer than width × height of them).
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels);

}  // namespace engine
