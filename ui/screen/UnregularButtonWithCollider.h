#pragma once
// The click area of a button whose shape is a slanted or irregular quadrangle: the four points
// of the 2-D polygon collider on its object, taken in the local space of its UI rectangle
// (relative to the pivot; the collider's offset is not applied), in either winding. `OnClick`
// is raised only for clicks inside that quadrangle, edges and corners included.
//
// The collider is looked up once, when the component starts: one added later is not seen and
// no click qualifies before the start. A click whose screen point cannot be brought onto the
// rectangle's plane lies in no quadrangle; the pivot lines (local x or y exactly 0) are inside
// like any other point. Main thread only.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ListenerEvent.h"

class UnregularButtonWithCollider : public engine::SceneComponent {
public:
    class ButtonClickerEvent : public engine::ListenerEvent<> {};

    void OnStarted() override;
    // Raises OnClick when the collider has exactly four points and the pointer lies inside.
    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    // Whether the pointer lies in the quadrangle of the collider's first four points.
    bool IsInQuadrangle(const std::shared_ptr<engine::UIPointerEvent>& eventData) const;

    std::shared_ptr<ButtonClickerEvent> OnClick() const { return m_OnClick; }
    void SetOnClick(std::shared_ptr<ButtonClickerEvent> e) { m_OnClick = std::move(e); }

    // (p1 − p) × (p2 − p): which side of the line through p1 and p2 the point p lies on.
    static float Multiply(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p);
    // P inside A-B-C-D, edges included; a product that is not a number counts as outside.
    static bool InQuadrangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);

    std::shared_ptr<engine::PolygonCollider2D> polygonCollider;

private:
    bool InsideFirstFour(const engine::UIPointerEvent& eventData) const;

    std::shared_ptr<ButtonClickerEvent> m_OnClick = std::make_shared<ButtonClickerEvent>();
};
