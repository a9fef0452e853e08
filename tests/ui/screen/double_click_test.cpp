/*
 * Replays taps on a double-click button at exact wall-clock times and compares the order of click
 * and double events with an expected log. Each case gets its own scene, so no half-finished pair
 * carries over. The scene's clock source returns a member that Tap sets, which lets a case choose
 * its press times freely, even backwards.
 */
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/DoubleClickButton.h"

using namespace engine;

namespace {

// The release hook runs before the click hook, so a double click is logged before the click
// of its second release.
// A double-click button at (100, 100) on an overlay canvas, under a wall clock the test sets.
struct DoubleClickScene {
    std::shared_ptr<DoubleClickButton> button;
    std::vector<std::string> log;
    int64_t wallMs = 1'700'000'000'000;

    explicit DoubleClickScene(RuntimePlatform platform) {
        Player::Get().Reset();
        App().platform = platform;
        GameClock().SetUtcSource([this] { return wallMs; });
        auto canvas = qmtest::MakePointerCanvas();
        auto o = SceneObject::Create("Button", canvas->transformPtr());
        o->transform()->SetPosition({100, 100, 0});
        o->AddComponent<UIRect>();
        o->AddComponent<UIImage>();
        button = o->AddComponent<DoubleClickButton>();
        button->onClick->AddListener([this] { log.push_back("click"); });
        button->OnDoubleClick()->AddListener([this] { log.push_back("double"); });
        Frame();
    }
    ~DoubleClickScene() {
        // The clock source reads wallMs of this object, so it is taken out before the object goes.
        GameClock().SetUtcSource(nullptr);
        App().platform = RuntimePlatform::Android;
        Player::Get().Reset();
    }
    static void Frame() { Player::Get().Step(0.02f); }
    // A tap whose press comes at `atMs` of the wall clock, held `holdMs`.
    void Tap(int64_t atMs, int64_t holdMs = 50, bool dragOff = false) {
        // Times are absolute, not steps from the last tap: the frame after the press runs at atMs,
        // the one after the release at atMs + holdMs.
        wallMs = atMs;
        Input::Get().Press({100, 100});
        Frame();
        // The frame between the move and the release lets the button see the pointer leave while
        // still pressed.
        if (dragOff) Input::Get().Move({700, 700}), Frame();
        wallMs = atMs + holdMs;
        Input::Get().Release();
        Frame();
    }
};

struct Case {
    const char* name;
    RuntimePlatform platform;
    std::function<void(DoubleClickScene&)> run;
    std::vector<std::string> log;
};

constexpr auto kMouse = RuntimePlatform::WindowsEditor;
constexpr auto kTouch = RuntimePlatform::Android;
constexpr int64_t T = 1'700'000'000'000;

TEST(DoubleClick, PairsOfPresses) {
    // A pair is timed from press to press: 399 ms apart gives a double, 400 ms does not. A first
    // press held 2 s with the next at T + 2300 gives none either, though only 300 ms follow its
    // release, and a gap of -100 ms is refused too. A press that comes too late does not open the
    // next pair itself: after T and T + 400, the press at T + 500 gives just a click.
    const std::vector<Case> cases = {
        {"two taps 300 ms apart", kMouse, [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 300); },
         {"click", "double", "click"}},
        {"399 ms apart", kMouse, [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 399); }, {"click", "double", "click"}},
        {"400 ms apart; the next press starts a new pair", kMouse,
         [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 400), s.Tap(T + 500); }, {"click", "click", "click"}},
        {"61 s apart", kMouse, [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 61'000); }, {"click", "click"}},
        {"three quick taps: one double, the third starts a pair", kMouse,
         [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 100), s.Tap(T + 200); }, {"click", "double", "click", "click"}},
        {"the mouse leaving between the taps cancels the pair", kMouse,
         [](DoubleClickScene& s) {
             s.Tap(T);
             // Without this frame the next Tap would put the pointer back on the button before the
             // exit was noticed. The tap at T + 100 then opens a new pair, which T + 200
             // completes.
             Input::Get().Move({700, 700}), DoubleClickScene::Frame();
             s.Tap(T + 100), s.Tap(T + 200);
         },
         {"click", "click", "double", "click"}},
        {"a first press held 2 s, the second 300 ms after its release", kMouse,
         [](DoubleClickScene& s) { s.Tap(T, 2000), s.Tap(T + 2300); }, {"click", "click"}},
        {"the clock set back between the presses", kMouse, [](DoubleClickScene& s) { s.Tap(T), s.Tap(T - 100); },
         {"click", "click"}},
        {"two touch taps 300 ms apart", kTouch, [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 300); },
         {"click", "double", "click"}},
        {"a touch dragged off before its release cancels the pair", kTouch,
         [](DoubleClickScene& s) { s.Tap(T), s.Tap(T + 100, 50, true), s.Tap(T + 200); }, {"click", "click"}},
    };
    for (auto& c : cases) {
        DoubleClickScene scene(c.platform);
        c.run(scene);
        EXPECT_EQ(scene.log, c.log) << c.name;
    }
}

}  // namespace
