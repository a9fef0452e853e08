// Nested-scroll arbitration over frames, driven by real pointer input through the UI event
// system: a vertical list (inner scroll view + arbitration) inside a horizontal outer view.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScrollView.h"
#include "ui/scroll/UICustomScrollList.h"
#include "ui/scroll/UIScrollRectSetting.h"

using namespace engine;

namespace {

// An outer scroll view that notes the drag hooks it receives.
class SpyScrollView : public UIScrollView {
public:
    std::vector<std::string> heard;
    void OnDragBegan(const std::shared_ptr<UIPointerEvent>& e) override { heard.push_back("began"), UIScrollView::OnDragBegan(e); }
    void OnDragged(const std::shared_ptr<UIPointerEvent>& e) override { heard.push_back("dragged"), UIScrollView::OnDragged(e); }
    void OnDragEnded(const std::shared_ptr<UIPointerEvent>& e) override { heard.push_back("ended"), UIScrollView::OnDragEnded(e); }
};

std::shared_ptr<SceneObject> Box(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    auto o = SceneObject::Create(name, parent);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<UIRect>()->SetSizeDelta(size);
    return o;
}

class NestedScroll : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        App().platform = RuntimePlatform::Android;
        auto canvas = qmtest::MakePointerCanvas();
        auto outerObject = Box("Outer", canvas->transformPtr(), {200, 400}, {400, 400});
        auto outerContent = Box("OuterContent", outerObject->transformPtr(), {200, 400}, {800, 400});
        outer = outerObject->AddComponent<SpyScrollView>();
        outer->content = outerContent->GetComponent<UIRect>();
        outer->vertical = false;
        auto list = Box("List", outerContent->transformPtr(), {200, 400}, {200, 300});
        list->AddComponent<UIImage>();
        auto listContent = Box("ListContent", list->transformPtr(), {200, 400}, {200, 900});
        inner = list->AddComponent<UIScrollView>();
        inner->content = listContent->GetComponent<UIRect>();
        inner->horizontal = false;
        setting = list->AddComponent<UICustomScrollList>();
        setting->ParentSR = outer;
        setting->shouldSendEvent = true;
        Frame();
    }
    void TearDown() override { Player::Get().Reset(); }
    static void Frame() { Player::Get().Step(0.02f); }
    // Presses at (200, 400), moves by each step a frame apart, then releases.
    void Drag(std::vector<Vector2> steps) {
        Vector2 at(200, 400);
        Input::Get().Press(at);
        Frame();
        for (Vector2 s : steps) {
            at += s;
            Input::Get().Move(at);
            Frame();
        }
        Input::Get().Release();
        Frame();
    }
    float OuterX() const { return outer->content->anchoredPosition().x; }
    float InnerY() const { return inner->content->anchoredPosition().y; }

    std::shared_ptr<SpyScrollView> outer;
    std::shared_ptr<UIScrollView> inner;
    std::shared_ptr<UIScrollRectSetting> setting;
};

using Heard = std::vector<std::string>;

TEST_F(NestedScroll, VerticalDragsStayInsideHorizontalOnesGoOut) {
    EXPECT_EQ(setting->currentSR, inner) << "found at start";
    // Fresh: begin and the moves up to the judgement go out; then the list keeps the drag.
    Drag({{0, 15}, {0, 15}, {0, 15}, {0, 15}});
    EXPECT_EQ(outer->heard, (Heard{"began", "dragged", "dragged"}));
    EXPECT_FALSE(setting->inRun);
    EXPECT_TRUE(inner->enabled());
    EXPECT_FLOAT_EQ(InnerY(), 60 - 15) << "the list moved with the pointer past the threshold";

    // Then a horizontal drag: its begin stays in, its moves go out after the judgement, and
    // its end goes out.
    outer->heard.clear();
    const float before = OuterX();
    Drag({{15, 0}, {15, 0}, {15, 0}, {15, 0}});
    EXPECT_EQ(outer->heard, (Heard{"dragged", "dragged", "ended"}));
    EXPECT_TRUE(setting->inRun);
    EXPECT_FALSE(inner->enabled()) << "switched off, and it stays off between drags";
    Frame();
    EXPECT_FALSE(inner->enabled());
    EXPECT_NE(OuterX(), before);
}

TEST_F(NestedScroll, JudgementOfTheTravel) {
    struct Case {
        Vector2 first, second;
        bool horizontal;
    };
    const Case cases[] = {
        {{15, 0}, {10, 10}, false},   // equal travel on both axes
        {{15, 0}, {0, 0}, false},     // no travel after the first move
        {{0, 15}, {12, -5}, true},
        {{0, 15}, {3, -4}, false},
    };
    for (const Case& c : cases) {
        setting->inRun = true;
        Drag({c.first, c.second});
        EXPECT_EQ(setting->inRun, c.horizontal) << c.second.x << "," << c.second.y;
        EXPECT_EQ(inner->enabled(), !c.horizontal);
    }
}

TEST_F(NestedScroll, SwitchedOffItHearsNothingAndChangesNothing) {
    setting->shouldSendEvent = false;
    inner->SetEnabled(false);
    Drag({{0, 15}, {0, 15}, {0, 15}});
    EXPECT_TRUE(outer->heard.empty());
    EXPECT_FALSE(inner->enabled());
    EXPECT_FALSE(setting->checkEnd);
    // Without an outer view nothing is forwarded, but the judgement still switches.
    setting->shouldSendEvent = true;
    setting->ParentSR = nullptr;
    Drag({{0, 15}, {0, 15}, {0, 15}});
    EXPECT_TRUE(inner->enabled());
    EXPECT_TRUE(outer->heard.empty());
}

}  // namespace
