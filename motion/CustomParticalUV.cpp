/*
 * Pushes texture tiling and offset to a material fetched once in OnStarted, writing only the value
 * that differs from the last one pushed.
 */
#include "motion/CustomParticalUV.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {
bool Differs(engine::Vector2 a, engine::Vector2 b) { return a.x != b.x || a.y != b.y; }
}  // namespace

void CustomParticalUV::OnStarted() {
    if (auto renderer = GetComponent<engine::Renderer>()) material = renderer->material();
}

// The remembered values start equal to the defaults of Tiling and Offset, so a component left at
// its defaults does not write to the material.
void CustomParticalUV::OnFrame() {
    if (!material) return;
    if (Differs(Tiling, lastTiling)) {
        material->mainTextureScale = Tiling;
        lastTiling = Tiling;
    }
    if (Differs(Offset, lastOffset)) {
        material->mainTextureOffset = Offset;
        lastOffset = Offset;
    }
}

// The material is not copied; a clone fetches its own in OnStarted.
void CustomParticalUV::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<CustomParticalUV&>(clone);
    c.Tiling = Tiling, c.Offset = Offset;
}
