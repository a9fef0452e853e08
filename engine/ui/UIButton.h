#pragma once
// A button: a click of the primary button raises `onClick` when the button is interactable.
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class UIButton : public UISelectable {
public:
    std::shared_ptr<ListenerEvent<>> onClick = std::make_shared<ListenerEvent<>>();  // may be none

    // A click from the event system (or a test, or the terminal presenter).
    void Press() {
        if (IsInteractable() && onClick) onClick->Invoke();
    }
    void OnPointerClicked(const std::shared_ptr<UIPointerEvent>& eventData) override;
};

}  // namespace engine
