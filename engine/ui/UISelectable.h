#pragma once
// A control the player can interact with.
#include "engine/scene/SceneComponent.h"

namespace engine {

class UISelectable : public SceneComponent {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    void CopyFieldsTo(SceneComponent& clone) const override { static_cast<UISelectable&>(clone).interactable = interactable; }
};

}  // namespace engine
