/*
 * Detects a long press with one delayed call per accepted press instead of polling. Each press
 * queues its number, and the check that comes due takes the oldest number and compares it with the
 * newest press.
 */
#include "ui/screen/LongClickToggle.h"

#include "engine/core/Runtime.h"

namespace {
float Now() { return engine::GameClock().Time(); }
}  // namespace

// Registers the name that the delayed Invoke in OnPointerPressed uses.
LongClickToggle::LongClickToggle() { RegisterMethod("InvokePressed", &LongClickToggle::InvokePressed); }

void LongClickToggle::OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!ActiveAndInteractable()) return;
    UIToggle::OnPointerPressed(eventData);
    pendingChecks_.push_back(++pressCount_);
    Invoke("InvokePressed", delay);
    isDown = true;
    isDownSen = false;
    lastIsDownTime = Now();
}

void LongClickToggle::InvokePressed() {
    // A check from a script call, with none pending, stands for the current press.
    unsigned press = pressCount_;
    if (!pendingChecks_.empty()) press = pendingChecks_.front(), pendingChecks_.pop_front();
    // After a tap at 0 and a press at 0.3, the check at 0.6 takes number 1 while the count is 2
    // and does nothing; the check at 0.9 takes number 2 and can fire.
    if (press != pressCount_ || !IsPressed()) return;
    isDownSen = true;
    if (_onLongDown) _onLongDown->Invoke();
}

void LongClickToggle::OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!ActiveAndInteractable()) return;
    UIToggle::OnPointerReleased(eventData);
    if (isDown && isDownSen && Now() - lastIsDownTime > delay) {
        if (_onLongClickUp) _onLongClickUp->Invoke();  // both flags stay: the click is swallowed
        return;
    }
    isDown = isDownSen = false;
}

void LongClickToggle::OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIToggle::OnPointerLeft(eventData);
    isDown = isDownSen = false;
}

void LongClickToggle::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!isDownSen) UIToggle::OnPointerClicked(eventData);
}
