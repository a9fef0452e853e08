#pragma once
// One vertex of a UI graphic's mesh, a plain value. The default vertex faces the viewer
// (normal -Z), is white and has all texture coordinates at zero.
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;

    static constexpr UIVertex simpleVert() { return {}; }
};

}  // namespace engine
