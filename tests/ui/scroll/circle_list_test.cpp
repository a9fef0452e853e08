// The elliptical carousel: layout figures, drawing order, the angle wrap, item operations that
// check before they change anything, drags, automatic rotation and clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/CircleList.h"

using namespace engine;

namespace {

// Owns the world for one carousel: both constructor and destructor reset the global player. Two of
// these must not be alive at once, since the end of one would wipe the objects of the other. Loops
// therefore create theirs inside the body.
struct Carousel {
    std::shared_ptr<SceneObject> object;
    std::shared_ptr<CircleList> list;

    Carousel() {
        Player::Get().Reset();
        object = SceneObject::Create("Carousel");
        object->AddComponent<UIRect>()->SetSizeDelta({1000, 600});
        list = object->AddComponent<CircleList>();
    }
    ~Carousel() { Player::Get().Reset(); }
    // Makes an item without a parent, so a test can tell from the parent whether an operation
    // attached it.
    static std::shared_ptr<UIRect> Item(const char* name = "Item") {
        auto o = SceneObject::Create(name);
        return o->AddComponent<UIRect>();
    }
    // Adds through a single BatchAddItem call and returns the items in slot order: items[i] sits
    // at mRotateAngle plus i times mDeltaAngle.
    std::vector<std::shared_ptr<UIRect>> Add(int n) {
        std::vector<std::shared_ptr<UIRect>> items;
        for (int i = 0; i < n; ++i) items.push_back(Item());
        list->BatchAddItem(items);
        return items;
    }
    // The items' sibling order: the carousel's children that are items, in order.
    std::vector<std::shared_ptr<UIRect>> DrawOrder() const {
        std::vector<std::shared_ptr<UIRect>> order;
        for (auto& child : object->transformPtr()->children())
            if (auto r = child->GetComponent<UIRect>()) order.push_back(r);
        return order;
    }
};

// Reads x alone, taking the carousel's scaling to be uniform.
float ScaleOf(const std::shared_ptr<UIRect>& r) { return r->sceneObject()->transformPtr()->localScale().x; }

TEST(CircleList, LayoutFigures) {
    struct Slot {
        Vector2 at;
        float scale;
    };
    struct Case {
        int items;
        std::vector<Slot> slots;
    };
    // The ring reaches 400 sideways and 150 up and down, with slot 0 at the top, the back. Up to
    // pi, a slot angle a is bent to a * (0.7 + 0.3 * a / pi). With 4 items slot 1 has a = 90
    // degrees, bent to 76.5: x = 400 * sin = 388.9, y = 150 * cos = 35.0. Scale grows evenly with
    // the bent angle from 0.2 to 1: 0.2 + 0.8 * 76.5 / 180 = 0.54. Slots past pi mirror those
    // before it.
    const Case cases[] = {
        {4, {{{0, 150}, 0.2f}, {{388.9f, 35.0f}, 0.54f}, {{0, -150}, 1}, {{-388.9f, 35.0f}, 0.54f}}},
        {3, {{{0, 150}, 0.2f}, {{380.4f, -46.4f}, 0.68f}, {{-380.4f, -46.4f}, 0.68f}}},
        {1, {{{0, 150}, 0.2f}}},
    };
    for (const Case& c : cases) {
        // A fresh carousel for each case, since items left from the last one would change the
        // spacing.
        Carousel k;
        auto items = k.Add(c.items);
        for (int i = 0; i < c.items; ++i) {
            const Vector2 at = items[i]->anchoredPosition();
            EXPECT_NEAR(at.x, c.slots[i].at.x, 0.1f) << c.items << " items, slot " << i;
            EXPECT_NEAR(at.y, c.slots[i].at.y, 0.1f) << c.items << " items, slot " << i;
            EXPECT_NEAR(ScaleOf(items[i]), c.slots[i].scale, 0.005f) << c.items << " items, slot " << i;
        }
    }
}

TEST(CircleList, DrawsBackToFrontAfterTheOtherChildren) {
    Carousel k;
    auto label = SceneObject::Create("Label", k.object->transformPtr());
    auto items = k.Add(4);
    // Added after the items and given a UIRect like theirs, so it only ends up in front of them in
    // the child list if the layout tells items from other children by its own list.
    SceneObject::Create("Late", k.object->transformPtr())->AddComponent<UIRect>();
    // At angle 0 slots 1 and 3 have the same scale; the small turn breaks that tie. It only
    // changes the angle, so the layout has to be called explicitly afterwards.
    k.list->AddToRotateAngle(0.1f);
    k.list->SetPosiztionByDistance();
    auto& children = k.object->transformPtr()->children();
    ASSERT_EQ(children.size(), 6u);
    EXPECT_EQ(children[0], label);
    EXPECT_EQ(children[1]->GetName(), "Late") << "other children come first";
    float last = -1;
    for (size_t i = 2; i < children.size(); ++i) {
        const float s = ScaleOf(children[i]->GetComponent<UIRect>());
        // Scale stands in for nearness: it must not fall from one sibling to the next, since later
        // siblings are drawn over earlier ones.
        EXPECT_GE(s, last);
        last = s;
    }
    // Slot 2 of 4 stands at pi + 0.1, still the closest to the front at pi.
    EXPECT_EQ(children.back(), items[2]->gameObject()) << "the front item is drawn last";
}

TEST(CircleList, AngleWrapAndSpacing) {
    struct Case {
        float from, delta, want;
    };
    // The result stays in [0, 2 pi): -0.5 goes up by 2 pi to 5.783, 7 comes down to 0.717, and
    // exactly 2 pi becomes 0.
    for (const Case& c : {Case{0, -0.5f, 5.7831855f}, Case{0, 7, 0.7168145f}, Case{0, CircleList::kTwoPi, 0}}) {
        Carousel k;
        k.list->mRotateAngle = c.from;
        EXPECT_FLOAT_EQ(k.list->AddToRotateAngle(c.delta), c.want);
    }
    // Infinity and NaN have no remainder to keep, so they fall back to 0 and do not spread into
    // item positions.
    EXPECT_EQ(CircleList::WrapAngle(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(CircleList::WrapAngle(std::nanf("")), 0);
    // Neighbouring floats near 3e9 are 256 apart, so taking 2 pi off repeatedly would not change
    // the value and such a loop would not end. The wrap has to get into range in another way.
    for (float huge : {1e20f, -1e20f, 3e9f}) {
        const float w = CircleList::WrapAngle(huge);
        EXPECT_GE(w, 0) << huge;
        EXPECT_LT(w, CircleList::kTwoPi) << huge;
    }

    Carousel k;
    auto items = k.Add(4);
    const Vector2 before = items[1]->anchoredPosition();
    k.list->AddToRotateAngle(1);
    EXPECT_EQ(items[1]->anchoredPosition(), before) << "no layout until the next change";
    k.list->mRotateAngle = 0;
    // With 1 the bend disappears and slot angles are used as they are: slot 1 of 4 is at pi / 2,
    // where 400 * sin gives 400.
    k.list->AdjustArg = 1;
    k.list->SetPosiztionByDistance();
    EXPECT_NEAR(items[1]->anchoredPosition().x, 400, 0.01f) << "even spacing: slot 1 at the right end";
    k.list->AdjustArg = 0.7f;
    // Turns the laid-out ring itself. Item 0 keeps its distance of 150 from the centre and moves
    // from (0, 150) to (150, 0), not along the ellipse to x = 400.
    k.list->OriginalRotation = CircleList::kPi / 2;
    k.list->SetPosiztionByDistance();
    EXPECT_NEAR(items[0]->anchoredPosition().x, 150, 0.01f) << "angle 0 at the right end";
    EXPECT_NEAR(items[0]->anchoredPosition().y, 0, 0.01f);
}

TEST(CircleList, ItemOperationsCheckFirst) {
    Carousel k;
    auto items = k.Add(2);
    auto stray = Carousel::Item("Stray");
    EXPECT_THROW(k.list->InsertItem(5, stray), ArgumentOutOfRangeException);
    EXPECT_THROW(k.list->InsertItem(-1, stray), ArgumentOutOfRangeException);
    EXPECT_EQ(stray->sceneObject()->transformPtr()->parentPtr(), nullptr) << "the item stays where it was";
    EXPECT_EQ(k.list->mItemTransformList.size(), 2u);

    // The null comes after a valid item, so A staying without a parent shows that the whole batch
    // is checked before the first item is attached.
    std::vector<std::shared_ptr<UIRect>> batch = {Carousel::Item("A"), nullptr, Carousel::Item("C")};
    EXPECT_THROW(k.list->BatchAddItem(batch), NullReferenceException);
    EXPECT_THROW(k.list->BatchAddItem(std::nullopt), NullReferenceException);
    EXPECT_THROW(k.list->AddItem(nullptr), NullReferenceException);
    EXPECT_THROW(k.list->InsertItem(0, nullptr), NullReferenceException);
    EXPECT_EQ(batch[0]->sceneObject()->transformPtr()->parentPtr(), nullptr);
    EXPECT_EQ(k.list->mItemTransformList.size(), 2u);
    EXPECT_EQ(k.list->mAssistmItemTransformList.size(), 2u);
    // Two items give 2 pi / 2 = pi. The failed calls must leave the spacing alone as well as both
    // lists.
    EXPECT_FLOAT_EQ(k.list->mDeltaAngle, CircleList::kPi);

    // Inserting moves later items up by one: the order is now items[0], stray, items[1].
    k.list->InsertItem(1, stray);
    EXPECT_EQ(k.list->mItemTransformList[1], stray);
    EXPECT_EQ(stray->sceneObject()->transformPtr()->parentPtr(), k.object->transformPtr());

    EXPECT_THROW(k.list->RemoveItem(3), ArgumentOutOfRangeException);
    k.list->RemoveItem(0);
    EXPECT_EQ(k.list->mItemTransformList.front(), stray);
    // The list shrinks at once, but the removed object is checked only after a frame has passed.
    Player::Get().Step(0.02f);
    EXPECT_TRUE(items[0]->IsDestroyed());
    k.list->RemoveAll();
    EXPECT_TRUE(k.list->mItemTransformList.empty() && k.list->mAssistmItemTransformList.empty());
    k.list->RemoveItem(5);  // empty: nothing, no error
    // Setting the field does no layout by itself; the AddItem below does it. The lone item is slot
    // 0 at angle 1, bent to about 0.795, so x is about 285.7.
    k.list->mRotateAngle = 1;
    auto lone = Carousel::Item("Lone");
    k.list->AddItem(lone);
    EXPECT_FLOAT_EQ(k.list->mDeltaAngle, CircleList::kTwoPi);
    EXPECT_NEAR(lone->anchoredPosition().x, 400 * std::sin(1 * (0.7f + 0.3f / CircleList::kPi)), 0.01f);
}

// Both ways of adding set x and y through the layout, so only z shows the difference: AddItem
// keeps the world depth of 30, while InsertItem clears the local position.
TEST(CircleList, AddKeepsDepthOthersZeroTheLocalPosition) {
    Carousel k;
    auto kept = Carousel::Item("Kept");
    kept->sceneObject()->transformPtr()->SetPosition({10, 20, 30});
    k.list->AddItem(kept);
    EXPECT_FLOAT_EQ(kept->sceneObject()->transformPtr()->position().z, 30);
    auto zeroed = Carousel::Item("Zeroed");
    zeroed->sceneObject()->transformPtr()->SetPosition({10, 20, 30});
    k.list->InsertItem(0, zeroed);
    EXPECT_FLOAT_EQ(zeroed->sceneObject()->transformPtr()->localPosition().z, 0);
}

TEST(CircleList, DestroyedItemsStayButAreSkipped) {
    Carousel k;
    auto items = k.Add(3);
    // Destroys the object behind the carousel's back. Its entry remains, so the layout and
    // RemoveItem have to step over it, and index 1 still names the dead item. Only RemoveAll drops
    // the entry.
    DestroyImmediate(items[1]->gameObject());
    k.list->AddToRotateAngle(0.5f);
    k.list->SetPosiztionByDistance();
    k.list->RemoveItem(1);
    EXPECT_EQ(k.list->mItemTransformList.size(), 3u) << "RemoveItem skips a destroyed item";
    k.list->RemoveAll();
    EXPECT_TRUE(k.list->mItemTransformList.empty());
}

TEST(CircleList, DragAutoRotationAndClicks) {
    Carousel k;
    k.Add(4);
    auto e = std::make_shared<UIPointerEvent>();
    e->position = {0, 150};  // top of the ring
    e->delta = {10, 0};      // to the right: clockwise
    k.list->OnDragged(e);
    // The turn is 0.3 * 0.005 * 10 = 0.015 for ten units of movement along the ring at its top.
    EXPECT_NEAR(k.list->mRotateAngle, 0.3f * 0.005f * 10, 1e-6f);
    // The delta is still {10, 0}; at the centre it has no direction around the ring, so the angle
    // stays.
    e->position = {0, 0};  // at the centre: no turn
    k.list->OnDragged(e);
    EXPECT_NEAR(k.list->mRotateAngle, 0.015f, 1e-6f);

    // Starts well away from 0. From 0.015 the next step of -0.05 would wrap to about 6.25 and hide
    // the plain difference.
    k.list->mRotateAngle = 1;
    k.list->IsAutoMove = true;
    Player::Get().Step(0.5f);
    // Automatic rotation lowers the angle by 0.1 per second, so half a second takes off 0.05. It
    // runs opposite to the clockwise drag above.
    EXPECT_NEAR(k.list->mRotateAngle, 1 - 0.05f, 1e-5f);
    k.list->OnPointerPressed(e);
    Player::Get().Step(0.5f);
    EXPECT_NEAR(k.list->mRotateAngle, 0.95f, 1e-5f) << "held: no rotation";
    k.list->OnPointerReleased(e);
    Player::Get().Step(0.5f);
    EXPECT_NEAR(k.list->mRotateAngle, 0.9f, 1e-5f);

    int clicks = 0;
    k.list->OnClick()->AddListener([&] { ++clicks; });
    // One click arrives while pressed and one while dragging, and both are dropped. The release
    // comes before the drag begins, so the second is blocked by the drag alone. After the drag's
    // end the next click counts.
    k.list->OnPointerPressed(e);
    k.list->OnPointerClicked(e);
    k.list->OnPointerReleased(e);
    k.list->OnDragBegan(e);
    k.list->OnPointerClicked(e);
    k.list->OnDragEnded(e);
    EXPECT_EQ(clicks, 0) << "held or dragging: no click";
    k.list->OnPointerClicked(e);
    EXPECT_EQ(clicks, 1);
    // With no click event set, a click must simply pass; the test fails here if the call throws.
    k.list->SetOnClick(nullptr);
    k.list->OnPointerClicked(e);
}

}  // namespace
