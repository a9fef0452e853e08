/*
 * Passes drag events on to the outer scroll view while inRun holds, and starts one delayed
 * judgement per drag that may change inRun. OnDragBegan re-arms the judgement, the first OnDragged
 * starts it, and Check settles it.
 */
#include "ui/scroll/UIScrollRectSetting.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIScrollView.h"

using engine::IsAlive;

void UIScrollRectSetting::OnStarted() { currentSR = GetComponent<engine::UIScrollView>(); }

void UIScrollRectSetting::OnDragBegan(const Pointer& eventData) {
    if (!shouldSendEvent) return;
    checkEnd = false;
    if (inRun && IsAlive(ParentSR)) ParentSR->OnDragBegan(eventData);
}

void UIScrollRectSetting::OnDragged(const Pointer& eventData) {
    if (!shouldSendEvent) return;
    // Forwarding comes before the checkEnd test, so later moves still reach the outer view after
    // the judgement has started.
    if (inRun && IsAlive(ParentSR)) ParentSR->OnDragged(eventData);
    if (checkEnd) return;
    checkEnd = true;
    const engine::Vector2 p = engine::Input::Get().MousePosition();
    oldPos = engine::Vector3(p.x, p.y, 0);
    StartRoutine(Check());
}

void UIScrollRectSetting::OnDragEnded(const Pointer& eventData) {
    if (shouldSendEvent && inRun && IsAlive(ParentSR)) ParentSR->OnDragEnded(eventData);
}

engine::ResumableRoutine UIScrollRectSetting::Check() {
    co_await engine::WaitForSeconds(engine::GameClock().DeltaTime());
    const engine::Vector2 p = engine::Input::Get().MousePosition();
    const float dx = p.x - oldPos.x, dy = p.y - oldPos.y;
    // Squares compare lengths whatever the direction: a travel of (-12, 5) gives 144 > 25, so
    // horizontal. A tie, or no movement, counts as not horizontal.
    inRun = dx * dx > dy * dy;
    if (IsAlive(currentSR)) currentSR->SetEnabled(!inRun);
}
