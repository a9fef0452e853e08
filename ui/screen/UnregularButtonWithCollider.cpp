/*
 * Decides whether a pointer event falls inside the quadrangle given by the collider's points and
 * raises the click event if it does. The query and the click handler share InsideFirstFour, which
 * converts the screen position to local space before the geometric test.
 */
#include "ui/screen/UnregularButtonWithCollider.h"

#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

void UnregularButtonWithCollider::OnStarted() { polygonCollider = GetComponent<engine::PolygonCollider2D>(); }

float UnregularButtonWithCollider::Multiply(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p) {
    return (p1.x - p.x) * (p2.y - p.y) - (p2.x - p.x) * (p1.y - p.y);
}

// The corners must run in order around the shape. For the square (0,0), (2,0), (2,2), (0,2), the
// point (1,1) gives 2 and -2 for the first pair, product -4, so it passes; (1,3) gives 6 and 2,
// product 12, and fails.
bool UnregularButtonWithCollider::InQuadrangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                               engine::Vector2 d) {
    // Written so that a NaN product fails: on the same side of (or on) AB and CD, then BC and DA.
    return Multiply(p, a, b) * Multiply(p, d, c) <= 0 && Multiply(p, c, b) * Multiply(p, d, a) <= 0;
}

bool UnregularButtonWithCollider::InsideFirstFour(const engine::UIPointerEvent& eventData) const {
    if (!engine::IsAlive(polygonCollider) || polygonCollider->points.size() < 4) return false;
    auto rect = GetComponent<engine::UIRect>();
    if (!rect) return false;
    const auto local =
        engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, eventData.pressEventCamera.get());
    if (!local) return false;
    const auto& q = polygonCollider->points;
    return InQuadrangle(*local, q[0], q[1], q[2], q[3]);
}

bool UnregularButtonWithCollider::IsInQuadrangle(const std::shared_ptr<engine::UIPointerEvent>& eventData) const {
    if (!eventData) throw engine::NullReferenceException();
    return InsideFirstFour(*eventData);
}

void UnregularButtonWithCollider::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!eventData) throw engine::NullReferenceException();
    // Stricter than IsInQuadrangle: with five points that query still answers from the first four,
    // but a click raises nothing.
    if (!engine::IsAlive(polygonCollider) || polygonCollider->points.size() != 4) return;
    if (InsideFirstFour(*eventData) && m_OnClick) m_OnClick->Invoke();
}
