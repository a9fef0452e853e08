#pragma once
// Which depth textures a camera renders, as flags.
#include <cstdint>

namespace engine {

enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

inline DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace engine
