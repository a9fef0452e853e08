/*
 * Runs a press through two flags: `isDown` marks a press being timed, and `isDownSen` marks that
 * its long press was raised. The physics step moves from the first to the second, and the release
 * and click handlers read the second to tell a long press from a tap.
 */
#include "ui/screen/LongClickButton.h"

#include "engine/core/Runtime.h"

namespace {
float Now() { return engine::GameClock().Time(); }
}  // namespace

void LongClickButton::OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerPressed(eventData);
    isDown = true;
    isDownSen = false;
    lastIsDownTime = Now();
}

void LongClickButton::OnPhysicsStep() {
    // A press at 10.0 with a delay of 0.6 fires on the first physics step later than 10.6;
    // `isDownSen` then keeps it from firing twice.
    if (!isDown || isDownSen || !(Now() - lastIsDownTime > delay)) return;
    lastIsDownTime = Now();
    if (!ActiveAndInteractable()) return;  // tried again one full delay later
    isDownSen = true;
    if (m_onLongClickDown) m_onLongClickDown->Invoke();
}

void LongClickButton::OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerReleased(eventData);
    if (isDown && isDownSen) {
        if (!ActiveAndInteractable()) return;
        if (m_onLongClickUp) m_onLongClickUp->Invoke(0);
        isDown = false;  // isDownSen stays: the click that follows is swallowed
        return;
    }
    isDown = isDownSen = false;
}

void LongClickButton::OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerLeft(eventData);
    if (!ActiveAndInteractable()) return;
    if (m_onLongClickExit) m_onLongClickExit->Invoke();
    isDown = isDownSen = false;
}

void LongClickButton::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!isDownSen) UIButton::OnPointerClicked(eventData);
}
