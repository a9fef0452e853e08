#pragma once
// Draws the meshes of every enabled graphic under a canvas object into a PNG, for a person to
// look at: positions through each graphic's transform, then world x and y as pixels from
// `origin` (an overlay canvas's world space is screen pixels), y upwards; triangles filled with
// their vertex colours times their texture (a font's atlas as coverage), in drawing order.
#include <filesystem>
#include <memory>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace qmtest {

// False when the file cannot be written.
bool DrawCanvasPng(const std::shared_ptr<engine::SceneObject>& canvasRoot, const std::filesystem::path& file, int width, int height,
                   engine::Vector2 origin = {0, 0});

}  // namespace qmtest
