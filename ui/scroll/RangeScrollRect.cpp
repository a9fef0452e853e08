/*
 * Builds the page clones of a paged scroll view and does its geometry: it measures view and
 * content in one space, works out how far the content may move, and turns content positions into
 * fractions and back. UpdateBounds writes m_ViewBounds and m_ContentBounds; CalculateOffset and
 * the normalised positions work from those boxes, so they have to be fresh when read.
 * SetContentAnchoredPosition and SetNormalizedPosition refresh them again after moving the
 * content. Init fills the page lists that the motion code snaps to, and the layout hooks maintain
 * m_HasRebuiltLayout, which decides whether a layout pass is forced before a position is set.
 */
#include "ui/scroll/RangeScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exception.h"
#include "engine/math/Mathf.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UILayoutRebuilder.h"
#include "engine/ui/UIRect.h"

using engine::Bounds;
using engine::IsAlive;
using engine::UIRect;
using engine::Vector2;
using engine::Vector3;

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void RangeScrollRect::Init(int32_t defaultRange, int32_t totalRange) {
    if (!IsAlive(templateRect) || !IsAlive(m_Content)) throw engine::NullReferenceException();
    // defaultRange counts from 1, so 0 and totalRange + 1 are both refused and currentRangeIndex
    // below lands in 0 to totalRange - 1.
    if (totalRange <= 0 || defaultRange < 1 || defaultRange > totalRange) throw engine::IndexOutOfRangeException();

    currentRangeIndex = defaultRange - 1;
    // Inertia stays off until the content stands on its start page and the listeners have run. The
    // last line of Init then sets it to true, whatever it was before the call.
    m_Inertia = false;
    const auto pages = static_cast<size_t>(totalRange);
    childs.emplace(pages);
    RangePosition.emplace(pages);

    // The size is read before the anchors change. With both anchors on one point the size delta is
    // the whole size, so writing w and h back keeps the template's box.
    const engine::Rect templateBox = templateRect->rect();
    const float w = templateBox.width, h = templateBox.height;
    templateRect->SetAnchorMin({0.5f, 0.5f});
    templateRect->SetAnchorMax({0.5f, 0.5f});
    templateRect->SetSizeDelta({w, h});

    Vector2 contentSize = m_Content->sizeDelta();
    // The content becomes as long as all pages together, for example 3 pages of width 200 give
    // 600. When both axis flags are set, the horizontal one decides the page direction here and
    // below.
    if (m_Horizontal) contentSize.x = static_cast<float>(totalRange) * w;
    else contentSize.y = static_cast<float>(totalRange) * h;
    m_Content->SetSizeDelta(contentSize);
    const float s = m_Horizontal ? contentSize.x : contentSize.y;

    engine::Transform* contentTransform = m_Content->sceneObject()->transformPtr();
    for (int32_t i = 0; i < totalRange; ++i) {
        auto clone = engine::Instantiate(*templateRect->gameObject(), contentTransform);
        clone->SetName("node" + std::to_string(i + 1));
        auto t = clone->transform();
        (*childs)[static_cast<size_t>(i)] = t;
        const Vector3 local = t->localPosition();
        const float fi = static_cast<float>(i);
        if (m_Horizontal) {
            // With w = 200 and 3 pages (s = 600) the clones stand at x = -200, 0 and 200, and
            // RangePosition holds 200, 0 and -200. A page's entry is its own x negated: moving the
            // content there cancels the page's offset.
            t->SetLocalPosition({w / 2 + w * fi - s / 2, local.y, 0});
            (*RangePosition)[static_cast<size_t>(i)] = s / 2 - w * fi - w / 2;
        } else {
            // Vertical pages start at 0 and go upwards: with h = 100 they stand at 0, 100 and 200,
            // and the stored content positions are 0, -100 and -200.
            t->SetLocalPosition({local.x, h * fi, 0});
            (*RangePosition)[static_cast<size_t>(i)] = -(h * fi);
        }
    }
    // The template is used up by this call. Once it is gone, another Init fails at the first check
    // unless templateRect has been set to a live rectangle again.
    engine::Destroy(templateRect->gameObject());

    const float start = (*RangePosition)[static_cast<size_t>(defaultRange - 1)];
    const Vector3 local = contentTransform->localPosition();
    contentTransform->SetLocalPosition(m_Horizontal ? Vector3(start, local.y, 0) : Vector3(local.x, start, 0));
    // Raised once per Init, even if the start page equals the index held before, so listeners can
    // set up their first state from it.
    if (OnRangeChangedEvent) OnRangeChangedEvent->Invoke(currentRangeIndex);
    m_Inertia = true;
}

// A true result also promises a live m_Content; the pointer hooks rely on that and read m_Content
// without a check of their own.
bool RangeScrollRect::IsActive() const { return UIComponent::IsActive() && IsAlive(m_Content); }

std::shared_ptr<UIRect> RangeScrollRect::ownRect() {
    if (!m_Rect) m_Rect = GetComponent<UIRect>();
    return m_Rect;
}

// The resolved rectangle is cached until it dies or SetDirtyCaching clears it. Without a live
// viewport the component's own rectangle serves as the view.
std::shared_ptr<UIRect> RangeScrollRect::viewRect() {
    if (!IsAlive(m_ViewRect)) m_ViewRect = IsAlive(m_Viewport) ? m_Viewport : ownRect();
    return m_ViewRect;
}

void RangeScrollRect::SetViewport(std::shared_ptr<UIRect> value) {
    m_Viewport = std::move(value);
    SetDirtyCaching();
}

// Both boxes are in the view's local space, so they can be compared directly. Without a view
// rectangle the view box is empty, and without a live content the method stops before
// AdjustBounds, which reads the content's pivot.
void RangeScrollRect::UpdateBounds() {
    auto view = viewRect();
    const engine::Rect box = view ? view->rect() : engine::Rect();
    m_ViewBounds = Bounds(Vector3(box.center().x, box.center().y, 0), Vector3(box.width, box.height, 0));
    m_ContentBounds = GetBounds();
    if (!IsAlive(m_Content)) return;
    AdjustBounds(m_ContentBounds);
}

Bounds RangeScrollRect::GetBounds() {
    if (!IsAlive(m_Content)) return Bounds();
    auto view = viewRect();
    if (!view) return Bounds();
    m_Corners = m_Content->GetWorldCorners();
    return InternalGetBounds(*view->sceneObject()->transformPtr());
}

Bounds RangeScrollRect::InternalGetBounds(const engine::Transform& view) {
    const engine::Matrix4x4 toLocal = view.worldToLocalMatrix();
    // The box starts inside out, so the first corner sets both ends. Taking the minimum and
    // maximum over all four corners gives an upright box even for a rotated content.
    Vector3 lo(HUGE_VALF, HUGE_VALF, HUGE_VALF), hi(-HUGE_VALF, -HUGE_VALF, -HUGE_VALF);
    for (const Vector3& corner : m_Corners) {
        const Vector3 p = toLocal.MultiplyPoint3x4(corner);
        lo = Vector3::Min(p, lo);
        hi = Vector3::Max(p, hi);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

// Widens a content smaller than the view to the view's size, keeping the pivot side in place, so
// that it counts as having nothing to scroll. With a view of 400, a content from 0 to 300 and
// pivot 0, the excess is 100, the centre moves from 150 to 200 and the box runs from 0 to 400.
void RangeScrollRect::AdjustBounds(Bounds& contentBounds) const {
    Vector3 size = contentBounds.size(), center = contentBounds.center;
    const Vector2 pivot = m_Content->pivot();
    const Vector3 viewSize = m_ViewBounds.size();
    const float excessX = viewSize.x - size.x;
    if (excessX > 0) {
        center.x -= excessX * (pivot.x - 0.5f);
        size.x = viewSize.x;
    }
    const float excessY = viewSize.y - size.y;
    if (excessY > 0) {
        center.y -= excessY * (pivot.y - 0.5f);
        size.y = viewSize.y;
    }
    contentBounds.SetSize(size);
    contentBounds.center = center;
}

Vector2 RangeScrollRect::CalculateOffset(Vector2 delta) const {
    return InternalCalculateOffset(m_ViewBounds, m_ContentBounds, m_Horizontal, m_Vertical, m_MovementType, delta);
}

// Returns what must be added to delta so that the content still covers the view. For a view from
// -100 to 100 and a content from -300 to 300, a delta of 250 would put the left edge at -50, so
// the offset is -50. Gaps of up to 0.001 are ignored as rounding noise. Elastic and clamped
// movement get the same answer; the callers treat it differently.
Vector2 RangeScrollRect::InternalCalculateOffset(const Bounds& viewBounds, const Bounds& contentBounds, bool horizontal,
                                                 bool vertical, int32_t movementType, Vector2 delta) {
    Vector2 offset;
    if (movementType == kUnrestricted) return offset;
    const Vector3 viewMin = viewBounds.min(), viewMax = viewBounds.max();
    const Vector3 contentMin = contentBounds.min(), contentMax = contentBounds.max();
    if (horizontal) {
        const float minOff = viewMin.x - (contentMin.x + delta.x);
        const float maxOff = viewMax.x - (contentMax.x + delta.x);
        if (minOff < -0.001f) offset.x = minOff;
        else if (maxOff > 0.001f) offset.x = maxOff;
    }
    if (vertical) {
        const float maxOff = viewMax.y - (contentMax.y + delta.y);
        const float minOff = viewMin.y - (contentMin.y + delta.y);
        if (maxOff > 0.001f) offset.y = maxOff;
        else if (minOff < -0.001f) offset.y = minOff;
    }
    return offset;
}

// Damps an overshoot so that it grows ever more slowly and stays below viewSize. Pulling 100 past
// the edge of a 200 wide view gives (1 - 1 / 1.275) * 200, about 43, with the sign of the pull.
float RangeScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * engine::Mathf::Sign(overStretching);
}

void RangeScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!IsAlive(m_Content)) return;
    const Vector2 now = m_Content->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers may pass a full two-axis position.
    if (!m_Horizontal) position.x = now.x;
    if (!m_Vertical) position.y = now.y;
    if (position == now) return;
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
}

float RangeScrollRect::NormalizedAlong(int axis) {
    UpdateBounds();
    const float content = Axis(m_ContentBounds.size(), axis), view = Axis(m_ViewBounds.size(), axis);
    const float viewMin = Axis(m_ViewBounds.min(), axis), contentMin = Axis(m_ContentBounds.min(), axis);
    // Nothing is hidden along this axis, so the division below would be by zero or close to it;
    // the answer is just one of the two ends.
    if (content <= view || engine::Mathf::Approximately(content, view)) return viewMin > contentMin ? 1.0f : 0.0f;
    // For a view of size 200 starting at -100 and a content of size 600 starting at -200 this is
    // 100 / 400 = 0.25. A content dragged past its edge gives values below 0 or above 1.
    return (viewMin - contentMin) / (content - view);
}

float RangeScrollRect::horizontalNormalizedPosition() { return NormalizedAlong(0); }
float RangeScrollRect::verticalNormalizedPosition() { return NormalizedAlong(1); }

Vector2 RangeScrollRect::normalizedPosition() {
    const float x = horizontalNormalizedPosition();
    return {x, verticalNormalizedPosition()};
}

void RangeScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void RangeScrollRect::SetNormalizedPosition(float value, int axis) {
    // Without a content there is nothing to place.
    if (!IsAlive(m_Content)) return;
    // The sizes read next come from layout, so a pending first layout is forced before the boxes
    // are measured.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = Axis(m_ContentBounds.size(), axis) - Axis(m_ViewBounds.size(), axis);
    engine::Transform* t = m_Content->sceneObject()->transformPtr();
    Vector3 local = t->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    // Shifts the content by the gap between where its lower edge is and where it should be. With
    // the view from -100 to 100, the content starting at -200, hidden = 400 and value = 0.5, the
    // edge belongs at -300, so the content moves by -100.
    const float target = current + (Axis(m_ViewBounds.min(), axis) - value * hidden) - Axis(m_ContentBounds.min(), axis);
    if (std::fabs(current - target) <= 0.01f) return;
    (axis == 0 ? local.x : local.y) = target;
    t->SetLocalPosition(local);
    // Leftover speed on this axis would carry the content away from the requested position on the
    // next frame.
    Axis(m_Velocity, axis) = 0;
    UpdateBounds();
}

void RangeScrollRect::OnEnabled() {
    RegisterForLayoutRebuild();
    SetDirty();
}

// Drops a running drag without raising OnEndDragEvent, and forgets the layout so that it is
// rebuilt before the next use. The rectangle is marked directly because SetDirty does nothing once
// IsActive is false.
void RangeScrollRect::OnDisabled() {
    engine::CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(*this);
    m_HasRebuiltLayout = false;
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = Vector2::zero();
    MarkOwnRectForRebuild();
}

// Recording the new boxes as the previous ones means that a change caused by layout alone is not
// reported by OnLateFrame as a view change.
void RangeScrollRect::OnLayoutRebuilt(engine::CanvasUpdate stage) {
    if (stage != engine::CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdatePrevData();
    m_HasRebuiltLayout = true;
}

void RangeScrollRect::SetDirty() {
    if (IsActive()) MarkOwnRectForRebuild();
}

void RangeScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    RegisterForLayoutRebuild();
    MarkOwnRectForRebuild();
    // The next viewRect call chooses again, which lets a newly set viewport take effect.
    m_ViewRect = nullptr;
}

void RangeScrollRect::EnsureLayoutHasRebuilt() {
    // Inside a running layout pass nothing is forced, since that would start a second pass within
    // the first.
    if (!m_HasRebuiltLayout && !engine::CanvasUpdateRegistry::IsRebuildingLayout()) engine::Canvas::ForceUpdateCanvases();
}

void RangeScrollRect::UpdatePrevData() {
    m_PrevPosition = IsAlive(m_Content) ? m_Content->anchoredPosition() : Vector2::zero();
    m_PrevContentBounds = m_ContentBounds;
    m_PrevViewBounds = m_ViewBounds;
}

// Listener lists are copied as pointers, so the clone shares them with its source. The page lists,
// the current index and the two range events are left out: the clone keeps its own range events
// and has no pages before its own Init.
void RangeScrollRect::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<RangeScrollRect&>(clone);
    c.templateRect = templateRect, c.m_Content = m_Content, c.m_Viewport = m_Viewport;
    c.m_Horizontal = m_Horizontal, c.m_Vertical = m_Vertical, c.m_Inertia = m_Inertia;
    c.m_MovementType = m_MovementType, c.m_DecelerationRate = m_DecelerationRate;
    c.m_ScrollSensitivity = m_ScrollSensitivity;
    c.OnBegionDragEvent = OnBegionDragEvent, c.OnEndDragEvent = OnEndDragEvent;
    c.OnValueChangedEvent = OnValueChangedEvent, c.OnEndMoveEvent = OnEndMoveEvent;
}

void RangeScrollRect::RemapClonedReferences(const engine::CloneMap& map) {
    templateRect = map.Map(templateRect);
    m_Content = map.Map(m_Content);
    m_Viewport = map.Map(m_Viewport);
}

void RangeScrollRect::RegisterForLayoutRebuild() {
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(
        std::static_pointer_cast<RangeScrollRect>(shared_from_this()));
}

void RangeScrollRect::MarkOwnRectForRebuild() {
    if (auto rect = ownRect()) engine::UILayoutRebuilder::MarkLayoutForRebuild(rect);
}
