/*
 * Plays pointer input through a real canvas and compares the complete, ordered log of events from
 * a long-click button and toggle. Each table row gets a fresh scene, runs its script of presses,
 * waits and moves, then idles for a second so that late events also reach the log. Time advances
 * in fixed frames of 0.05 s, which makes the logged times exact. The rows cover how a long press
 * replaces the click, how mouse and touch differ on leaving, and what becomes of a check still
 * pending when a press ends.
 */
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <cstdio>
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
#include "ui/screen/LongClickButton.h"
#include "ui/screen/LongClickToggle.h"

using namespace engine;

namespace {

// A button at (100, 100) and a toggle at (300, 100) on an overlay canvas; every event they
// raise is logged with the game time since the last press.
struct LongClickScene {
    std::shared_ptr<LongClickButton> button;
    std::shared_ptr<LongClickToggle> toggle;
    std::vector<std::string> log;
    float pressedAt = 0;

    explicit LongClickScene(RuntimePlatform platform) {
        Player::Get().Reset();
        // The platform is set before the canvas and widgets exist, so they are built and run under
        // the one the case asks for.
        App().platform = platform;
        auto canvas = qmtest::MakePointerCanvas();
        auto place = [&](const char* name, float x) {
            auto o = SceneObject::Create(name, canvas->transformPtr());
            o->transform()->SetPosition({x, 100, 0});
            o->AddComponent<UIRect>();
            o->AddComponent<UIImage>();
            return o;
        };
        button = place("Button", 100)->AddComponent<LongClickButton>();
        toggle = place("Toggle", 300)->AddComponent<LongClickToggle>();
        // The listeners capture this, so the scene must stay at one address while its widgets
        // live; the test builds it in place for that reason.
        button->onClick->AddListener([this] { Note("click"); });
        button->OnLongClickDown()->AddListener([this] { Note("down"); });
        // The release event carries a float that is expected to be 0. Another value logs "up?",
        // which matches no expected row.
        button->OnLongClickUp()->AddListener([this](float v) { Note(v == 0 ? "up" : "up?"); });
        button->OnLongClickExit()->AddListener([this] { Note("exit"); });
        toggle->onValueChanged->AddListener([this](bool on) { Note(on ? "on" : "off"); });
        toggle->OnLongClickDown()->AddListener([this] { Note("tdown"); });
        toggle->OnLongClickUp()->AddListener([this] { Note("tup"); });
        // Gives the new components a frame to start before the first input arrives.
        Frame();
    }
    // The platform is global, so it is set to Android again for tests that run later in the
    // process.
    ~LongClickScene() {
        App().platform = RuntimePlatform::Android;
        Player::Get().Reset();
    }
    // Only the two down events get a time, because they are the ones a delay decides; the rest are
    // checked by order alone.
    void Note(const char* what) {
        char at[32];
        std::snprintf(at, sizeof at, "@%.2f", GameClock().Time() - pressedAt);
        log.push_back(std::string(what) + (std::string(what) == "down" || std::string(what) == "tdown" ? at : ""));
    }
    static void Frame() { Player::Get().Step(0.05f); }
    void Wait(float seconds) {
        // The small slack absorbs the rounding of repeated 0.05 sums, which could otherwise add a
        // frame: 0.3 s is six frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Frame();
    }
    void Press(float x) {
        Input::Get().Press({x, 100});
        Frame();
        pressedAt = GameClock().Time();
    }
    void Release() {
        Input::Get().Release();
        Frame();
    }
    void Tap(float x, float hold) {
        Press(x);
        Wait(hold);
        Release();
    }
};

struct Case {
    const char* name;
    RuntimePlatform platform;
    std::function<void(LongClickScene&)> run;
    std::vector<std::string> log;
};

// A mouse still hovers after its button is up, so these rows log no exit after a release. A touch
// ends with the finger, so its rows finish with one.
constexpr auto kMouse = RuntimePlatform::WindowsEditor;
constexpr auto kTouch = RuntimePlatform::Android;

TEST(LongClick, ButtonAndToggleEdgeCases) {
    const std::vector<Case> cases = {
        {"a short tap clicks", kMouse, [](LongClickScene& s) { s.Tap(100, 0.3f); }, {"click"}},
        {"a long press raises down once and up, swallows the click; the next tap clicks", kMouse,
         [](LongClickScene& s) {
             // The first tap passes the 0.6 s delay and loses its click. The second is shorter and
             // clicks, so the swallowing does not outlast its own press.
             s.Tap(100, 2);
             s.Tap(100, 0.2f);
         },
         {"down@0.60", "up", "click"}},
        {"a touch long press gives no click: the leave comes after it", kTouch, [](LongClickScene& s) { s.Tap(100, 1); },
         {"down@0.60", "up", "exit"}},
        {"a touch tap clicks, then leaves", kTouch, [](LongClickScene& s) { s.Tap(100, 0.1f); }, {"click", "exit"}},
        {"no down event: the click is still swallowed", kMouse,
         [](LongClickScene& s) {
             s.button->SetOnLongClickDown(nullptr);
             s.Tap(100, 1);
         },
         {"up"}},
        {"not interactable while held, then interactable: down at the next attempt", kMouse,
         [](LongClickScene& s) {
             // The attempt near 0.6 s finds the button not interactable. Re-enabling it at 0.8 s
             // raises nothing by itself; the following attempt, a further delay on, succeeds at
             // 1.25 s.
             s.button->interactable = false;
             s.Press(100);
             s.Wait(0.8f);
             s.button->interactable = true;
             s.Wait(1);
             s.Release();
         },
         {"down@1.25", "up"}},
        {"on and off an idle button: an exit at each leave", kMouse,
         [](LongClickScene&) {
             for (int i = 0; i < 2; ++i) {
                 // Nothing is pressed here, so leaving alone raises the exit. (700, 700) is clear
                 // of both widgets.
                 Input::Get().Move({100, 100}), LongClickScene::Frame();
                 Input::Get().Move({700, 700}), LongClickScene::Frame();
             }
         },
         {"exit", "exit"}},
        {"a delay of 2", kMouse,
         [](LongClickScene& s) {
             s.button->SetDelay(2);
             s.Tap(100, 3);
         },
         {"down@2.05", "up"}},
        {"a quick tap switches the toggle; its check finds nothing", kMouse,
         [](LongClickScene& s) {
             // The toggle starts on, so its first switch logs "off". The wait carries the scene
             // past the 0.6 s check scheduled by the press.
             s.Tap(300, 0.2f);
             s.Wait(1);
         },
         {"off"}},
        {"a toggle held past 0.6 s: down once, keeps its value, up at the release", kMouse,
         [](LongClickScene& s) { s.Tap(300, 2); }, {"tdown@0.60", "tup"}},
        {"a press on a toggle that is not interactable schedules nothing (its later click still switches)", kMouse,
         [](LongClickScene& s) {
             // Unlike the button, the toggle decides at the press whether to schedule a check, so
             // enabling it during the hold brings no tdown. With no long press recorded, the
             // release counts as a click.
             s.toggle->interactable = false;
             s.Press(300);
             s.toggle->interactable = true;
             s.Wait(1);
             s.Release();
         },
         {"off"}},
        {"a tap then a held press: the tap's check does not fire into the second press", kMouse,
         [](LongClickScene& s) {
             // The second press lands 0.2 s after the first, so the first check would come due 0.4
             // s into it. The expected 0.60 shows that the hold is counted from the second press.
             s.Tap(300, 0.1f);
             s.Tap(300, 1);
         },
         {"off", "tdown@0.60", "tup"}},
        {"a tap then a press released before 0.6 s: its click switches", kMouse,
         [](LongClickScene& s) {
             s.Tap(300, 0.1f);
             s.Tap(300, 0.3f);
         },
         {"off", "on"}},
    };
    for (auto& c : cases) {
        LongClickScene scene(c.platform);
        c.run(scene);
        // One second is longer than the default delay, so a check left over from the script would
        // show up in the log.
        scene.Wait(1);
        EXPECT_EQ(scene.log, c.log) << c.name;
    }
}

}  // namespace
