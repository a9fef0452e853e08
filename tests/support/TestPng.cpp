/*
 * Fills a row-major buffer from a per-pixel callback, then writes it as a PNG, creating the
 * target's folder first.
 */
#include "tests/support/TestPng.h"

#include <vector>

#include "engine/core/Files.h"
#include "engine/render/PngEncoding.h"

namespace qmtest {

void WritePng(const std::string& path, int width, int height, const PixelFn& pixel) {
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = pixel(x, y);
    engine::files::CreateDirectory(engine::files::DirectoryName(path));
    engine::files::WriteBytes(path, engine::EncodePng(width, height, pixels));
}

// Each channel wraps modulo 256 in its cast: seed 1 at (40, 0) makes red 281, stored as 25.
engine::Color32 PatternPixel(int seed, int x, int y) {
    return engine::Color32(static_cast<uint8_t>(x * 7 + seed), static_cast<uint8_t>(y * 13 + seed * 3), static_cast<uint8_t>(seed * 31 + x + y),
                           255);
}

}  // namespace qmtest
