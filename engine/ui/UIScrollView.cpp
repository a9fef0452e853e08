/*
 * Moves the content by how far the pointer has travelled since the drag began. OnDragBegan records
 * the pointer and content positions, OnDragged works from those two, and the end of the drag or
 * disabling clears the flag that lets moves through.
 */
#include "engine/ui/UIScrollView.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

std::optional<Vector2> LocalPoint(const UIRect& view, const UIPointerEvent& e) {
    // The press camera converts both the start and later points, so they can be subtracted.
    return RectUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera.get());
}

}  // namespace

std::shared_ptr<UIRect> UIScrollView::viewRect() const {
    if (IsAlive(viewport)) return viewport;
    return GetComponent<UIRect>();
}

void UIScrollView::OnDragBegan(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (!eventData || eventData->button != 0 || !IsActive() || !IsAlive(content)) return;
    auto view = viewRect();
    auto start = view ? LocalPoint(*view, *eventData) : std::nullopt;
    if (!start) return;
    pointerStart_ = *start;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void UIScrollView::OnDragged(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (!dragging_ || !eventData || eventData->button != 0 || !IsActive() || !IsAlive(content)) return;
    auto view = viewRect();
    auto local = view ? LocalPoint(*view, *eventData) : std::nullopt;
    if (!local) return;
    // Measured from the start, not added up, so a skipped event loses no travel. Pointer (10, 0)
    // to (40, 5) moves content from (0, 0) to (30, 5).
    Vector2 position = contentStart_ + (*local - pointerStart_);
    const Vector2 now = content->anchoredPosition();
    // A locked axis keeps its present value, not the one at drag begin.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    content->SetAnchoredPosition(position);
}

void UIScrollView::OnDragEnded(const std::shared_ptr<UIPointerEvent>& eventData) {
    if (!eventData || eventData->button != 0) return;
    dragging_ = false;
}

void UIScrollView::OnDisabled() { dragging_ = false; }

// CopyFieldsTo hands the clone the original's pointers; the map redirects them.
void UIScrollView::RemapClonedReferences(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

}  // namespace engine
