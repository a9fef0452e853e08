#pragma once
// Alpha and interaction switches for a UI subtree.
#include "engine/scene/SceneComponent.h"

namespace engine {

class CanvasGroup : public SceneComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<CanvasGroup&>(clone);
        c.alpha = alpha, c.interactable = interactable, c.blocksRaycasts = blocksRaycasts;
        c.ignoreParentGroups = ignoreParentGroups;
    }
};

}  // namespace engine
