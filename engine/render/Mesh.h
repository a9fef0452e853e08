#pragma once
// A mesh: vertices, texture coordinates, colours and triangle indices.
#include <cstdint>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public EngineObject {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors32;
    std::vector<int32_t> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() {
        vertices.clear();
        uv.clear();
        colors32.clear();
        triangles.clear();
    }
};

}  // namespace engine
