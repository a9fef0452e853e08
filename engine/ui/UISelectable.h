#pragma once
// A control the player can interact with. Its pointer hooks track whether the pointer is over
// it and whether the primary button pressed it and is still down (also after the pointer left
// it); controls built on it extend the hooks, calling these first.
#include "engine/scene/SceneComponent.h"

namespace engine {

class UISelectable : public SceneComponent {
public:
    bool interactable = true;

    bool IsActive() const { return isActiveAndEnabled(); }
    // Accepts input: its own switch, the canvas groups above it, and active.
    bool IsInteractable() const;
    // Active, interactable, and its pointer still down.
    bool IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }

    void OnPointerEntered(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnPointerLeft(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnPointerPressed(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override { static_cast<UISelectable&>(clone).interactable = interactable; }

private:
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
};

}  // namespace engine
