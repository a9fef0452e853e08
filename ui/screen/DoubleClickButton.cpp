/*
 * Stores the times of up to two presses and settles at release whether they make a double click.
 * Each override runs UIButton's own handling first, so ordinary clicks go on as usual.
 */
#include "ui/screen/DoubleClickButton.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UIPointerEvent.h"

namespace {

constexpr int64_t kPairMs = 400;

int64_t LocalNowMs() {
    const auto& clock = engine::GameClock();
    return clock.UtcNowMs() + int64_t(clock.LocalOffsetMinutes()) * 60'000;
}

// The leave the input module sends right after a touch's release.
bool EndsTouchRelease(const engine::UIPointerEvent* e) {
    // A null event or the mouse is no touch release, so such a leave cancels the pair.
    if (!e || e->pointerId == engine::UIInputModule::kMousePointerId) return false;
    const engine::Touch* touch = engine::Input::Get().FindTouch(e->pointerId);
    return touch && (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled);
}

}  // namespace

void DoubleClickButton::OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerPressed(eventData);
    if (!m_firstTime)
        m_firstTime = LocalNowMs();
    else
        m_secondTime = LocalNowMs();
}

void DoubleClickButton::OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerReleased(eventData);
    // The first press's release normally stops here, as there is no second time yet.
    if (!m_firstTime || !m_secondTime) return;
    const int64_t interval = *m_secondTime - *m_firstTime;
    // Cleared whatever the interval, and before the listeners run: presses at 0, 500 and 700 ms
    // pair the first two, raise nothing, and leave the third as a new first.
    m_firstTime.reset();
    m_secondTime.reset();
    if (interval >= 0 && interval < kPairMs && m_onDoubleClick) m_onDoubleClick->Invoke();
}

void DoubleClickButton::OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    UIButton::OnPointerLeft(eventData);
    if (EndsTouchRelease(eventData.get())) return;
    m_firstTime.reset();
    m_secondTime.reset();
}
