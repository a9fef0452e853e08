/*
 * Flips the toggle through SetIsOn on a primary-button click, so listeners hear the change.
 */
#include "engine/ui/UIToggle.h"

#include "engine/ui/UIPointerEvent.h"

namespace engine {

void UIToggle::OnPointerClicked(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (eventData && eventData->button == 0 && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
