/*
 * Checks the basic parts of the UI: listeners changed while an event is raised, the conditions for
 * a click, the clamped fill, and a label's canvas and preferred size.
 */
#include <gtest/gtest.h>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITextLabel.h"
#include "tests/support/FixedMetricFace.h"

using namespace engine;

TEST(ListenerEvent, OrderAndChangesDuringRaise) {
    ListenerEvent<int> ev;
    std::vector<std::string> calls;
    int second = 0;
    ev.AddListener([&](int v) {
        calls.push_back(std::string("a").append(std::to_string(v)));
        // Changes made during a raise take effect from the next one: b still runs in the first
        // round although it is removed here, and c, added in that round, is first called in the
        // second. The id is captured by reference because it is assigned only after this listener
        // is added.
        ev.RemoveListener(second);
        ev.AddListener([&](int w) { calls.push_back(std::string("c").append(std::to_string(w))); });
    });
    second = ev.AddListener([&](int v) { calls.push_back(std::string("b").append(std::to_string(v))); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls.front(), "a2");
    EXPECT_EQ(calls.back(), "c2");
}

TEST(UIButton, ClickOnlyWhenInteractable) {
    Player::Get().Reset();
    auto go = SceneObject::Create("Button");
    auto button = go->AddComponent<UIButton>();
    int clicks = 0;
    button->onClick->AddListener([&] { ++clicks; });
    button->Press();
    button->interactable = false;
    button->Press();
    button->interactable = true;
    // Interactable again, but on an inactive object, so only the first press counts.
    go->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST(UIImage, FillAmountClamped) {
    Player::Get().Reset();
    auto img = SceneObject::Create("Bar")->AddComponent<UIImage>();
    for (auto [in, out] : std::vector<std::pair<float, float>>{{-1, 0}, {0.5f, 0.5f}, {2, 1}}) {
        img->SetFillAmount(in);
        EXPECT_FLOAT_EQ(img->fillAmount(), out);
    }
}

TEST(UIGraphic, FindsNearestCanvasAbove) {
    Player::Get().Reset();
    auto root = SceneObject::Create("Canvas");
    auto canvas = root->AddComponent<Canvas>();
    auto child = SceneObject::Create("Label", root->transformPtr());
    auto label = child->AddComponent<UITextLabel>();
    EXPECT_EQ(label->canvas(), canvas);
    label->font = qmtest::MakeFixedFont();  // advance 5 at size 10, lines 10 apart
    label->SetText("ab\nabcd");
    label->fontSize = 10;
    // The size is set after the text and must still be used: the longer line has 4 glyphs of 5.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 20);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
}
