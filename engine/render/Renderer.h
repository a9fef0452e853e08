#pragma once
// What draws a scene object: its place among other renderers (sorting layer, then order).
// Headless: the values are state the shell sets and tests read.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneComponent.h"
#include "engine/scene/Transform.h"

namespace engine {

class Renderer : public SceneComponent {
public:
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    int sortingOrder = 0;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Renderer&>(clone);
        c.sortingLayerName = sortingLayerName, c.sortingLayerID = sortingLayerID, c.sortingOrder = sortingOrder;
    }
};

// A renderer whose mesh follows a skeleton: one transform per bone, none where unbound.
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<std::shared_ptr<Transform>> bones;
    std::shared_ptr<Transform> rootBone;

    void CopyFieldsTo(SceneComponent& clone) const override {
        Renderer::CopyFieldsTo(clone);
        auto& c = static_cast<SkinnedMeshRenderer&>(clone);
        c.bones = bones, c.rootBone = rootBone;
    }
};

}  // namespace engine
