#pragma once
// A button: a click raises `onClick` when the button is interactable.
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class UIButton : public UISelectable {
public:
    ListenerEvent<> onClick;

    // A click from the event system (or a test, or the terminal presenter).
    void Press() {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace engine
