// The least scroll view, the rect-resized hook and the smoothing step.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScrollView.h"

using namespace engine;

namespace {

// Counts before it throws, so a failing call still shows in the counter.
class ResizeCounter : public UIComponent {
public:
    int resized = 0;
    bool fail = false;
    void OnRectResized() override {
        ++resized;
        if (fail) throw std::runtime_error("hook failed");
    }
};

TEST(UIScrollView, ADragMovesTheContentAlongItsAxes) {
    Player::Get().Reset();
    auto view = SceneObject::Create("View");
    view->AddComponent<UIRect>()->SetSizeDelta({200, 200});
    auto content = SceneObject::Create("Content", view->transformPtr());
    auto contentRect = content->AddComponent<UIRect>();
    auto scroll = view->AddComponent<UIScrollView>();
    scroll->content = contentRect;
    auto e = std::make_shared<UIPointerEvent>();
    e->position = {10, 10};
    scroll->OnDragBegan(e);
    e->position = {40, -10};
    scroll->OnDragged(e);
    // The move is (40 - 10, -10 - 10). The same event object is changed between calls, so the view
    // has to keep the old position by value; holding the event would give a move of zero.
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(30, -20));
    scroll->vertical = false;
    e->position = {50, 90};
    scroll->OnDragged(e);
    // Switching an axis off freezes it where it is: y stays at -20 and is not put back to 0.
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(40, -20));
    scroll->OnDragEnded(e);
    e->position = {0, 0};
    scroll->OnDragged(e);
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(40, -20)) << "no drag after the end";
    scroll->OnDragBegan(e);
    // The drag is already under way from (0, 0), so an enabled view would move the content at the
    // next call.
    scroll->SetEnabled(false);
    e->position = {100, 100};
    scroll->OnDragged(e);
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(40, -20)) << "switched off: nothing";
    Player::Get().Reset();
}

TEST(UIRect, ResizedHookFollowsSizeChanges) {
    Player::Get().Reset();
    auto parent = SceneObject::Create("Parent");
    auto parentRect = parent->AddComponent<UIRect>();
    auto parentCounter = parent->AddComponent<ResizeCounter>();
    auto child = SceneObject::Create("Child", parent->transformPtr());
    auto childRect = child->AddComponent<UIRect>();
    auto stretched = child->AddComponent<ResizeCounter>();
    childRect->SetAnchorMin({0, 0});
    childRect->SetAnchorMax({1, 1});
    // Counting starts here, after the anchor changes, which can resize the child themselves.
    stretched->resized = 0;
    auto fixed = SceneObject::Create("Fixed", parent->transformPtr());
    fixed->AddComponent<UIRect>();
    auto fixedCounter = fixed->AddComponent<ResizeCounter>();
    auto off = parent->AddComponent<ResizeCounter>();
    off->SetEnabled(false);
    parentCounter->resized = 0;

    parentRect->SetSizeDelta({300, 100});
    EXPECT_EQ(parentCounter->resized, 1);
    EXPECT_EQ(stretched->resized, 1) << "a stretched child is resized with its parent";
    EXPECT_EQ(fixedCounter->resized, 0) << "a fixed child keeps its size";
    EXPECT_EQ(off->resized, 0) << "a disabled component hears nothing";
    // A new pivot moves the rect without resizing it, and the size delta set next is the one
    // already in place.
    parentRect->SetPivot({0, 0});
    parentRect->SetSizeDelta({300, 100});
    EXPECT_EQ(parentCounter->resized, 1) << "no size change, no hook";
    parentCounter->fail = true;
    // The parent's own hook throws here. The exception must not leave the setter, and the
    // stretched child must still be told.
    parentRect->SetSizeDelta({10, 10});
    EXPECT_EQ(stretched->resized, 2) << "a failing hook does not stop the others";
    Player::Get().Reset();
}

TEST(Mathf, SmoothDampStep) {
    struct Case {
        float current, target, velocity, time, dt;
    };
    // The cases are a plain approach, one that starts moving away from its target, and a smoothing
    // time below the 0.0001 floor.
    for (const Case& c : {Case{0, 10, 0, 0.3f, 0.02f}, Case{5, -5, 3, 0.1f, 0.016f}, Case{0, 1, 0, 0.00001f, 0.02f}}) {
        float v = c.velocity;
        const float got = Mathf::SmoothDamp(c.current, c.target, v, c.time, Mathf::Infinity, c.dt);
        // The step written out from its definition.
        const float t = std::max(0.0001f, c.time), w = 2 / t, x = w * c.dt;
        const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = c.current - c.target, temp = (c.velocity + w * change) * c.dt;
        float want = c.target + (change + temp) * e, wantV = (c.velocity - w * temp) * e;
        // Both comparisons agree when the step has passed the target, whichever way it was
        // heading; it then lands on the target with no speed left.
        if ((c.target > c.current) == (want > c.target)) want = c.target, wantV = 0;
        EXPECT_FLOAT_EQ(got, want);
        EXPECT_FLOAT_EQ(v, wantV);
    }
    float v = -100000;
    // By the formula above w = 2000 and x = 40, so the raw step would end near -1.12, beyond the
    // target.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, -1, v, 0.001f, Mathf::Infinity, 0.02f), -1) << "a passing step stops on the target";
    EXPECT_EQ(v, 0);
    float limited = 0;
    // Without the speed limit this step would reach about 26.
    EXPECT_LT(Mathf::SmoothDamp(0, 100, limited, 1, 1, 0.5f), 1.0f) << "the change is limited by the speed";
}

}  // namespace
