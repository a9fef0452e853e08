/*
 * Tests three text helpers on labels whose fixed glyph widths make each expected number computable
 * by hand: cutting overlong text with dots, sizing an underline to its text, and scrolling a text
 * inside a narrower window. Each test starts from a freshly reset player and canvas. The scrolling
 * test also drives time itself, stepping the player frame by frame and sampling the text's
 * position.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/tween/TweenSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "tests/support/FixedMetricFace.h"
#include "ui/scroll/RollText.h"
#include "ui/scroll/TextExtension.h"
#include "ui/scroll/UnderLine.h"

using namespace engine;

namespace {

// A label on the fixed face (size 20: 10 per character, lines 20 high) in a w x h box.
std::shared_ptr<UITextLabel> FixedLabel(const std::shared_ptr<SceneObject>& parent, const char* name, float w, float h, int size = 20) {
    auto o = SceneObject::Create(name, parent ? parent->transformPtr() : nullptr);
    o->AddComponent<UIRect>()->SetSizeDelta({w, h});
    auto label = o->AddComponent<UITextLabel>();
    // Static, so that labels of all tests here share one font, which outlives the player resets
    // between them.
    static auto font = qmtest::MakeFixedFont();
    label->font = font;
    label->fontSize = size;
    return label;
}

std::shared_ptr<SceneObject> FreshCanvas() {
    // Resetting comes first, because objects of an earlier test would otherwise still be in the
    // scene.
    Player::Get().Reset();
    auto root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    return root;
}

}  // namespace

TEST(TextExtension, CutsWhatTheBoxCannotShowWithDots) {
    auto root = FreshCanvas();
    // The dots take the place of three shown characters: 12 shown leaves 12 - 3 = 9 letters. In
    // the last case 11 glyphs fit, which is 12 UTF-16 units as the emoji takes two; a cut at 9
    // would fall inside the pair, so it moves back to 8.
    struct Case {
        float width;
        std::u16string value, shown;
    } cases[] = {
        {120, u"abcdefghijklmnopqrst", u"abcdefghi..."},  // 12 of 20 shown
        {120, u"abc", u"abc"},
        {20, u"abcdef", u".."},                             // two shown: no room for characters
        {110, u"abcdefgh\U0001F600zzzzzz", u"abcdefgh..."},  // 12 shown: the cut would split the pair
    };
    for (const auto& c : cases) {
        auto label = FixedLabel(root, "L", c.width, 20);
        // Old text shows that the call replaces what the label held, also when the new value fits
        // uncut.
        label->SetText(std::u16string(u"old"));
        TextExtension::SetTextWithEllipsis(label, text::FromUtf16(c.value));
        EXPECT_EQ(label->text16(), c.shown) << c.width;
    }
    EXPECT_THROW(TextExtension::SetTextWithEllipsis(nullptr, "x"), NullReferenceException);
}

TEST(UnderLine, RowsOfUnderscoresOrAStretchedImage) {
    auto root = FreshCanvas();
    struct Case {
        int underscoreSize;  // its advance is half
        size_t count;
    } cases[] = {{20, 10}, {80, 2}, {120, 2}, {160, 1}, {0, 1}};  // 100 / 10, 2.5 to even, 1.67, 1.25, no width
    // The count is the text's width divided by one underscore's advance, rounded. Size 80 advances
    // 40, and 100 / 40 = 2.5 becomes 2, where rounding halves up would give 3. Size 0 has no
    // advance to divide by and yields a single underscore.
    for (const auto& c : cases) {
        auto text = FixedLabel(root, "Text", 400, 40);
        text->SetText("0123456789");  // 100 wide
        auto line = FixedLabel(root, "Line", 400, 40, c.underscoreSize);
        auto u = text->sceneObject()->AddComponent<UnderLine>();  // staticText: at once
        u->UderLine = SharedFrom(line->sceneObject());
        u->SetUnderLine();
        EXPECT_EQ(line->text16(), std::u16string(c.count, u'_')) << c.underscoreSize;
    }
    LogCapture log;
    auto text = FixedLabel(root, "Text", 400, 40);
    text->SetText("0123456789");
    auto image = SceneObject::Create("Image", root->transformPtr());
    image->AddComponent<UIRect>()->SetSizeDelta({5, 3});
    auto u = text->sceneObject()->AddComponent<UnderLine>();
    u->type = UnderLine::Types::image_line;
    u->Line_Image = image;
    u->SetUnderLine();
    // The image becomes one unit wider than the 100-wide text and keeps its own height of 3.
    EXPECT_EQ(image->GetComponent<UIRect>()->sizeDelta(), (Vector2{101, 3}));
    EXPECT_TRUE(log.Contains("1"));
    u->Line_Image = nullptr;
    EXPECT_THROW(u->SetUnderLine(), NullReferenceException);
}

TEST(RollText, ScrollsATextWiderThanItsWindowForEver) {
    auto root = FreshCanvas();
    // Linear easing makes the positions sampled in mid-scroll proportional to time; another
    // default would bend them.
    TweenSettings::Get().defaultEaseType = Ease::Linear;
    auto window = SceneObject::Create("Mask", root->transformPtr());
    auto mask = window->AddComponent<UIRect>();
    mask->SetSizeDelta({300, 40});
    auto label = FixedLabel(window, "Text", 10, 40);
    auto textRect = label->GetComponent<UIRect>();
    label->SetText(std::string(50, 'x'));  // 500 wide
    auto roll = window->AddComponent<RollText>();
    roll->StopPlayTween();  // idle: nothing, not even x
    roll->mask = mask;
    roll->textTSF = textRect;
    roll->InitData();
    // InitData gives the text the window's size; PlayTween widens it to 500 later, once scrolling
    // is needed.
    EXPECT_EQ(textRect->sizeDelta(), (Vector2{300, 40}));
    textRect->SetAnchoredPosition({7, 3});
    roll->StopPlayTween();
    // Nothing is playing yet, so stopping must leave x alone. After PlayTween it puts x back to 0,
    // as checked further down.
    EXPECT_EQ(textRect->anchoredPosition().x, 7);

    roll->PlayTween();
    EXPECT_EQ(textRect->anchoredPosition(), (Vector2{0, 3}));
    EXPECT_EQ(textRect->sizeDelta().x, 500);
    std::vector<float> xs;
    for (int frame = 1; frame <= 65; ++frame) {
        Player::Get().Step(0.1f);
        // Frame 60 is left out because it falls on the loop's restart, where summed 0.1 steps may
        // land on either side; frame 61 is clearly past it.
        if ((frame % 10 == 0 && frame < 60) || frame == 25 || frame == 35 || frame == 61) xs.push_back(textRect->anchoredPosition().x);
    }
    // 1 s, 2 s (waiting), 2.5 s, 3 s, 3.5 s, 4 s (the end), 5 s, 6.1 s (back at the start)
    const std::vector<float> expected{0, 0, -50, -100, -150, -200, -200, 0};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 0.01) << i;
    roll->StopPlayTween();
    EXPECT_EQ(textRect->anchoredPosition().x, 0);

    label->SetText(std::string(25, 'x'));  // 250: fits
    roll->PlayTween();
    EXPECT_EQ(textRect->sizeDelta().x, 300);
    // Three seconds is past the initial 2 s rest, so a text that did scroll would have moved by
    // now.
    Player::Get().Step(3);
    EXPECT_EQ(textRect->anchoredPosition().x, 0);
    // The default ease is shared by all tweens, so the settings are initialised again before other
    // tests run.
    TweenSettings::Init();
}
