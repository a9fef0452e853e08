#pragma once
// A culling rectangle mask: the maskable graphics below its object (not on it) whose rectangles
// lie wholly outside its rectangle are culled, neither drawn nor hit, until they come back in.
// Masks nest: a graphic must overlap every live mask above it, up to its canvas. Rectangles
// are compared as the boxes their world corners span. Culling is decided when the canvas draws.
// Main thread only.
#include "engine/math/Rect.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class UIMaskableGraphic;

class UIRectMask : public SceneComponent {
public:
    // Whether the live masks above the graphic cull it (false for one that is not maskable).
    static bool Culls(const UIMaskableGraphic& graphic);

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
