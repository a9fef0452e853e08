/*
 * Passes clicks of button 0 on to Press and ignores null events.
 */
#include "engine/ui/UIButton.h"

#include "engine/ui/UIPointerEvent.h"

namespace engine {

void UIButton::OnPointerClicked(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (eventData && eventData->button == 0) Press();
}

}  // namespace engine
