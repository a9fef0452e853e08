#pragma once
// A paged scroll view: a content of equal pages (ranges) that the user drags or wheels inside a
// view rectangle. Init clones the pages from a template and remembers, per page, the content's
// local x (or y) that shows it; after a drag the content coasts and is pulled onto the page the
// drag chose, a fast flick going one page further; MoveToIndex animates a move to a page.
// Listener lists report drag begin and end, view changes, and page changes.
//
// Page tracking, flick test and snapping measure the content's local x. The content is expected
// to be a child of the view rectangle whose anchored position equals its local position.
// Called by the UI event system (pointer hooks), the canvas update registry (layout hooks), the
// frame driver (OnLateFrame) and scripts. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UICanvasElement.h"
#include "engine/ui/UIComponent.h"

namespace engine {
class Transform;
class UIRect;
}  // namespace engine

class RangeScrollRect : public engine::UIComponent, public engine::UICanvasElement {
public:
    // Raised with a page index.
    class RangeScrollRectEvent : public engine::ListenerEvent<int32_t> {};
    using UIListenerList = engine::ListenerEvent<>;
    using ValueChangedEvent = engine::ListenerEvent<engine::Vector2>;
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;

    enum MovementType : int32_t { kUnrestricted = 0, kElastic = 1, kClamped = 2 };

    // Builds totalRange pages from the template and shows page defaultRange - 1 (defaultRange
    // counts from 1). Every argument is checked before anything changes.
    void Init(int32_t defaultRange, int32_t totalRange);
    // Starts an animated move to a page; nothing while dragging, for the current page or for
    // an index outside the pages.
    void MoveToIndex(int32_t index);
    void StopMovement() { m_Velocity = engine::Vector2::zero(); }
    bool IsActive() const override;

    // Canvas element: after layout (PostLayout) the boxes and the change record are refreshed.
    std::shared_ptr<engine::Transform> elementTransform() const override { return transform(); }
    void OnLayoutRebuilt(engine::CanvasUpdate stage) override;
    void OnLayoutCompleted() override {}
    void OnGraphicUpdateCompleted() override {}

    void OnEnabled() override;
    void OnStarted() override {}
    void OnDisabled() override;
    void OnRectResized() override { SetDirty(); }

    void OnScrolled(const Pointer& eventData) override;
    void OnDragArmed(const Pointer& eventData) override;
    void OnDragBegan(const Pointer& eventData) override;
    void OnDragEnded(const Pointer& eventData) override;
    void OnDragged(const Pointer& eventData) override;
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    void OnLateFrame() override;
    virtual void SetNormalizedPosition(float value, int axis);

    // Geometry.
    std::shared_ptr<engine::UIRect> viewRect();
    void UpdateBounds();
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    static engine::Vector2 InternalCalculateOffset(const engine::Bounds& viewBounds, const engine::Bounds& contentBounds,
                                                   bool horizontal, bool vertical, int32_t movementType,
                                                   engine::Vector2 delta);
    static float RubberDelta(float overStretching, float viewSize);
    engine::Bounds viewBounds() const { return m_ViewBounds; }
    engine::Bounds contentBounds() const { return m_ContentBounds; }

    // Normalised positions: 0 puts the content's left (bottom) edge on the view's, 1 its right
    // (top) edge on the view's.
    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    std::shared_ptr<engine::UIRect> viewport() const { return m_Viewport; }
    void SetViewport(std::shared_ptr<engine::UIRect> value);

    // Page tracking.
    int32_t SubRangeIndex(int32_t preIndex);
    void PreSubRangeIndex();
    bool PositionInRangepostion() const;

    void SetDirty();
    void SetDirtyCaching();
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();

    // Fields, in declaration order.
    std::shared_ptr<engine::UIRect> templateRect;  // the script name is "template"
    std::shared_ptr<engine::UIRect> m_Content;
    std::optional<std::vector<std::shared_ptr<engine::Transform>>> childs;
    std::optional<std::vector<float>> RangePosition;
    int32_t currentRangeIndex = 0;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    std::shared_ptr<UIListenerList> OnBegionDragEvent;
    std::shared_ptr<UIListenerList> OnEndDragEvent;
    std::shared_ptr<ValueChangedEvent> OnValueChangedEvent;
    std::shared_ptr<UIListenerList> OnEndMoveEvent;  // never raised
    std::shared_ptr<RangeScrollRectEvent> OnRangeChangedEvent = std::make_shared<RangeScrollRectEvent>();
    std::shared_ptr<RangeScrollRectEvent> OnRangeWillChangeEvent = std::make_shared<RangeScrollRectEvent>();
    bool m_Inertia = true;
    int32_t m_MovementType = kClamped;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    std::shared_ptr<engine::UIRect> m_Viewport;
    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    std::shared_ptr<engine::UIRect> m_ViewRect;
    engine::Bounds m_ContentBounds;
    engine::Bounds m_ViewBounds;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    engine::Vector2 m_PrevPosition;
    engine::Vector2 m_rangePosition;
    engine::Bounds m_PrevContentBounds;
    engine::Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    std::shared_ptr<engine::UIRect> m_Rect;
    int32_t dragIndex = 0;
    float dragTime = 0;
    bool MovingToIndex = false;
    int32_t targetMoveIndex = 0;
    std::array<engine::Vector3, 4> m_Corners{};

    void CopyFieldsTo(engine::SceneComponent& clone) const override;
    void RemapClonedReferences(const engine::CloneMap& map) override;

private:
    float NormalizedAlong(int axis);
    engine::Bounds GetBounds();
    engine::Bounds InternalGetBounds(const engine::Transform& view);
    void AdjustBounds(engine::Bounds& contentBounds) const;
    std::shared_ptr<engine::UIRect> ownRect();
    int32_t NearestPage() const;
    int32_t PageCount() const { return RangePosition ? static_cast<int32_t>(RangePosition->size()) : 0; }
    // A page's position, or none outside RangePosition (scripts may replace it).
    std::optional<float> PagePosition(int32_t index) const;
    void Coast(engine::Vector2 offset, float dt);
    void Snap(float dt);

    void RegisterForLayoutRebuild();
    void MarkOwnRectForRebuild();
};
