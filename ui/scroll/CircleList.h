#pragma once
// An elliptical carousel: its items (children of its rectangle) sit on an ellipse seen at a
// slant, small at the back and full size at the front, drawn back to front. Drags turn the
// ring, automatic rotation turns it slowly while the pointer is not held, and a click that is no
// drag raises OnClick. Angles in radians, single precision throughout. Main thread only.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/ListenerEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class UIRect;
}

class CircleList : public engine::SceneComponent {
public:
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;
    using Item = std::shared_ptr<engine::UIRect>;
    using UIListenerList = engine::ListenerEvent<>;

    static constexpr float kPi = 3.1415927f;
    static constexpr float kTwoPi = 6.2831855f;

    // Each of the item operations checks its arguments before it changes anything.
    void AddItem(const Item& item);
    void InsertItem(int32_t index, const Item& item);
    void BatchAddItem(const std::optional<std::vector<Item>>& items);
    void RemoveItem(int32_t idx);
    void RemoveAll();
    float AddToRotateAngle(float delt);
    void OnLateFrame() override;

    void OnDragged(const Pointer& eventData) override;
    void OnDragBegan(const Pointer& eventData) override { (void)eventData, isDrag = true; }
    void OnDragEnded(const Pointer& eventData) override { (void)eventData, isDrag = false; }
    void OnPointerPressed(const Pointer& eventData) override { (void)eventData, mIsDragging = true; }
    void OnPointerReleased(const Pointer& eventData) override { (void)eventData, mIsDragging = false; }
    void OnPointerClicked(const Pointer& eventData) override;

    std::shared_ptr<UIListenerList> OnClick() const { return m_ClickEvent; }
    void SetOnClick(std::shared_ptr<UIListenerList> e) { m_ClickEvent = std::move(e); }

    // Lays the items out at the current angle and puts them in drawing order.
    void SetPosiztionByDistance();
    // Ascending horizontal scale.
    static int assistItemComparison(const Item& x, const Item& y);
    // Into [0, 2π); a non-finite angle becomes 0.
    static float WrapAngle(float angle);

    std::vector<Item> mItemTransformList;         // slot order
    std::vector<Item> mAssistmItemTransformList;  // drawing order
    float mRotateAngle = 0;
    float mDeltaAngle = 0;
    float CenterX = 0;
    float CenterY = 0;
    float RadiusX = 400;
    float RadiusY = 150;
    float MinScale = 0.2f;
    float MaxScale = 1;
    float Speed = 0.3f;
    float AdjustArg = 0.7f;
    float OriginalRotation = 0;
    bool IsAutoMove = false;
    float AutoMoveSpeed = 0.1f;
    static constexpr float SpeedArg = 0.005f;
    bool isDrag = false;
    bool mIsDragging = false;
    std::shared_ptr<UIListenerList> m_ClickEvent = std::make_shared<UIListenerList>();

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

private:
    void Adopt(const Item& item, bool zeroLocalPosition);
    void Respace();
    // How many of the sorted live items already stand, in order, at the start of the sibling
    // tail they must end in (0 when the tail holds other children).
    size_t SortedPrefixInPlace(std::span<const Item> sorted) const;
};
