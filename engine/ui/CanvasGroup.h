#pragma once
// Alpha and interaction switches for a UI subtree. The groups that apply to an element are
// the live ones on its object and above it, up to and including the first that ignores its
// parent groups: their alphas multiply, and any one of them that is not interactable (or does
// not block raycasts) makes the element so.
#include "engine/scene/SceneComponent.h"

namespace engine {

class CanvasGroup : public SceneComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups above `element` (on its object or its ancestors) make of it.
    static float AlphaAt(const SceneComponent& element);
    static bool InteractableAt(const SceneComponent& element);
    static bool BlocksRaycastsAt(const SceneComponent& element);

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<CanvasGroup&>(clone);
        c.alpha = alpha, c.interactable = interactable, c.blocksRaycasts = blocksRaycasts;
        c.ignoreParentGroups = ignoreParentGroups;
    }
};

}  // namespace engine
