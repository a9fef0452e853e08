// Drag forwarding: items that pass their drags to the scroll view above them.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScrollView.h"
#include "ui/scroll/GCustomDragEventDispatcher.h"
#include "ui/scroll/GDragEventDispatcher.h"
#include "ui/scroll/RangeScrollRect.h"

using namespace engine;

namespace {

// The position is set after parenting and is a world position, so a nested box can repeat its
// parent's coordinates.
std::shared_ptr<SceneObject> Box(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    auto o = SceneObject::Create(name, parent);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<UIRect>()->SetSizeDelta(size);
    return o;
}

// Runs one engine frame. The dispatchers look up their targets in it, and pointer input takes
// effect in it, so tests call this after building objects and after each input change.
void Frame() { Player::Get().Step(0.02f); }

// Fills in the movement alone, for tests that call the drag handlers directly without going
// through the pointer.
std::shared_ptr<UIPointerEvent> Event(Vector2 delta) {
    auto e = std::make_shared<UIPointerEvent>();
    e->delta = delta;
    return e;
}

// A list (scroll view) at (200, 400) whose content holds an item with an image, a canvas group
// and a dispatcher.
class ListWithItem : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        App().platform = RuntimePlatform::Android;
        auto canvas = qmtest::MakePointerCanvas();
        auto list = Box("List", canvas->transformPtr(), {200, 400}, {300, 300});
        auto content = Box("Content", list->transformPtr(), {200, 400}, {300, 900});
        view = list->AddComponent<UIScrollView>();
        view->content = content->GetComponent<UIRect>();
        item = Box("Item", content->transformPtr(), {200, 400}, {100, 100});
        image = item->AddComponent<UIImage>();
        group = item->AddComponent<CanvasGroup>();
        dispatcher = item->AddComponent<GDragEventDispatcher>();
        // The dispatcher finds its view, image and canvas group during this frame, so they must
        // all be in place before it.
        Frame();
    }
    void TearDown() override { Player::Get().Reset(); }

    std::shared_ptr<UIScrollView> view;
    std::shared_ptr<SceneObject> item;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<CanvasGroup> group;
    std::shared_ptr<GDragEventDispatcher> dispatcher;
};

TEST_F(ListWithItem, DraggingAnItemMovesTheListAndMutesTheItem) {
    EXPECT_EQ(dispatcher->anotherScrollRect, view);
    EXPECT_EQ(dispatcher->thisRaycast, image);
    EXPECT_EQ(dispatcher->thisCV, group);
    Input::Get().Press({200, 400});
    Frame();
    // This move starts the drag and mutes the item, but its 20 units do not scroll. Only the next
    // move counts: 450 - 420 = 30.
    Input::Get().Move({200, 420});
    Frame();
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Input::Get().Move({200, 450});
    Frame();
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().y, 30);
    Input::Get().Release();
    Frame();
    // The flags were on before the drag, so its end switches them on again.
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
}

TEST_F(ListWithItem, FlagsOffBeforeTheDragAreGivenBack) {
    // Leaves interactable on, so the test can tell restoring the recorded values from switching
    // everything on or off.
    image->raycastTarget = false;
    group->blocksRaycasts = false;
    auto e = Event({});
    dispatcher->OnDragBegan(e);
    // If this call recorded again, it would store interactable as off, and the drag's end would
    // leave the group dead.
    dispatcher->OnDragBegan(e);  // a second begin does not record the muted flags
    dispatcher->OnDragEnded(e);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // An end with nothing recorded switches them on.
    image->raycastTarget = false;
    // The previous end used up the recorded flags. This one falls back to on, even for the image
    // just switched off and for blocksRaycasts, which had been off from the start.
    dispatcher->OnDragEnded(e);
    EXPECT_TRUE(image->raycastTarget && group->blocksRaycasts);
}

TEST_F(ListWithItem, TargetSearch) {
    struct Case {
        const char* name;
        bool targetIsList, targetIsContent, scrollViewOnItem;
        bool found;
    };
    // A set targetGo replaces the upward search altogether. The content object has no scroll view
    // of its own, so naming it finds nothing although the list's view is its parent.
    const Case cases[] = {
        {"nearest above", false, false, false, true},
        {"the named object's own", true, false, false, true},
        {"a named object without one finds nothing, even with one above", false, true, false, false},
        {"never the dispatcher's own object", false, false, true, true},
    };
    for (const Case& c : cases) {
        auto o = SceneObject::Create("Probe", item->transformPtr());
        o->AddComponent<UIRect>();
        // The probe's own view would be the nearest of all; the search has to start above the
        // dispatcher's object and still reach the list.
        if (c.scrollViewOnItem) o->AddComponent<UIScrollView>();
        auto d = o->AddComponent<GDragEventDispatcher>();
        if (c.targetIsList) d->targetGo = view->gameObject();
        if (c.targetIsContent) d->targetGo = view->content->gameObject();
        // targetGo must be set before this frame, since the search happens in it.
        Frame();
        EXPECT_EQ(d->anotherScrollRect == view, c.found) << c.name;
        if (!c.found) {
            EXPECT_FALSE(d->thisRaycast) << c.name;
            auto e = Event({});
            // Put on explicitly so that the check after the drag's begin has a known start.
            image->raycastTarget = true;
            d->OnDragBegan(e);
            EXPECT_TRUE(image->raycastTarget) << "nothing muted without a target";
        }
    }
}

// A horizontal pager holding an item with its own vertical scroll view and a custom dispatcher.
class PagerWithItem : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        auto canvas = qmtest::MakePointerCanvas();
        auto pagerObject = Box("Pager", canvas->transformPtr(), {200, 400}, {200, 100});
        // 600 of content in a 200 wide pager leaves room to drag sideways.
        auto content = Box("Content", pagerObject->transformPtr(), {200, 400}, {600, 100});
        pager = pagerObject->AddComponent<RangeScrollRect>();
        pager->m_Content = content->GetComponent<UIRect>();
        item = Box("Item", content->transformPtr(), {200, 400}, {100, 100});
        image = item->AddComponent<UIImage>();
        // The item carries a view of its own, so the dispatcher has two candidates: this one and
        // the pager above.
        own = item->AddComponent<UIScrollView>();
        dispatcher = item->AddComponent<GCustomDragEventDispatcher>();
        Frame();
    }
    void TearDown() override { Player::Get().Reset(); }

    std::shared_ptr<RangeScrollRect> pager;
    std::shared_ptr<SceneObject> item;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIScrollView> own;
    std::shared_ptr<GCustomDragEventDispatcher> dispatcher;
};

TEST_F(PagerWithItem, TheFirstMovementPicksTheView) {
    struct Case {
        bool pagerHorizontal;
        Vector2 delta;
        bool toPager;
    };
    // The pager takes a drag that moves further along its own axis than across it: {5, 3} goes to
    // a horizontal pager and {0, -4} to a vertical one. On a horizontal pager the tie {3, 3} stays
    // with the item's own view. Size decides and not sign, so {3, -4} counts as vertical.
    const Case cases[] = {
        {true, {5, 3}, true}, {true, {3, 3}, false}, {true, {3, -4}, false}, {false, {0, -4}, true}, {false, {6, 1}, false},
    };
    EXPECT_EQ(dispatcher->anotherScrollRect, pager);
    EXPECT_EQ(dispatcher->selfScrollRect, own);
    for (const Case& c : cases) {
        dispatcher->parentSRHorizontal = c.pagerHorizontal;
        int began = 0;
        // A new list for each case drops the previous listener, which refers to a `began` that has
        // already gone out of scope.
        pager->OnBegionDragEvent = std::make_shared<RangeScrollRect::UIListenerList>();
        pager->OnBegionDragEvent->AddListener([&] { ++began; });
        auto e = Event(c.delta);
        dispatcher->OnDragBegan(e);
        SCOPED_TRACE(c.delta.x * 100 + c.delta.y);
        EXPECT_EQ(dispatcher->eventToParent, c.toPager);
        // The view that is not chosen is disabled for the length of the drag, so one movement
        // cannot scroll both.
        EXPECT_EQ(own->enabled(), !c.toPager);
        EXPECT_EQ(pager->enabled(), c.toPager);
        EXPECT_EQ(began, c.toPager ? 1 : 0);
        // The item is muted only when the drag goes to the pager; its own view keeps it reachable.
        EXPECT_EQ(image->raycastTarget, !c.toPager);
        dispatcher->OnDragEnded(e);
        // Both views must be on again here, or the next case would start with one of them
        // disabled.
        EXPECT_TRUE(own->enabled() && pager->enabled());
        EXPECT_TRUE(image->raycastTarget);
    }
}

TEST_F(PagerWithItem, ADragEndSwitchesBothViewsOn) {
    // Unlike the image and group flags, the views' earlier state is not recorded: one that was off
    // before the drag is on after it.
    own->SetEnabled(false);
    auto e = Event({5, 0});
    dispatcher->parentSRHorizontal = true;
    dispatcher->OnDragBegan(e);
    dispatcher->OnDragEnded(e);
    EXPECT_TRUE(own->enabled());
    // Without a pager the axis still switches the own view, off along the pager's axis.
    auto lone = SceneObject::Create("Lone");
    lone->AddComponent<UIRect>();
    auto ownView = lone->AddComponent<UIScrollView>();
    auto d = lone->AddComponent<GCustomDragEventDispatcher>();
    Frame();
    EXPECT_FALSE(d->anotherScrollRect);
    // With no pager found and parentSRHorizontal untouched, a vertical movement still counts as
    // the pager's, so the own view goes off until the drag ends.
    d->OnDragBegan(Event({0, -4}));
    EXPECT_FALSE(ownView->enabled());
    d->OnDragEnded(Event({}));
    EXPECT_TRUE(ownView->enabled());
}

}  // namespace
