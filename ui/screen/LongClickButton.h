#pragma once
// A button that also reports a long press: `OnLongClickDown` once the pointer has been held on
// it for `Delay` seconds (polled every physics step), `OnLongClickUp` (with 0) when such a press
// is released, `OnLongClickExit` at every leave while it is active and interactable. The click
// that ends a long press is swallowed. Times are scaled game time. Main thread only.
#include <memory>

#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UIButton.h"

class LongClickButton : public engine::UIButton {
public:
    class LongClickEvent : public engine::ListenerEvent<> {};
    class LongClickEventEx : public engine::ListenerEvent<float> {};

    void OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPhysicsStep() override;

    float Delay() const { return delay; }
    void SetDelay(float v) { delay = v; }
    std::shared_ptr<LongClickEvent> OnLongClickDown() const { return m_onLongClickDown; }
    void SetOnLongClickDown(std::shared_ptr<LongClickEvent> e) { m_onLongClickDown = std::move(e); }
    std::shared_ptr<LongClickEventEx> OnLongClickUp() const { return m_onLongClickUp; }
    void SetOnLongClickUp(std::shared_ptr<LongClickEventEx> e) { m_onLongClickUp = std::move(e); }
    std::shared_ptr<LongClickEvent> OnLongClickExit() const { return m_onLongClickExit; }
    void SetOnLongClickExit(std::shared_ptr<LongClickEvent> e) { m_onLongClickExit = std::move(e); }

    bool isDown = false;
    bool isDownSen = false;  // the long press was raised for this press: its click is swallowed
    float delay = 0.6f;
    float lastIsDownTime = 0;

private:
    bool ActiveAndInteractable() const { return IsActive() && IsInteractable(); }

    std::shared_ptr<LongClickEvent> m_onLongClickDown = std::make_shared<LongClickEvent>();
    std::shared_ptr<LongClickEventEx> m_onLongClickUp = std::make_shared<LongClickEventEx>();
    std::shared_ptr<LongClickEvent> m_onLongClickExit = std::make_shared<LongClickEvent>();
};
