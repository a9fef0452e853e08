// Entrance tweens, effect depth and the marker components.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/HybridUITween.h"
#include "ui/screen/UICustomStandaloneNode.h"
#include "ui/screen/UIEffectDepth.h"
#include "ui/screen/UILocalizationComponent.h"

using namespace engine;
using Type = HybridUITween::TweenType;

namespace {

// Holds a 100 by 50 rectangle on a 1080 by 1920 screen. The tween component is left to each test,
// so its type and timing can be set before the first frame runs.
class Entrance : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        TweenSettings::Init();
        GetScreen().SetResolution(1080, 1920, true);
        obj = SceneObject::Create("panel");
        rect = obj->AddComponent<UIRect>();
        rect->SetSizeDelta({100, 50});
    }
    void TearDown() override { Player::Get().Reset(); }
    // The type must be set before the next frame, because the component plays by itself on its
    // start.
    std::shared_ptr<HybridUITween> Add(Type type) {
        auto h = obj->AddComponent<HybridUITween>();
        h->tweenType = type;
        return h;
    }
    static void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole number of 50 ms frames, so a quotient just under
        // 19 for 0.95 s still runs 19 frames instead of 18.
        for (int i = 0, n = static_cast<int>(s / 0.05f + 0.5f); i < n; ++i) Player::Get().Step(0.05f);
    }
    std::shared_ptr<SceneObject> obj;
    std::shared_ptr<UIRect> rect;
};

// A slide starts off the screen by the rectangle's own size plus 200, counted from its anchor, and
// leaves the other axis at 10 or 20. With the anchor at 0.5 and the width raised to 1334,
// RIGHT_TO_LEFT starts at 667 + 100 + 200 = 967; with the anchor at 1 on a 1440-wide screen,
// LEFT_TO_RIGHT starts at -1440 - 300 = -1740.
TEST_F(Entrance, SlidesStartBeyondTheScreenEdges) {
    struct Case {
        int width, height;
        Vector2 anchorMin, anchorMax;
        Type type;
        Vector2 start;
    } cases[] = {
        // W floor 1334 on a 1080-wide screen.
        {1080, 1920, {0, 0}, {0, 0}, Type::LEFT_TO_RIGHT, {-0 - 100 - 200, 20}},
        {1080, 1920, {0.5f, 0}, {0.5f, 0}, Type::RIGHT_TO_LEFT, {0.5f * 1334 + 100 + 200, 20}},
        {1080, 1920, {0, 0}, {0, 0}, Type::BOTTOM_TO_TOP, {10, -0 - 50 - 200}},
        {1080, 1920, {0, 1}, {0, 1}, Type::BOTTOM_TO_TOP, {10, -1920 - 50 - 200}},
        {1080, 1920, {0, 1}, {0, 1}, Type::TOP_TO_BOTTOM, {10, 0 + 50 + 200}},
        // H floor 750 on a 700-high screen.
        {1440, 700, {0, 0}, {0, 0}, Type::TOP_TO_BOTTOM, {10, 750 + 50 + 200}},
        {1440, 700, {1, 0}, {1, 0}, Type::LEFT_TO_RIGHT, {-1440 - 100 - 200, 20}},
    };
    for (const Case& c : cases) {
        GetScreen().SetResolution(c.width, c.height, true);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        // Set again for each case and before Execute, which takes the current position as the
        // slide's end.
        rect->SetAnchoredPosition({10, 20});
        auto h = Add(c.type);
        auto tween = h->Execute();
        ASSERT_TRUE(tween);
        // No frame has run since Execute, so the call itself must place the rectangle at the
        // start.
        EXPECT_EQ(rect->anchoredPosition(), c.start) << static_cast<int>(c.type) << " on " << c.width << "x" << c.height;
        tween->Complete();
        EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20)) << "ends on the layout";
        // Removed at once, so that each round works with a single tween component on the panel.
        DestroyImmediate(h);
    }
}

TEST_F(Entrance, PlayingFollowsTheDelayedCall) {
    auto h = Add(Type::ALPHA);
    h->delay = 0.5f;
    h->duration = 0.3f;
    auto tween = h->Execute();
    ASSERT_TRUE(tween);
    EXPECT_TRUE(h->IsPlaying());
    auto group = obj->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group) << "a canvas group is added";
    EXPECT_EQ(group->alpha, 0);
    // The fade is over at 0.5 + 0.3 = 0.8 s, but playing lasts until 1.0 s: at 0.95 s alpha is 1
    // and IsPlaying still holds, and two more frames pass the end.
    Seconds(0.95f);
    EXPECT_TRUE(h->IsPlaying());
    EXPECT_EQ(group->alpha, 1);
    Seconds(0.1f);
    EXPECT_FALSE(h->IsPlaying()) << "delay + duration + 0.2 s after Execute";
    EXPECT_TRUE(obj->GetComponent<CanvasGroup>()) << "the added group stays";
}

TEST_F(Entrance, ExecuteAgainMidSlideEndsOnTheLayoutAndKeepsPlayingUntilTheNewCall) {
    rect->SetAnchoredPosition({10, 20});
    auto h = Add(Type::LEFT_TO_RIGHT);
    h->duration = 1;
    auto first = h->Execute();
    Seconds(0.5f);
    // Completing the first slide puts the rectangle back on (10, 20) before the second reads its
    // end; otherwise the halfway position would become the new layout.
    auto second = h->Execute();
    EXPECT_FALSE(first->IsActive()) << "the earlier slide was completed";
    // 1.6 s after the first call its own 1.2 s are long over, while the second call's run until
    // 1.7 s.
    Seconds(1.1f);
    EXPECT_TRUE(h->IsPlaying()) << "the first call's timer was replaced";
    Seconds(0.3f);
    EXPECT_FALSE(h->IsPlaying());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    EXPECT_FALSE(second->IsActive());
}

TEST_F(Entrance, ScaleSwitchesTheAnimatorOffUntilItEndsAndAnAlphaMidScaleLandsIt) {
    auto animator = obj->AddComponent<Animator>();
    auto h = Add(Type::SCALE);
    auto tween = h->Execute();
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(obj->transform()->localScale(), Vector3(0, 0, 0));
    Seconds(0.1f);
    // No frame runs between this Execute and the checks, so starting the fade must itself finish
    // the scale, which restores full size and switches the animator back on.
    h->tweenType = Type::ALPHA;
    h->Execute();
    EXPECT_EQ(obj->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(animator->enabled());
}

TEST_F(Entrance, NothingPlaysWithoutARectangleOrAType) {
    auto h = Add(Type::NONE);
    EXPECT_FALSE(h->Execute());
    // A value outside the handled types is refused like NONE: a null tween and no playing state.
    h->tweenType = static_cast<Type>(9);
    EXPECT_FALSE(h->Execute());
    EXPECT_FALSE(h->IsPlaying());
    // This object has no UIRect. The refusal has to come before the fade adds its canvas group, as
    // the last check shows.
    auto plain = SceneObject::Create("plain")->AddComponent<HybridUITween>();
    plain->tweenType = Type::ALPHA;
    EXPECT_FALSE(plain->Execute());
    EXPECT_FALSE(plain->gameObject()->GetComponent<CanvasGroup>());
}

TEST_F(Entrance, TheStartPlaysOnceAndReactivationPlaysNothing) {
    auto h = Add(Type::ALPHA);
    // Execute is not called here; the component's start plays the tween in this first frame.
    Player::Get().Step(0.05f);
    EXPECT_TRUE(h->IsPlaying());
    Seconds(1);
    EXPECT_FALSE(h->IsPlaying());
    obj->SetActive(false);
    obj->SetActive(true);
    // A frame is needed after reactivation, since a replay from a start hook would show only then.
    Player::Get().Step(0.05f);
    EXPECT_FALSE(h->IsPlaying());
}

TEST(EffectDepth, PushesToTheRenderersOfItsActiveSubtree) {
    Player::Get().Reset();
    auto root = SceneObject::Create("fx");
    auto own = root->AddComponent<Renderer>();
    auto child = SceneObject::Create("child", root->transformPtr())->AddComponent<Renderer>();
    auto hiddenObject = SceneObject::Create("hidden", root->transformPtr());
    auto hidden = hiddenObject->AddComponent<Renderer>();
    hiddenObject->SetActive(false);
    auto depth = root->AddComponent<UIEffectDepth>();
    // 7 differs from the order 0 the start would push, so an unwanted push would show.
    own->sortingOrder = child->sortingOrder = 7;
    Player::Get().Step(0.016f);
    EXPECT_EQ(own->sortingOrder, 7) << "the start skips order 0";
    EXPECT_EQ(own->sortingLayerName, "Default") << "and a null name";
    depth->SetSortingOrder(0);
    EXPECT_EQ(own->sortingOrder, 0) << "the setter applies 0";
    EXPECT_EQ(child->sortingOrder, 0);
    EXPECT_EQ(hidden->sortingOrder, 0) << "its own default";
    // 0 is both the pushed order and the hidden renderer's default, so it gets a 3 of its own to
    // show that later pushes pass it by.
    hidden->sortingOrder = 3;
    depth->SetSortingLayerName("Effects");
    EXPECT_EQ(child->sortingLayerName, "Effects");
    EXPECT_EQ(hidden->sortingLayerName, "Default");
    EXPECT_EQ(hidden->sortingOrder, 3);
    // Unlike the start, which skips a null name and leaves "Default" in place, the setter pushes
    // it; the component itself keeps the null, as its getter shows.
    depth->SetSortingLayerName(std::nullopt);
    EXPECT_EQ(own->sortingLayerName, "") << "a null name reaches the renderers as the empty text";
    EXPECT_FALSE(depth->GetSortingLayerName());
    Player::Get().Reset();
}

// The components are built directly, without a scene object or a frame, so the values come from
// construction alone.
TEST(Markers, TextFieldsStartEmpty) {
    EXPECT_EQ(UICustomStandaloneNode().className, "");
    EXPECT_EQ(UILocalizationComponent().key, "");
}

}  // namespace
