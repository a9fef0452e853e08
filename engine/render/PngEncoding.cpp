/*
 * Compiles the body of stb_image_write here, so no other source file may define the same macro,
 * and encodes pixels through it into a byte vector in memory.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "engine/render/PngEncoding.h"

#include <stb/stb_image_write.h>

#include "engine/core/Exception.h"

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels) {
    static_assert(sizeof(Color32) == 4, "pixels are read as RGBA bytes");
    std::vector<uint8_t> png;
    // The cast to size_t makes the product exceed int range without overflow.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height)
        throw IOException("Cannot encode a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " from " +
                          std::to_string(pixels.size()) + " pixels");
    // Receives &png as ctx and appends each chunk the encoder emits.
    auto append = [](void* ctx, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(ctx);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // PNG rows run top-down: start at the last row and step back.
    const int stride = width * 4;
    // For a 2x3 image the stride is 8, so rows are read from bytes 16, 8 and 0.
    const auto* last = reinterpret_cast<const uint8_t*>(pixels.data()) + static_cast<size_t>(height - 1) * stride;
    if (!stbi_write_png_to_func(append, &png, width, height, 4, last, -stride)) throw IOException("Cannot encode the PNG");
    return png;
}

}  // namespace engine
