#pragma once
// A toggle that also reports a long press: `OnLongClickDown` from a check 0.6 s after an
// accepted press (the delayed call "InvokePressed") when that press is still held; the click
// that ends such a press is swallowed, so the toggle keeps its value, and the release raises
// `OnLongClickUp`. `OnLongClickExit` is never raised. A check acts only for the press that
// scheduled it: a tap's pending check does not fire into a later press. Main thread only.
#include <deque>
#include <memory>

#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UIToggle.h"

class LongClickToggle : public engine::UIToggle {
public:
    LongClickToggle();

    void OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    // The delayed check.
    void InvokePressed();

    using Event = engine::ListenerEvent<>;
    std::shared_ptr<Event> OnLongClickDown() const { return _onLongDown; }
    void SetOnLongClickDown(std::shared_ptr<Event> e) { _onLongDown = std::move(e); }
    std::shared_ptr<Event> OnLongClickUp() const { return _onLongClickUp; }
    void SetOnLongClickUp(std::shared_ptr<Event> e) { _onLongClickUp = std::move(e); }
    std::shared_ptr<Event> OnLongClickExit() const { return _onLongClickExit; }
    void SetOnLongClickExit(std::shared_ptr<Event> e) { _onLongClickExit = std::move(e); }

    bool isDown = false;
    bool isDownSen = false;
    const float delay = 0.6f;
    float lastIsDownTime = 0;

private:
    bool ActiveAndInteractable() const { return IsActive() && IsInteractable(); }

    std::shared_ptr<Event> _onLongDown = std::make_shared<Event>();
    std::shared_ptr<Event> _onLongClickUp = std::make_shared<Event>();
    std::shared_ptr<Event> _onLongClickExit = std::make_shared<Event>();
    // Every check waits the same delay, so they come due in the order of their presses.
    unsigned pressCount_ = 0;
    std::deque<unsigned> pendingChecks_;
};
