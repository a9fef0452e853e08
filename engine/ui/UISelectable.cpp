/*
 * Keeps two independent flags, pointer inside and primary button down, from which the pressed
 * state is derived together with interactability. Leaving clears only the first, so a press
 * outlasts it until release or disabling.
 */
#include "engine/ui/UISelectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIPointerEvent.h"

namespace engine {

bool UISelectable::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(*this); }

void UISelectable::OnPointerEntered(const std::shared_ptr<UIPointerEvent>&) { isPointerInside_ = true; }
void UISelectable::OnPointerLeft(const std::shared_ptr<UIPointerEvent>&) { isPointerInside_ = false; }

void UISelectable::OnPointerPressed(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (eventData && eventData->button == 0) isPointerDown_ = true;
}

void UISelectable::OnPointerReleased(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (eventData && eventData->button == 0) isPointerDown_ = false;
}

// Otherwise a control disabled in mid-press could come back still pressed.
void UISelectable::OnDisabled() { isPointerInside_ = isPointerDown_ = false; }

}  // namespace engine
