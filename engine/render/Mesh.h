#pragma once
// A mesh: vertices, texture coordinates, colours and triangle indices; and the mesh filter, the
// component that gives a scene object its mesh for a mesh renderer to draw.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Mesh : public EngineObject {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors32;
    std::vector<int32_t> triangles;

    // Whole buffers handed over; the mesh keeps copies (reusing its storage once it is large
    // enough, so a mesh refilled every frame does not allocate).
    void SetVertices(std::span<const Vector3> v) { vertices.assign(v.begin(), v.end()); }
    void SetUVs(std::span<const Vector2> v) { uv.assign(v.begin(), v.end()); }
    void SetColors(std::span<const Color32> v) { colors32.assign(v.begin(), v.end()); }
    void SetTriangles(std::span<const int32_t> v) { triangles.assign(v.begin(), v.end()); }

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() {
        vertices.clear();
        uv.clear();
        colors32.clear();
        triangles.clear();
    }
};

class MeshFilter : public SceneComponent {
public:
    std::shared_ptr<Mesh> mesh;

    void CopyFieldsTo(SceneComponent& clone) const override { static_cast<MeshFilter&>(clone).mesh = mesh; }
};

}  // namespace engine
