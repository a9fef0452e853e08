#pragma once
// A toggle: changing `isOn` raises `onValueChanged` with the new value; a click of the primary
// button on an interactable toggle switches it.
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class UIToggle : public UISelectable {
public:
    std::shared_ptr<ListenerEvent<bool>> onValueChanged = std::make_shared<ListenerEvent<bool>>();  // may be none

    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) {
        if (v == isOn_) return;
        isOn_ = v;
        if (onValueChanged) onValueChanged->Invoke(v);
    }
    void SetIsOnWithoutNotify(bool v) { isOn_ = v; }

    void OnPointerClicked(const std::shared_ptr<UIPointerEvent>& eventData) override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        UISelectable::CopyFieldsTo(clone);
        static_cast<UIToggle&>(clone).isOn_ = isOn_;
    }

private:
    bool isOn_ = true;
};

}  // namespace engine
