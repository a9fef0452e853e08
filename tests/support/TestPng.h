#pragma once
// PNG files made by tests and benchmarks: a size and a colour per pixel (x right, y up from
// the bottom row, as the engine's textures count).
#include <functional>
#include <string>

#include "engine/math/Color32.h"

namespace qmtest {

using PixelFn = std::function<engine::Color32(int x, int y)>;

void WritePng(const std::string& path, int width, int height, const PixelFn& pixel);
// The colour WritePng gives image `seed` at a pixel when no function is given: every pixel of
// every image differs from its neighbours, so a misplaced copy shows.
engine::Color32 PatternPixel(int seed, int x, int y);
inline void WritePng(const std::string& path, int width, int height, int seed = 0) {
    WritePng(path, width, height, [seed](int x, int y) { return PatternPixel(seed, x, y); });
}

}  // namespace qmtest
