/*
 * Keeps a ring of items laid out on an ellipse and turns it by drag, by automatic rotation or by a
 * caller's angle. Two lists hold the same items: one fixes each item's slot on the ring, the other
 * is re-sorted by scale to give the drawing order. Changes to the item set go through Respace,
 * which recomputes the angular spacing and lays everything out. Rotation changes only
 * mRotateAngle, and SetPosiztionByDistance then derives position, scale and sibling order from it.
 */
#include "ui/scroll/CircleList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

using engine::IsAlive;
using engine::Vector2;
using engine::Vector3;

namespace {

engine::Transform* TransformOf(const engine::SceneComponent& c) {
    return c.sceneObject() ? c.sceneObject()->transformPtr() : nullptr;
}

void RequireItem(const CircleList::Item& item) {
    if (!IsAlive(item)) throw engine::NullReferenceException();
}

}  // namespace

float CircleList::WrapAngle(float angle) {
    // The angle is accumulated, so a NaN let through would stay in it for good, and converting it
    // to an integer below would be undefined.
    if (!std::isfinite(angle)) return 0;
    // 2q must stay an integer: reduce huge angles in floating point first.
    if (std::fabs(angle) > 1e8f) {
        angle = std::fmod(angle, kTwoPi);
        if (angle < 0) angle += kTwoPi;
    }
    // Rounding down, not toward zero, brings negative angles up: -1 gives q = -1 and a result of
    // about 5.28.
    const auto q = static_cast<int32_t>(std::floor(angle * 0.5f / kPi));
    return angle - static_cast<float>(2 * q) * kPi;
}

void CircleList::Adopt(const Item& item, bool zeroLocalPosition) {
    engine::Transform* t = TransformOf(*item);
    t->SetParent(TransformOf(*this), true);
    if (zeroLocalPosition) t->SetLocalPosition(Vector3::zero());
}

// Four items get a spacing of about 1.571. After the last item is removed the division yields
// infinity, but the layout returns at once on an empty list and the next addition computes the
// spacing again.
void CircleList::Respace() {
    mDeltaAngle = kTwoPi / static_cast<float>(mItemTransformList.size());
    SetPosiztionByDistance();
}

void CircleList::AddItem(const Item& item) {
    RequireItem(item);
    Adopt(item, false);
    mItemTransformList.push_back(item);
    mAssistmItemTransformList.push_back(item);
    Respace();
}

void CircleList::InsertItem(int32_t index, const Item& item) {
    RequireItem(item);
    // An index equal to the size is allowed and appends.
    if (index < 0 || static_cast<size_t>(index) > mItemTransformList.size()) throw engine::ArgumentOutOfRangeException("index");
    Adopt(item, true);
    mItemTransformList.insert(mItemTransformList.begin() + index, item);
    // The position in this list does not matter, as the layout sorts it by scale.
    mAssistmItemTransformList.push_back(item);
    Respace();
}

void CircleList::BatchAddItem(const std::optional<std::vector<Item>>& items) {
    if (!items) throw engine::NullReferenceException();
    // Checked in a separate pass so that a dead item in the middle of the batch throws before any
    // item has been reparented.
    for (auto& item : *items) RequireItem(item);
    for (auto& item : *items) {
        Adopt(item, true);
        mItemTransformList.push_back(item);
        mAssistmItemTransformList.push_back(item);
    }
    Respace();
}

void CircleList::RemoveItem(int32_t idx) {
    // On an empty list any index is accepted and ignored; the range check applies only when there
    // are items.
    if (mItemTransformList.empty()) return;
    if (idx < 0 || static_cast<size_t>(idx) >= mItemTransformList.size()) throw engine::ArgumentOutOfRangeException("idx");
    // Holds its own reference, because the erase below drops the list's and the item is still
    // needed afterwards.
    Item item = mItemTransformList[static_cast<size_t>(idx)];
    if (!IsAlive(item)) return;
    mItemTransformList.erase(mItemTransformList.begin() + idx);
    std::erase(mAssistmItemTransformList, item);
    engine::Destroy(item->gameObject());
    Respace();
}

// The rotation angle is kept, so items added later start from the ring's current turn.
void CircleList::RemoveAll() {
    for (auto& item : mItemTransformList)
        if (IsAlive(item)) engine::Destroy(item->gameObject());
    mItemTransformList.clear();
    mAssistmItemTransformList.clear();
}

// Changes the angle only; call SetPosiztionByDistance afterwards to show it, unless automatic
// rotation is about to do so.
float CircleList::AddToRotateAngle(float delt) {
    mRotateAngle = WrapAngle(mRotateAngle + delt);
    return mRotateAngle;
}

void CircleList::OnLateFrame() {
    if (!IsAutoMove || mIsDragging) return;
    // Unscaled time keeps the ring turning when game time is slowed or stopped. At the default 0.1
    // radians per second a full turn takes about 63 seconds.
    mRotateAngle = WrapAngle(mRotateAngle - AutoMoveSpeed * engine::GameClock().UnscaledDeltaTime());
    SetPosiztionByDistance();
}

void CircleList::OnDragged(const Pointer& eventData) {
    if (!eventData) return;
    auto rect = GetComponent<engine::UIRect>();
    auto local = rect ? engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, eventData->position,
                                                                                eventData->pressEventCamera.get())
                      : std::nullopt;
    if (!local) return;
    // The vector is perpendicular to the line from the centre to the pointer, so the dot product
    // below counts only movement around the ring. With the pointer at (100,0) from the centre it
    // becomes (0,-1), and a delta of (0,-10) adds 10 * 0.3 * 0.005 = 0.015 radians. At the centre
    // itself it is zero and the drag turns nothing.
    Vector2 t(local->y - CenterY, -(local->x - CenterX));
    const float length = t.magnitude();
    t = length > 0.00001f ? t / length : Vector2::zero();
    mRotateAngle += (Speed * SpeedArg) * (t.x * eventData->delta.x + t.y * eventData->delta.y);
    mRotateAngle = WrapAngle(mRotateAngle);
    SetPosiztionByDistance();
}

void CircleList::OnPointerClicked(const Pointer& eventData) {
    (void)eventData;
    // This relies on event order: the release must come before the click, or mIsDragging blocks
    // it, and a drag suppresses its click only if the drag's end comes after.
    if (isDrag || mIsDragging || !m_ClickEvent) return;
    m_ClickEvent->Invoke();
}

int CircleList::assistItemComparison(const Item& x, const Item& y) {
    const float d = TransformOf(*x)->localScale().x - TransformOf(*y)->localScale().x;
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

void CircleList::SetPosiztionByDistance() {
    if (mItemTransformList.empty()) return;
    const float k = AdjustArg;
    const float sinPhi = std::sin(OriginalRotation), cosPhi = std::cos(OriginalRotation);
    for (size_t i = 0; i < mItemTransformList.size(); ++i) {
        const Item& item = mItemTransformList[i];
        if (!IsAlive(item)) continue;  // destroyed by other code: left where it is
        float b = mRotateAngle + mDeltaAngle * static_cast<float>(i);
        // One subtraction is enough: the rotation angle and the slot offset are each below a full
        // turn.
        if (b > kTwoPi) b -= kTwoPi;
        float a;
        if (b < kPi) {
            // Bends the even spacing: with k = 0.7, items sit closer together near angle 0, the
            // small end, and wider apart near pi. A quarter turn of 1.571 becomes 1.571 * 0.85 =
            // 1.335, while 0 and pi stay put; k = 1 would leave all angles unchanged.
            a = b * (k + (1 - k) * b / kPi);
        } else {
            // The second half mirrors the first, so both sides of the ring stay symmetrical and
            // meet at pi.
            const float u = kTwoPi - b;
            a = kTwoPi - u * (k + (1 - k) * u / kPi);
        }
        const float cosA = std::cos(a), sinA = std::sin(a);
        // A point on an upright ellipse, turned by OriginalRotation about the centre. Without
        // rotation, angle 0 lies RadiusY above the centre and pi lies RadiusY below it.
        item->SetAnchoredPosition({CenterX + cosA * RadiusY * sinPhi + sinA * RadiusX * cosPhi,
                                   CenterY + cosA * RadiusY * cosPhi - sinA * RadiusX * sinPhi});
        // Angular distance from the back, 0 to pi, so the scale peaks at pi; a quarter turn gives
        // 0.2 + 0.8 / 2 = 0.6 with the defaults.
        const float d = a < kPi ? a : kTwoPi - a;
        const float s = MinScale + d * (MaxScale - MinScale) / kPi;
        TransformOf(*item)->SetLocalScale({s, s, s});
    }
    // Items destroyed by other code stay in the lists, ahead of the live ones, and are not moved.
    auto& order = mAssistmItemTransformList;
    // Dead items must be set aside first, since the comparison reads each item's transform. Both
    // steps are stable, so items of equal scale keep their order and do not flicker between
    // frames.
    auto live = std::stable_partition(order.begin(), order.end(), [](const Item& item) { return !IsAlive(item); });
    std::stable_sort(live, order.end(), [](const Item& x, const Item& y) { return assistItemComparison(x, y) < 0; });
    const size_t firstMove = SortedPrefixInPlace(std::span<const Item>(live, order.end()));
    // Moving items to the end in ascending scale leaves the largest last, drawn over the others.
    for (auto it = live + static_cast<std::ptrdiff_t>(firstMove); it != order.end(); ++it) TransformOf(**it)->SetAsLastSibling();
}

size_t CircleList::SortedPrefixInPlace(std::span<const Item> sorted) const {
    // Moving each item to the end, in order, is what the drawing order asks; items already at
    // the right place in the tail need not move, as long as the tail holds only items.
    const auto& children = TransformOf(*this)->children();
    const size_t n = sorted.size();
    // Some items are no longer children of this object, so there is no tail to compare and all are
    // moved.
    if (children.size() < n) return 0;
    const size_t base = children.size() - n;
    size_t k = 0;
    while (k < n && children[base + k].get() == sorted[k]->sceneObject()) ++k;
    if (k == n) return n;
    // The rest of the tail may be out of order but must hold only the remaining items. For a
    // sorted A B C D and a tail A B D C, the prefix is 2 and moving C, then D, finishes the job. A
    // foreign child in the tail would end up ahead of the moved items but after the prefix, so
    // then everything moves.
    std::vector<const engine::SceneObject*> rest;
    rest.reserve(n - k);
    for (size_t j = k; j < n; ++j) rest.push_back(sorted[j]->sceneObject());
    std::sort(rest.begin(), rest.end());
    for (size_t j = base + k; j < children.size(); ++j)
        if (!std::binary_search(rest.begin(), rest.end(), children[j].get())) return 0;
    return k;
}

void CircleList::CopyFieldsTo(engine::SceneComponent& clone) const {
    // The clone must be a CircleList, as the cast is unchecked. Items, current angle and pointer
    // flags are not copied, and the click event is shared: a listener added through either object
    // is on both.
    auto& c = static_cast<CircleList&>(clone);
    c.CenterX = CenterX, c.CenterY = CenterY, c.RadiusX = RadiusX, c.RadiusY = RadiusY;
    c.MinScale = MinScale, c.MaxScale = MaxScale, c.Speed = Speed, c.AdjustArg = AdjustArg;
    c.OriginalRotation = OriginalRotation, c.IsAutoMove = IsAutoMove, c.AutoMoveSpeed = AutoMoveSpeed;
    c.m_ClickEvent = m_ClickEvent;
}
