// The paged scroll view: page building, the geometry every movement uses, and the motion over
// frames at fixed steps. A bare UI tree is enough: with no camera, screen pixels are world units.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UILayoutRebuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/RangeScrollRect.h"

using namespace engine;

namespace {

// Pointer speeds follow from this step: 30 units a frame are 1500 a second, 7 a frame 350.
// Changing it changes which drags count as flicks and the coasting distances checked below.
constexpr float kDt = 0.02f;

// A 200 x 100 view at the origin holding the content; a 200 x 100 page template beside it.
struct Pager {
    // Init is left to the tests, so they can change axes, references or the template first. The
    // listeners capture this, so a Pager must stay where it was built and not be copied.
    std::shared_ptr<SceneObject> view, content, page;
    std::shared_ptr<RangeScrollRect> pager;
    std::vector<int> changed, willChange;
    int began = 0, ended = 0;
    std::shared_ptr<UIPointerEvent> e = std::make_shared<UIPointerEvent>();

    Pager() {
        // The player is shared by the whole process. Building a second Pager therefore resets the
        // world of the first, which must not be used after that.
        Player::Get().Reset();
        view = SceneObject::Create("View");
        view->AddComponent<UIRect>()->SetSizeDelta({200, 100});
        content = SceneObject::Create("Content", view->transformPtr());
        content->AddComponent<UIRect>()->SetSizeDelta({0, 100});
        page = SceneObject::Create("Page", view->transformPtr());
        page->AddComponent<UIRect>()->SetSizeDelta({200, 100});
        pager = view->AddComponent<RangeScrollRect>();
        pager->m_Content = content->GetComponent<UIRect>();
        pager->templateRect = page->GetComponent<UIRect>();
        pager->OnRangeChangedEvent->AddListener([this](int i) { changed.push_back(i); });
        pager->OnRangeWillChangeEvent->AddListener([this](int i) { willChange.push_back(i); });
        // The range events are there from the start, while the two drag events are given their
        // listener lists here.
        pager->OnBegionDragEvent = std::make_shared<RangeScrollRect::UIListenerList>();
        pager->OnBegionDragEvent->AddListener([this] { ++began; });
        pager->OnEndDragEvent = std::make_shared<RangeScrollRect::UIListenerList>();
        pager->OnEndDragEvent->AddListener([this] { ++ended; });
    }
    ~Pager() { Player::Get().Reset(); }

    // The view's centre is the origin, so this is the offset of the content's pivot from the
    // middle of the view; the page whose RangePosition equals it is the one shown.
    float x() const { return content->transformPtr()->localPosition().x; }
    void Frame() { Player::Get().Step(kDt); }
    // Sets the press point that later drags are measured from. Call it before Drag, which moves
    // the same shared event on from wherever it stands.
    void Begin() {
        e->position = {0, 0};
        pager->OnDragBegan(e);
    }
    // Moves the content but no time: a Frame has to follow for the page change and the motion to
    // be worked out.
    void Drag(float dx) {
        e->position.x += dx;
        pager->OnDragged(e);
    }
};

TEST(RangeScrollRectInit, BuildsPagesAndShowsTheStartingPage) {
    struct Case {
        int defaultRange, total;
        bool horizontal;
        Vector2 contentSize;
        std::vector<Vector3> pages;
        std::vector<float> positions;
        Vector3 contentAt;
    };
    const Case cases[] = {
        {1, 3, true, {600, 100}, {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}, {200, 0, -200}, {200, 0, 0}},
        {3, 3, true, {600, 100}, {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}, {200, 0, -200}, {-200, 0, 0}},
        {1, 2, false, {0, 200}, {{0, 0, 0}, {0, 100, 0}}, {0, -100}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Pager p;
        p.pager->m_Horizontal = c.horizontal;
        p.pager->m_Inertia = false;
        // Values unlike any page place: a horizontal pager's pages keep y 7, a vertical one's keep
        // x 5, and z becomes 0 in both.
        p.page->transformPtr()->SetLocalPosition({5, 7, 3});
        // The first argument counts pages from 1, the index from 0. Three pages of 200 make
        // content 600 wide with pages at -200, 0 and 200; the content position that shows a page
        // is the negative of its place, so page 3 needs -200. The vertical pages start at 0 and go
        // up by 100, giving 0 and -100.
        p.pager->Init(c.defaultRange, c.total);
        SCOPED_TRACE(c.defaultRange * 10 + c.total);
        EXPECT_EQ(p.content->GetComponent<UIRect>()->sizeDelta(), c.contentSize);
        ASSERT_EQ(p.content->transformPtr()->childCount(), c.total);
        for (int i = 0; i < c.total; ++i) {
            auto child = p.content->transformPtr()->GetChild(i);
            EXPECT_EQ(child->gameObject()->GetName(), "node" + std::to_string(i + 1));
            EXPECT_EQ((*p.pager->childs)[i], child);
            Vector3 want = c.pages[i];
            if (!c.horizontal) want.x = 5;  // the other axis keeps the template's placement
            else want.y = 7;
            EXPECT_EQ(child->localPosition(), want) << i;
        }
        EXPECT_EQ(*p.pager->RangePosition, c.positions);
        EXPECT_EQ(p.content->transformPtr()->localPosition(), c.contentAt);
        // One announcement, for the starting page.
        EXPECT_EQ(p.changed, std::vector<int>{c.defaultRange - 1});
        EXPECT_EQ(p.pager->currentRangeIndex, c.defaultRange - 1);
        EXPECT_TRUE(p.pager->m_Inertia) << "inertia on after Init, whatever it was";
        // The template's destruction takes effect with the next frame, so one is stepped before
        // looking.
        p.Frame();
        EXPECT_TRUE(p.page->IsDestroyed()) << "the template goes";
    }
}

TEST(RangeScrollRectInit, BadArgumentsRaiseBeforeAnyChange) {
    enum Missing { kNone, kTemplate, kContent };
    struct Case {
        Missing missing;
        int defaultRange, total;
        bool nullReference;
    };
    const Case cases[] = {
        {kTemplate, 1, 3, true}, {kContent, 1, 3, true}, {kNone, 0, 3, false},
        {kNone, 4, 3, false},    {kNone, 1, 0, false},   {kNone, 1, -2, false},
    };
    for (const Case& c : cases) {
        Pager p;
        if (c.missing == kTemplate) p.pager->templateRect = nullptr;
        if (c.missing == kContent) p.pager->m_Content = nullptr;
        // An index Init would not set for these totals, so a write made before the exception would
        // show.
        p.pager->currentRangeIndex = 5;
        SCOPED_TRACE(c.defaultRange * 10 + c.total);
        if (c.nullReference) EXPECT_THROW(p.pager->Init(c.defaultRange, c.total), NullReferenceException);
        else EXPECT_THROW(p.pager->Init(c.defaultRange, c.total), IndexOutOfRangeException);
        EXPECT_EQ(p.pager->currentRangeIndex, 5);
        EXPECT_TRUE(p.pager->m_Inertia);
        EXPECT_FALSE(p.pager->childs);
        EXPECT_FALSE(p.pager->RangePosition);
        // The template's anchors are looked at as well, since Init must not have begun to prepare
        // it.
        auto pageRect = p.page->GetComponent<UIRect>();
        EXPECT_EQ(pageRect->anchorMin(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(p.content->GetComponent<UIRect>()->sizeDelta(), Vector2(0, 100));
        EXPECT_EQ(p.content->transformPtr()->childCount(), 0);
        EXPECT_TRUE(p.changed.empty());
        // Gives a pending destruction the chance to happen, so the template is known to survive.
        p.Frame();
        EXPECT_FALSE(p.page->IsDestroyed());
    }
}

TEST(RangeScrollRectGeometry, ShortContentGrowsAwayFromItsPivot) {
    struct Case {
        float pivotX, wantMin, wantMax;
    };
    // The pivot stands at x 0 in all three cases and the content is 50 wide in a view of 200. With
    // pivot 0 it covers 0 to 50 and the missing 150 are added on the right; with pivot 1 they go
    // to the left; with 0.5 each side gets 75.
    for (const Case& c : {Case{0, 0, 200}, Case{1, -200, 0}, Case{0.5f, -100, 100}}) {
        Pager p;
        auto rect = p.content->GetComponent<UIRect>();
        rect->SetSizeDelta({50, 100});
        rect->SetPivot({c.pivotX, 0.5f});
        rect->SetAnchoredPosition({c.pivotX == 0 ? 0.0f : (c.pivotX == 1 ? 0.0f : 0.0f), 0});
        p.pager->UpdateBounds();
        EXPECT_FLOAT_EQ(p.pager->contentBounds().min().x, c.wantMin) << c.pivotX;
        EXPECT_FLOAT_EQ(p.pager->contentBounds().max().x, c.wantMax) << c.pivotX;
        EXPECT_FLOAT_EQ(p.pager->contentBounds().size().x, 200);
    }
}

TEST(RangeScrollRectGeometry, RubberBandAndOffsets) {
    // Dragging 100 past the edge of a view 200 wide moves the content by less than half of that,
    // and the sign follows the drag.
    EXPECT_NEAR(RangeScrollRect::RubberDelta(100, 200), 43.137f, 1e-3f);
    EXPECT_NEAR(RangeScrollRect::RubberDelta(-100, 200), -43.137f, 1e-3f);
    // Centre and size, so the view spans -100 to 100 and -50 to 50.
    const Bounds view({0, 0, 0}, {200, 100, 0});
    struct Case {
        Vector3 contentCenter, contentSize;
        int type;
        Vector2 delta, want;
    };
    const Case cases[] = {
        {{500, 0, 0}, {200, 100, 0}, 0, {0, 0}, {0, 0}},          // unrestricted: never
        {{0.0005f, 0, 0}, {200, 100, 0}, 2, {0, 0}, {0, 0}},      // within 0.001 of the edges
        {{50, 0, 0}, {200, 100, 0}, 2, {0, 0}, {-50, 0}},         // left edge inside the view
        {{0, 0, 0}, {200, 100, 0}, 1, {-30, 20}, {30, -20}},      // moved off on both axes
    };
    for (const Case& c : cases) {
        // The result is the shift that brings the content back over the view after delta is
        // applied. In the last case the content moves to -130..70 and -30..70: a gap of 30 opens
        // on the right and one of 20 at the bottom, so the answer is (30, -20).
        Vector2 got = RangeScrollRect::InternalCalculateOffset(view, Bounds(c.contentCenter, c.contentSize), true, true,
                                                               c.type, c.delta);
        EXPECT_EQ(got, c.want) << got.x << "," << got.y;
    }
}

TEST(RangeScrollRectGeometry, NormalisedPositionsReadAndWrite) {
    Pager p;
    p.pager->Init(1, 3);
    EXPECT_FLOAT_EQ(p.pager->horizontalNormalizedPosition(), 0);  // page 0: left edges together
    // The content is 400 wider than the view, so value v puts it at x = 200 - 400 * v: 1 gives
    // -200 and 0.5 gives 0.
    p.pager->SetNormalizedPosition(1, 0);
    EXPECT_FLOAT_EQ(p.x(), -200);
    p.pager->SetNormalizedPosition(0.5f, 0);
    EXPECT_FLOAT_EQ(p.x(), 0);
    p.pager->m_Velocity = {7, 7};
    // The formula asks for x -0.008, which is too small a move to make. The velocity is kept as
    // well, so such a write does not stop a running motion.
    p.pager->SetNormalizedPosition(0.50002f, 0);  // within 0.01 of the place: nothing
    EXPECT_FLOAT_EQ(p.x(), 0);
    EXPECT_EQ(p.pager->m_Velocity, Vector2(7, 7));
    // Content no wider than the view: 1 when the view's left edge lies right of the content's.
    auto rect = p.content->GetComponent<UIRect>();
    rect->SetSizeDelta({100, 100});
    rect->SetPivot({0, 0.5f});
    // The view's left edge is at -100. Content starting at -150 lies to the left of it and reads
    // 1; content starting at -50 reads 0. There is no travel to divide by, so nothing between the
    // two is possible.
    rect->SetAnchoredPosition({-150, 0});
    EXPECT_FLOAT_EQ(p.pager->horizontalNormalizedPosition(), 1);
    rect->SetAnchoredPosition({-50, 0});
    EXPECT_FLOAT_EQ(p.pager->horizontalNormalizedPosition(), 0);
}

TEST(RangeScrollRectGeometry, AxisSwitchesViewportAndLayoutStages) {
    Pager p;
    p.pager->m_Vertical = false;
    // With the vertical axis off, the asked y of 40 is replaced by the content's present y, 0.
    p.pager->SetContentAnchoredPosition({30, 40});
    EXPECT_EQ(p.content->GetComponent<UIRect>()->anchoredPosition(), Vector2(30, 0));

    // A viewport written while inactive leaves the resolved view rectangle in use.
    auto other = SceneObject::Create("Other", p.view->transformPtr());
    other->AddComponent<UIRect>()->SetSizeDelta({10, 10});
    EXPECT_EQ(p.pager->viewRect(), p.view->GetComponent<UIRect>());
    p.pager->SetEnabled(false);
    p.pager->SetViewport(other->GetComponent<UIRect>());
    EXPECT_EQ(p.pager->viewRect(), p.view->GetComponent<UIRect>());
    p.pager->SetEnabled(true);
    // Written again now that the pager is active, and this time it replaces the rectangle in use.
    p.pager->SetViewport(other->GetComponent<UIRect>());
    EXPECT_EQ(p.pager->viewRect(), other->GetComponent<UIRect>());

    p.pager->m_HasRebuiltLayout = false;
    // The flag answers to the post-layout stage alone; the neighbouring stages before and after it
    // must leave it false.
    for (int stage : {0, 1, 3, 4}) p.pager->OnLayoutRebuilt(static_cast<CanvasUpdate>(stage));
    EXPECT_FALSE(p.pager->m_HasRebuiltLayout);
    p.pager->OnLayoutRebuilt(CanvasUpdate::PostLayout);
    EXPECT_TRUE(p.pager->m_HasRebuiltLayout);
}

TEST(RangeScrollRectGeometry, ServedByTheCanvasUpdateRegistry) {
    Pager p;
    auto own = p.view->GetComponent<UIRect>();
    EXPECT_TRUE(CanvasUpdateRegistry::IsQueuedForLayoutRebuild(*p.pager)) << "queued when enabled";
    p.Frame();
    EXPECT_TRUE(p.pager->m_HasRebuiltLayout) << "the frame's pass reached the post-layout stage";
    // Disabling has to undo the registration: the flag falls, the pager leaves the queue, and its
    // own rectangle is marked so the layout is worked out once more without it.
    p.pager->SetEnabled(false);
    EXPECT_FALSE(p.pager->m_HasRebuiltLayout);
    EXPECT_FALSE(CanvasUpdateRegistry::IsQueuedForLayoutRebuild(*p.pager));
    EXPECT_TRUE(UILayoutRebuilder::IsMarkedForRebuild(*own));
    p.pager->SetEnabled(true);
    p.pager->EnsureLayoutHasRebuilt();
    EXPECT_TRUE(p.pager->m_HasRebuiltLayout) << "forced at once";
    // Uses up the mark left by disabling, so the one seen after the resize must come from the
    // resize.
    p.Frame();
    EXPECT_FALSE(UILayoutRebuilder::IsMarkedForRebuild(*own));
    own->SetSizeDelta({300, 100});
    EXPECT_TRUE(UILayoutRebuilder::IsMarkedForRebuild(*own)) << "a resize marks the layout";
}

TEST(RangeScrollRectMotion, FastDragFlipsOnePageFurtherAndSnaps) {
    Pager p;
    p.pager->Init(1, 3);
    // Drops the announcement of page 0 made by Init, so the list holds the drag's changes alone.
    p.changed.clear();
    p.Begin();
    EXPECT_EQ(p.began, 1);
    for (int frame = 1; frame <= 10; ++frame) {
        // The drag moves the content and the frame then compares it with the page places. From x
        // 200, three steps reach 110, which is 90 from page 0 and 110 from page 1; the fourth
        // reaches 80, which is nearer page 1.
        p.Drag(-30);
        p.Frame();
        if (frame == 3) {
            EXPECT_TRUE(p.changed.empty()) << "still nearer page 0 at x 110";
        } else if (frame == 4) {
            EXPECT_FLOAT_EQ(p.x(), 80);
            EXPECT_EQ(p.changed, std::vector<int>{1});
        }
    }
    EXPECT_FLOAT_EQ(p.x(), -100);
    p.pager->OnDragEnded(p.e);
    EXPECT_EQ(p.pager->dragIndex, 2) << "pages 1 and 2 tie at -100: 1, then the flick's step";
    EXPECT_EQ(p.changed, (std::vector<int>{1, 2}));
    EXPECT_EQ(p.ended, 1);
    // Six seconds at this step, ample for the pull to bring the content to rest.
    for (int i = 0; i < 300; ++i) p.Frame();
    EXPECT_NEAR(p.x(), -200, 1);
    EXPECT_EQ(p.changed, (std::vector<int>{1, 2})) << "no further page change";
}

TEST(RangeScrollRectMotion, DragEndChoosesThePage) {
    struct Case {
        int start;
        float perFrame;
        int frames;
        int wantIndex;
        float restAt;
    };
    const Case cases[] = {
        {1, -7, 20, 1, 0},      // slow: ends at x 60, page 1 is nearest
        {3, -30, 10, 2, -200},  // a flick toward -x on the last page stays there
        {2, 30, 10, 0, 200},    // a flick toward +x goes to the previous page
    };
    for (const Case& c : cases) {
        Pager p;
        p.pager->Init(c.start, 3);
        p.Begin();
        // The nearest page comes first, then a flick adds a step within the valid pages. The slow
        // drag ends at 200 - 140 = 60, 60 from page 1 and 140 from page 0. The other two push
        // against an end: clamping holds the content at -200 and at 200, and the index stays at 2
        // and 0.
        for (int i = 0; i < c.frames; ++i) p.Drag(c.perFrame), p.Frame();
        p.pager->OnDragEnded(p.e);
        EXPECT_EQ(p.pager->dragIndex, c.wantIndex) << c.start;
        for (int i = 0; i < 300; ++i) p.Frame();
        EXPECT_NEAR(p.x(), c.restAt, 1) << c.start;
    }
}

TEST(RangeScrollRectMotion, MoveToIndexCoastsToThePage) {
    Pager p;
    p.pager->Init(1, 3);
    p.changed.clear();
    p.pager->MoveToIndex(2);
    EXPECT_EQ(p.changed, std::vector<int>{2}) << "announced at once";
    std::vector<int> current;
    int frames = 0;
    // The limit makes a move that does not finish fail the test instead of hanging it.
    while (p.pager->MovingToIndex && frames < 500) {
        p.Frame();
        ++frames;
        if (frames == 2) {
            // Pins the coasting curve early on, which the resting place alone would not show.
            EXPECT_NEAR(p.x(), 123.1f, 0.05f);
        }
        // Notes the index when it differs from the last one seen, so the pages passed on the way
        // show up in order.
        if (current.empty() || current.back() != p.pager->currentRangeIndex) current.push_back(p.pager->currentRangeIndex);
    }
    EXPECT_LT(frames, 500);
    EXPECT_EQ(current, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(p.changed, std::vector<int>{2}) << "the page changes of a move are silent";
    EXPECT_EQ(p.willChange, (std::vector<int>{1, 2})) << "never page 0";
    EXPECT_NEAR(p.x(), -200, 1);

    // During a drag, or to the current page, nothing.
    p.pager->MoveToIndex(2);
    p.Begin();
    p.pager->MoveToIndex(0);
    EXPECT_FALSE(p.pager->MovingToIndex);
    p.pager->OnDragEnded(p.e);
    // Indices just below and above the valid 0 to 2, and one far outside, are ignored without an
    // exception.
    for (int index : {-1, 3, 99}) p.pager->MoveToIndex(index);
    EXPECT_FALSE(p.pager->MovingToIndex);
    EXPECT_EQ(p.changed, std::vector<int>{2});
}

TEST(RangeScrollRectMotion, WithoutInertiaAMoveEndsAndLaterChangesAreAnnounced) {
    Pager p;
    p.pager->Init(1, 3);
    // Has to follow Init, which switches inertia on.
    p.pager->m_Inertia = false;
    p.changed.clear();
    p.pager->MoveToIndex(2);
    EXPECT_EQ(p.changed, std::vector<int>{2});
    // Without inertia the move cannot progress, so one frame must end it. A move left running
    // would also keep page changes silent, and the drag below would go unannounced.
    p.Frame();
    EXPECT_FALSE(p.pager->MovingToIndex);
    EXPECT_EQ(p.pager->currentRangeIndex, 0) << "the page shown again";
    EXPECT_FLOAT_EQ(p.x(), 200) << "nothing carries the content";
    p.Begin();
    for (int i = 0; i < 20; ++i) p.Drag(-10), p.Frame();
    p.pager->OnDragEnded(p.e);
    EXPECT_EQ(p.changed, (std::vector<int>{2, 1})) << "the drag's page change is announced";
    for (int i = 0; i < 20; ++i) p.Frame();
    EXPECT_FLOAT_EQ(p.x(), 0) << "no pull without inertia";
}

TEST(RangeScrollRectMotion, ReplacedPageListsNeverReadPastTheirEnd) {
    Pager p;
    p.pager->Init(1, 3);
    p.pager->dragIndex = 2;
    p.pager->RangePosition = std::vector<float>{200};
    // 50 away from the one listed page, so a pull would leave a velocity behind.
    p.content->transformPtr()->SetLocalPosition({150, 0, 0});
    p.Frame();
    EXPECT_EQ(p.pager->m_Velocity, Vector2::zero()) << "no pull to a page outside the list";
    p.pager->RangePosition = std::vector<float>{200, 0, -200};
    p.pager->MoveToIndex(2);
    // The list shrinks while the move to index 2 is under way; the next frame must give up the
    // move and not read an entry that is gone.
    p.pager->RangePosition = std::vector<float>{200};
    p.Frame();
    EXPECT_FALSE(p.pager->MovingToIndex) << "the move ends";
}

TEST(RangeScrollRectMotion, ElasticReturnWheelAndReEnabledDrag) {
    {
        Pager p;
        p.pager->Init(1, 3);
        p.pager->m_MovementType = RangeScrollRect::kElastic;
        p.Begin();
        // At x 200 the left edges meet, so all of the 100 is overshoot. A result above 200 shows
        // that it is not clamped, one below 300 that it is held back.
        p.Drag(100);
        p.Frame();
        EXPECT_GT(p.x(), 200) << "past the edge by the rubber band";
        EXPECT_LT(p.x(), 300);
        p.pager->OnDragEnded(p.e);
        p.Frame();
        EXPECT_NEAR(p.x(), 200, 1) << "back within about one frame";
    }
    {
        Pager p;
        p.pager->Init(1, 3);
        p.pager->m_Vertical = false;
        p.e->scrollDelta = {0, 40};  // on a horizontal-only pager the wheel's (0, -40) moves x
        p.pager->OnScrolled(p.e);
        // 200 - 40: the wheel's y is negated and, with the vertical axis off, used for x.
        EXPECT_FLOAT_EQ(p.x(), 160);
        EXPECT_TRUE(p.pager->m_Scrolling);
        for (int i = 0; i < 300; ++i) p.Frame();
        EXPECT_NEAR(p.x(), 200, 1) << "pulled back to the last drag's page";
    }
    {
        Pager p;
        p.pager->Init(1, 3);
        p.Begin();
        // Disabling in the middle of a drag clears the dragging state, yet the end hook that
        // arrives later must still raise the end event once, so listeners see a matching pair.
        p.pager->SetEnabled(false);
        p.pager->SetEnabled(true);
        EXPECT_FALSE(p.pager->m_Dragging);
        p.pager->OnDragEnded(p.e);
        EXPECT_EQ(p.ended, 1) << "a lost drag still ends";
    }
}

TEST(RangeScrollRectMotion, BeforeInitAndWithoutContent) {
    Pager p;
    p.Begin();
    p.Drag(-50);
    EXPECT_FLOAT_EQ(p.x(), 0) << "clamped: the empty content spans the view";
    p.pager->m_MovementType = RangeScrollRect::kUnrestricted;
    // The pointer is now 100 from the press, and the content goes to -100, not -50: a drag is
    // measured from where it began, so the part lost to clamping is made up once the limit is
    // lifted.
    p.Drag(-50);
    EXPECT_FLOAT_EQ(p.x(), -100);
    p.pager->OnDragEnded(p.e);
    for (int i = 0; i < 5; ++i) p.Frame();
    EXPECT_FLOAT_EQ(p.x(), -100) << "nothing coasts or snaps before Init";
    EXPECT_TRUE(p.changed.empty());

    // Takes over the shared player, so p is not touched from here on.
    Pager none;
    none.pager->m_Content = nullptr;
    // No page has this index; it must come through the drag end unchanged. Without content the
    // drag hooks return early and raise neither event.
    none.pager->dragIndex = 4;
    EXPECT_FALSE(none.pager->IsActive());
    none.Begin();
    none.pager->OnDragEnded(none.e);
    none.pager->SetNormalizedPosition(0.5f, 0);
    none.Frame();
    EXPECT_EQ(none.pager->dragIndex, 4);
    EXPECT_EQ(none.began + none.ended, 0);
}

TEST(RangeScrollRectMotion, StandingGameTimeCountsAsAFlick) {
    for (float dx : {-30.0f, 0.0f}) {
        Pager p;
        p.pager->Init(2, 3);
        // No game time passes between press and release, so a speed cannot be had from the usual
        // division. After -30 the content is 30 from page 1 and 170 from page 2, so index 2 can
        // come only from the flick's step; with no travel there is no direction and page 1 stays.
        GameClock().SetTimeScale(0);
        p.Begin();
        p.Drag(dx);
        p.Frame();
        p.pager->OnDragEnded(p.e);
        EXPECT_EQ(p.pager->dragIndex, dx < 0 ? 2 : 1) << dx;
    }
}

}  // namespace
