// RangeScrollRect's answer to the pointer and its per-frame step: coasting, the elastic return,
// the velocity estimate while dragging, page tracking, the pull onto a page and MoveToIndex.
#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/RangeScrollRect.h"

using engine::IsAlive;
using engine::Mathf::Clamp01;
using engine::Vector2;

namespace {

// Compared with the average x speed of a whole drag, not with the speed at release.
constexpr float kFlickSpeed = 1000;        // content units per second
// A page at this distance or further is not picked; if that holds for all pages, NearestPage
// returns the current index.
constexpr float kNoPage = 99999;           // start of the nearest-page search
constexpr float kRestDistance = 1;         // a content this close to a page rests on it
constexpr float kStopSpeed = 1;            // a velocity axis below it stops

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool IsPrimary(const std::shared_ptr<engine::UIPointerEvent>& e) { return e && e->button == 0; }

// Gives the pointer in the view's local space, or none if the screen point cannot be converted.
// The view does not move with the content, so two such points can be subtracted during a drag.
std::optional<Vector2> LocalPoint(const engine::UIRect& view, const engine::UIPointerEvent& e) {
    return engine::RectUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera.get());
}

float StopSlow(float speed) { return std::fabs(speed) < kStopSpeed ? 0.0f : speed; }

const engine::Clock& Clock() { return engine::Runtime::Get().clock; }

}  // namespace

void RangeScrollRect::OnDragArmed(const Pointer& eventData) {
    if (!IsPrimary(eventData)) return;
    // Pressing on a coasting content stops it before a drag has begun.
    m_Velocity = Vector2::zero();
}

void RangeScrollRect::OnDragBegan(const Pointer& eventData) {
    if (!IsPrimary(eventData) || !IsActive()) return;
    // The start time here and the start position below are what OnDragEnded derives the flick
    // speed from.
    dragTime = Clock().Time();
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::zero();
    if (auto view = viewRect())
        if (auto local = LocalPoint(*view, *eventData)) m_PointerStartLocalCursor = *local;
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
    if (OnBegionDragEvent) OnBegionDragEvent->Invoke();
}

void RangeScrollRect::OnDragged(const Pointer& eventData) {
    if (!m_Dragging || !IsPrimary(eventData) || !IsActive()) return;
    auto view = viewRect();
    auto local = view ? LocalPoint(*view, *eventData) : std::nullopt;
    if (!local) return;
    UpdateBounds();
    // The position is worked out from the start of the drag rather than added up per event. Once
    // the pointer returns from beyond an edge, the content is under it again without drift.
    Vector2 position = m_ContentStartPosition + (*local - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    // The offset above already put the content back on the edge; elastic movement gives part of
    // the overshoot back. With a 200 wide view and a pull 100 too far, offset.x is -100 and the
    // content ends about 43 past the edge.
    if (m_MovementType == kElastic) {
        const engine::Vector3 viewSize = m_ViewBounds.size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void RangeScrollRect::OnDragEnded(const Pointer& eventData) {
    // Without a content there is no drag to end (the page search reads it).
    if (!IsPrimary(eventData) || !IsAlive(m_Content)) return;
    // A content moving right reveals earlier pages, hence the reversed step: 300 units in 0.2
    // seconds is 1500 per second, above kFlickSpeed, and gives step -1.
    const float speed = (m_Content->anchoredPosition().x - m_ContentStartPosition.x) / (Clock().Time() - dragTime);
    dragTime = 0;
    const int32_t step = speed > kFlickSpeed ? -1 : (speed < -kFlickSpeed ? 1 : 0);
    // The chosen page is kept in dragIndex, because the pull happens later: Snap reads it on the
    // frames after the drag.
    dragIndex = SubRangeIndex(step);
    m_Dragging = false;
    if (OnEndDragEvent) OnEndDragEvent->Invoke();
}

void RangeScrollRect::OnScrolled(const Pointer& eventData) {
    if (!eventData || !IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // The y delta is negated, so a positive wheel y moves the content down along its y axis.
    Vector2 delta(eventData->scrollDelta.x, -eventData->scrollDelta.y);
    // With a single free axis the larger of the two deltas drives it, so a sideways wheel also
    // scrolls a vertical list: (3, -1) becomes (0, 3).
    if (m_Vertical && !m_Horizontal)
        delta = Vector2(0, std::fabs(delta.x) > std::fabs(delta.y) ? delta.x : delta.y);
    else if (m_Horizontal && !m_Vertical)
        delta = Vector2(std::fabs(delta.y) > std::fabs(delta.x) ? delta.y : delta.x, 0);
    // Stays set until the end of the next OnLateFrame that gets that far, where it gives the
    // elastic return a longer smoothing time.
    if (eventData->scrollDelta.sqrMagnitude() > 0) m_Scrolling = true;
    const Vector2 anchored = m_Content->anchoredPosition();
    Vector2 position = anchored + delta * m_ScrollSensitivity;
    // Only clamped movement is stopped at the edge here; an elastic overshoot is left for Coast to
    // bring back.
    if (m_MovementType == kClamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

std::optional<float> RangeScrollRect::PagePosition(int32_t index) const {
    if (!RangePosition || index < 0 || index >= PageCount()) return std::nullopt;
    return (*RangePosition)[static_cast<size_t>(index)];
}

// Finds the page whose stored position is closest to the content's local x. On a tie the lower
// index wins, as only a strictly smaller distance replaces the candidate.
int32_t RangeScrollRect::NearestPage() const {
    int32_t candidate = currentRangeIndex;
    if (!IsAlive(m_Content) || !RangePosition) return candidate;
    const float x = m_Content->sceneObject()->transformPtr()->localPosition().x;
    float best = kNoPage;
    for (int32_t i = 0; i < PageCount(); ++i) {
        const float d = std::fabs(x - (*RangePosition)[static_cast<size_t>(i)]);
        if (d < best) best = d, candidate = i;
    }
    return candidate;
}

// Makes the nearest page, moved by preIndex if that page exists, the current one. With positions
// 200, 0 and -200 and the content at -40, the nearest page is 1 and a step of 1 gives 2; from page
// 2 the same step would leave the list and is dropped.
int32_t RangeScrollRect::SubRangeIndex(int32_t preIndex) {
    int32_t result = NearestPage();
    if (result + preIndex >= 0 && result + preIndex < PageCount()) result += preIndex;
    if (result != currentRangeIndex) {
        currentRangeIndex = result;
        // During MoveToIndex the pages passed on the way are stored but not announced, since the
        // target was announced at the start.
        if (!MovingToIndex && OnRangeChangedEvent) OnRangeChangedEvent->Invoke(result);
    }
    return result;
}

// currentRangeIndex is left alone, so the event repeats on each coasting frame for as long as the
// nearest page differs from it.
void RangeScrollRect::PreSubRangeIndex() {
    const int32_t nearest = NearestPage();
    if (nearest != currentRangeIndex && OnRangeWillChangeEvent) OnRangeWillChangeEvent->Invoke(nearest);
}

bool RangeScrollRect::PositionInRangepostion() const {
    if (!IsAlive(m_Content) || !RangePosition) return false;
    // Both sides are compared by magnitude, so a content at -200 also counts as resting on a page
    // stored as 200.
    const float x = std::fabs(m_Content->sceneObject()->transformPtr()->localPosition().x);
    for (float page : *RangePosition)
        if (std::fabs(x - std::fabs(page)) < kRestDistance) return true;
    return false;
}

// Only records the request and announces the page; the content has not moved when the listeners
// run. Snap turns the request into a velocity, which Coast applies from the following frame on.
void RangeScrollRect::MoveToIndex(int32_t index) {
    if (m_Dragging || index == currentRangeIndex || index < 0 || index >= PageCount()) return;
    targetMoveIndex = index;
    MovingToIndex = true;
    currentRangeIndex = index;
    if (OnRangeChangedEvent) OnRangeChangedEvent->Invoke(index);
}

// The order matters: fresh boxes first, then Coast spends the velocity of the previous frame, then
// the drag estimate or Snap sets the velocity for the next one, and last the change is reported
// once for the whole frame.
void RangeScrollRect::OnLateFrame() {
    if (!IsAlive(m_Content) || !RangePosition || RangePosition->empty()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Clock().UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_Dragging && (offset != Vector2::zero() || m_Velocity != Vector2::zero())) Coast(offset, dt);
    if (m_Dragging && m_Inertia) {
        const Vector2 moved = (m_Content->anchoredPosition() - m_PrevPosition) / dt;
        // Moves the velocity part of the way to the latest speed, which smooths uneven pointer
        // events. With dt = 0.02 the share is 0.2, so 10 units moved in a frame (500 per second)
        // lift a velocity of 0 to 100.
        m_Velocity += (moved - m_Velocity) * Clamp01(10 * dt);
        SubRangeIndex(0);
    }
    if (m_Horizontal && !m_Dragging) Snap(dt);
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        m_Content->anchoredPosition() != m_PrevPosition) {
        // The record is updated after the listeners, so a move that one of them makes through
        // SetNormalizedPosition is not reported again on the next frame.
        if (OnValueChangedEvent) OnValueChangedEvent->Invoke(normalizedPosition());
        UpdatePrevData();
    }
    m_Scrolling = false;
}

// Applies one frame of movement, each axis on its own: an elastic axis beyond its edge is damped
// back, otherwise inertia carries it, otherwise it stops.
void RangeScrollRect::Coast(Vector2 offset, float dt) {
    const Vector2 anchored = m_Content->anchoredPosition();
    Vector2 position = anchored;
    for (int axis = 0; axis < 2; ++axis) {
        float& velocity = Axis(m_Velocity, axis);
        const float at = axis == 0 ? anchored.x : anchored.y;
        const float off = axis == 0 ? offset.x : offset.y;
        if (m_MovementType == kElastic && off != 0) {
            float speed = velocity;
            // The target is the edge itself, because at + off is the position at which the content
            // covers the view again. speed is both read and updated by the call.
            Axis(position, axis) = engine::Mathf::SmoothDamp(at, at + off, speed, m_Scrolling ? 0.003f : 0.001f,
                                                              engine::Mathf::Infinity, dt);
            velocity = StopSlow(speed);
        } else if (m_Inertia) {
            // The rate is the share of speed left after one second, so raising it to dt makes the
            // decay independent of frame rate. At rate 0.135 and dt 0.02, a velocity of 1000 falls
            // to about 961 and moves the content about 19 units.
            velocity = StopSlow(velocity * std::pow(m_DecelerationRate, dt));
            Axis(position, axis) += velocity * dt;
        } else {
            velocity = 0;
        }
    }
    if (m_MovementType == kClamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    PreSubRangeIndex();
}

// Sets only the velocity; the content itself is moved by the next Coast. Stored positions are
// local ones, so comparing them with the anchored position relies on the two being equal.
void RangeScrollRect::Snap(float dt) {
    const Vector2 anchored = m_Content->anchoredPosition();
    const float localY = m_Content->sceneObject()->transformPtr()->localPosition().y;
    if (!PositionInRangepostion() && !MovingToIndex && m_Inertia) {
        // A page list replaced by a script may no longer hold the drag's page: no pull then.
        if (auto target = PagePosition(dragIndex)) {
            m_rangePosition = Vector2(*target, localY);
            // dt cancels out, leaving 12 times the remaining distance per second: 100 units away
            // gives 1200. The pull weakens as the page gets closer and ends within kRestDistance,
            // where PositionInRangepostion becomes true.
            m_Velocity = Vector2(20 * dt * (0.6f * (*target - anchored.x) / dt), 20 * dt * (0.6f * (localY - anchored.y) / dt));
        }
    }
    if (!MovingToIndex) return;
    auto target = PagePosition(targetMoveIndex);
    if (!target) {
        MovingToIndex = false;
        return;
    }
    m_rangePosition = Vector2(*target, localY);
    // Together with the factor below this is 10 times the distance per second while dt is under
    // 0.5: 100 units away gives 1000. Within kRestDistance it is zero, which ends the move.
    const Vector2 wanted = std::fabs(*target - anchored.x) <= kRestDistance ? Vector2::zero() : (m_rangePosition - anchored) * 5 / dt;
    m_Velocity = wanted * Clamp01(2 * dt);
    // Has to run while MovingToIndex is still true, otherwise the pages passed would raise
    // OnRangeChangedEvent.
    SubRangeIndex(0);
    m_Velocity = Vector2(StopSlow(m_Velocity.x), StopSlow(m_Velocity.y));
    // Without inertia nothing carries the content: the move ends at once.
    if (m_Velocity == Vector2::zero() || !m_Inertia) MovingToIndex = false;
}
