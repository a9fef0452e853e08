/*
 * Relays the begin, move and end of a drag to the scroll view that OnStarted looked up, and mutes
 * the object's own controls in between. If no live view was found at start, the image and canvas
 * group stay unset, so a drag changes nothing here.
 */
#include "ui/scroll/GDragEventDispatcher.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScrollView.h"

using engine::IsAlive;

void GDragEventDispatcher::OnDestroyed() {
    targetGo.reset();
    anotherScrollRect.reset();
    thisRaycast.reset();
    thisCV.reset();
}

void GDragEventDispatcher::OnStarted() {
    anotherScrollRect = DragForwarding::FindTarget<engine::UIScrollView>(*this, targetGo);
    if (!IsAlive(anotherScrollRect)) return;
    thisRaycast = GetComponentInChildren<engine::UIImage>();
    thisCV = GetComponentInChildren<engine::CanvasGroup>();
}

void GDragEventDispatcher::OnDragBegan(const Pointer& eventData) {
    if (IsAlive(anotherScrollRect)) anotherScrollRect->OnDragBegan(eventData);
    mute_.Mute(thisRaycast, thisCV);
}

void GDragEventDispatcher::OnDragged(const Pointer& eventData) {
    if (IsAlive(anotherScrollRect)) anotherScrollRect->OnDragged(eventData);
}

void GDragEventDispatcher::OnDragEnded(const Pointer& eventData) {
    if (IsAlive(anotherScrollRect)) anotherScrollRect->OnDragEnded(eventData);
    // Runs even if the scroll view died during the drag, so the controls do not stay muted.
    mute_.Restore(thisRaycast, thisCV);
}

void GDragEventDispatcher::RemapClonedReferences(const engine::CloneMap& map) { targetGo = map.Map(targetGo); }
