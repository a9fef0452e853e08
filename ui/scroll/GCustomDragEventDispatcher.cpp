/*
 * Picks one of two scroll views when a drag begins and keeps the choice in eventToParent for the
 * move and end events that follow. OnStarted must have run first, as it finds both views and, if
 * the outer one exists, the controls to mute.
 */
#include "ui/scroll/GCustomDragEventDispatcher.h"

#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIScrollView.h"
#include "ui/scroll/RangeScrollRect.h"

using engine::IsAlive;

namespace {

template <class C>
void Switch(const std::shared_ptr<C>& component, bool on) {
    if (IsAlive(component)) component->SetEnabled(on);
}

}  // namespace

void GCustomDragEventDispatcher::OnDestroyed() {
    targetGo.reset();
    selfScrollRect.reset();
    anotherScrollRect.reset();
    thisRaycast.reset();
    thisCV.reset();
}

void GCustomDragEventDispatcher::OnStarted() {
    anotherScrollRect = DragForwarding::FindTarget<RangeScrollRect>(*this, targetGo);
    if (IsAlive(anotherScrollRect)) {
        thisRaycast = GetComponentInChildren<engine::UIImage>();
        thisCV = GetComponentInChildren<engine::CanvasGroup>();
    }
    selfScrollRect = GetComponent<engine::UIScrollView>();
    if (!selfScrollRect) selfScrollRect = GetComponentInChildren<engine::UIScrollView>();
}

void GCustomDragEventDispatcher::OnDragBegan(const Pointer& eventData) {
    const engine::Vector2 delta = eventData ? eventData->delta : engine::Vector2::zero();
    // The comparison is strict, so a tie or a missing event counts as vertical. A delta of (5, -3)
    // is horizontal and goes to the outer view only when parentSRHorizontal is true; (0, 0) goes
    // there only when it is false.
    const bool horizontal = std::fabs(delta.x) > std::fabs(delta.y);
    eventToParent = horizontal == parentSRHorizontal;
    Switch(selfScrollRect, !eventToParent);
    Switch(anotherScrollRect, eventToParent);
    if (!eventToParent) return;
    if (IsAlive(anotherScrollRect)) anotherScrollRect->OnDragBegan(eventData);
    mute_.Mute(thisRaycast, thisCV);
}

void GCustomDragEventDispatcher::OnDragged(const Pointer& eventData) {
    if (eventToParent && IsAlive(anotherScrollRect)) anotherScrollRect->OnDragged(eventData);
}

void GCustomDragEventDispatcher::OnDragEnded(const Pointer& eventData) {
    // Both views are switched on again whichever had the drag, and before the end event is passed
    // on.
    Switch(selfScrollRect, true);
    Switch(anotherScrollRect, true);
    if (!eventToParent) return;
    if (IsAlive(anotherScrollRect)) anotherScrollRect->OnDragEnded(eventData);
    mute_.Restore(thisRaycast, thisCV);
}

void GCustomDragEventDispatcher::RemapClonedReferences(const engine::CloneMap& map) { targetGo = map.Map(targetGo); }
