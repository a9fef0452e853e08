/*
 * Sends pointer input through whole frames at a small overlay canvas and checks which objects
 * receive which hooks, in what order. The handlers write "object.hook" entries to one shared log,
 * which the fixture clears with each new world. Input changes are stored first and acted on when
 * the player steps, so a test presses or moves, runs a frame and then reads the log or the state.
 * Graphics also need a frame after creation before a raycast can find them. Other tests call the
 * raycaster directly, or check buttons and toggles by their state.
 */
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIHitTestFilter.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

using namespace engine;

namespace {

// One log for the whole program run, reached by the handlers without a pointer to the fixture. It
// outlives a test, so SetUp has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Names the object that holds the handler, not the one under the pointer. A tap on Label is
// therefore logged as "A.pressed".
void Note(const SceneComponent& c, const char* hook) { Log().push_back(c.sceneObject()->GetName() + "." + hook); }

// Handles the press and hover hooks only.
class Clicker : public SceneComponent {
public:
    // Because this class leaves the drag and wheel hooks alone, those events pass from Item up to
    // List, while the press stays with Item.
    void OnPointerEntered(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "entered"); }
    void OnPointerLeft(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "left"); }
    void OnPointerPressed(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "pressed"); }
    void OnPointerReleased(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "released"); }
    void OnPointerClicked(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "clicked"); }
};

// Handles the drag hooks and the wheel only.
class Dragger : public SceneComponent {
public:
    // Comes with the press, before it is known whether a drag will follow: a press on Item logs
    // "Item.pressed" and then "List.armed", even if the pointer hardly moves.
    void OnDragArmed(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "armed"); }
    void OnDragBegan(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "began"); }
    void OnDragged(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "dragged"); }
    void OnDragEnded(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "ended"); }
    void OnScrolled(const std::shared_ptr<UIPointerEvent>&) override { Note(*this, "scrolled"); }
};

std::shared_ptr<SceneObject> Graphic(const char* name, Transform* parent, Vector2 at, Vector2 size = {100, 100}) {
    auto o = SceneObject::Create(name, parent);
    // Sets the world position, so the point is in canvas pixels for children too. Label and Item
    // are given the same coordinates as their parents and lie centred on them.
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<UIRect>()->SetSizeDelta(size);
    o->AddComponent<UIImage>();
    return o;
}

// An overlay canvas (world units are pixels) holding:
//   A at (100, 100) with a smaller label drawn over it, B at (300, 100): click handlers;
//   List at (100, 400), a drag handler, with its item Item, a click handler.
class PointerEvents : public ::testing::Test {
protected:
    // The table tests also call this directly for each row, so it has to work on a world already
    // in use: it empties the world and the log before building.
    void SetUp() override {
        Player::Get().Reset();
        Log().clear();
        canvas = qmtest::MakePointerCanvas();
        auto* root = canvas->transformPtr();
        // Objects are created in drawing order, parent before child: A, Label, B, List, Item, with
        // depths 0 to 4 after the frame below. A graphic added last to the root gets 5.
        Graphic("A", root, {100, 100})->AddComponent<Clicker>();
        Graphic("Label", SceneObject::Find("A")->transformPtr(), {100, 100}, {40, 20});
        Graphic("B", root, {300, 100})->AddComponent<Clicker>();
        auto list = Graphic("List", root, {100, 400}, {200, 200});
        list->AddComponent<Dragger>();
        Graphic("Item", list->transformPtr(), {100, 400})->AddComponent<Clicker>();
        Frame();  // the canvas draws: the graphics get their depths
    }
    void TearDown() override {
        // The platform setting is not part of the world and survives a reset. Tests that do not
        // set it expect touch behaviour, such as a leave after the release, so it must not stay on
        // the editor.
        App().platform = RuntimePlatform::Android;
        Player::Get().Reset();
    }
    static void Frame() { Player::Get().Step(0.02f); }

    std::shared_ptr<SceneObject> canvas;
};

struct Step {
    enum Kind { Press, Move, Release, Scroll, Wait } kind;
    // Read by Press and Move. The other kinds act where the pointer last was, or not at all.
    Vector2 at{};
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> touch;  // what the phone sends
    std::vector<std::string> mouse;  // what the editor sends
};

// Runs each row once as touch and once as mouse. A finger that lifts is gone, so a release over an
// object ends with "left"; a mouse stays where it is and keeps hovering. For the same reason,
// moves without a press reach objects for the mouse alone. In the drag row, 5 pixels start nothing
// and 20 do: in that one frame List begins, Item is released without a click and List gets its
// first "dragged". In the next row, 10 pixels still count as a click.
TEST_F(PointerEvents, HookOrderForTouchesAndTheMouse) {
    const std::vector<Case> cases = {
        {"tap on a label reaches its button",
         {{Step::Press, {100, 100}}, {Step::Release}},
         {"A.entered", "A.pressed", "A.released", "A.clicked", "A.left"},
         {"A.entered", "A.pressed", "A.released", "A.clicked"}},
        {"hold changes nothing",
         {{Step::Press, {120, 90}}, {Step::Wait}, {Step::Wait}, {Step::Wait}, {Step::Release}},
         {"A.entered", "A.pressed", "A.released", "A.clicked", "A.left"},
         {"A.entered", "A.pressed", "A.released", "A.clicked"}},
        {"drag off: the release still reaches the pressed object, no click",
         {{Step::Press, {100, 100}}, {Step::Move, {300, 100}}, {Step::Release}},
         {"A.entered", "A.pressed", "A.left", "B.entered", "A.released", "B.left"},
         {"A.entered", "A.pressed", "A.left", "B.entered", "A.released"}},
        {"released over nothing",
         {{Step::Press, {100, 100}}, {Step::Move, {700, 700}}, {Step::Release}},
         {"A.entered", "A.pressed", "A.left", "A.released"},
         {"A.entered", "A.pressed", "A.left", "A.released"}},
        {"a drag taken by the list releases the item and cancels its click",
         {{Step::Press, {100, 400}}, {Step::Move, {100, 405}}, {Step::Move, {100, 420}}, {Step::Move, {100, 430}},
          {Step::Release}},
         {"Item.entered", "Item.pressed", "List.armed", "List.began", "Item.released", "List.dragged", "List.dragged",
          "List.ended", "Item.left"},
         {"Item.entered", "Item.pressed", "List.armed", "List.began", "Item.released", "List.dragged", "List.dragged",
          "List.ended"}},
        {"ten pixels are not yet a drag",
         {{Step::Press, {100, 400}}, {Step::Move, {110, 400}}, {Step::Release}},
         {"Item.entered", "Item.pressed", "List.armed", "Item.released", "Item.clicked", "Item.left"},
         {"Item.entered", "Item.pressed", "List.armed", "Item.released", "Item.clicked"}},
        {"hover without a press: the mouse only",
         {{Step::Move, {100, 100}}, {Step::Move, {300, 100}}, {Step::Move, {700, 700}}},
         {},
         {"A.entered", "A.left", "B.entered", "B.left"}},
        {"from a button onto its own label is no leave",
         {{Step::Move, {140, 140}}, {Step::Move, {100, 100}}, {Step::Move, {700, 700}}},
         {},
         {"A.entered", "A.left"}},
        {"the wheel over an item reaches the list",
         {{Step::Move, {100, 400}}, {Step::Scroll}},
         {},
         {"Item.entered", "List.scrolled"}},
    };
    for (bool touch : {true, false}) {
        for (auto& c : cases) {
            // The test framework prepares the fixture once for a whole test, but each row needs
            // its own world, log and pointer state.
            SetUp();
            App().platform = touch ? RuntimePlatform::Android : RuntimePlatform::WindowsEditor;
            for (auto& s : c.steps) {
                auto& in = Input::Get();
                switch (s.kind) {
                    case Step::Press: in.Press(s.at, 0); break;
                    case Step::Move: in.Move(s.at, 0); break;
                    case Step::Release: in.Release(0); break;
                    // Carries no position: the wheel turns wherever the last move left the
                    // pointer.
                    case Step::Scroll: in.Scroll(1); break;
                    case Step::Wait: break;
                }
                // One frame for each step, so that two input changes never merge into one and the
                // hook order follows the steps.
                Frame();
            }
            // One more frame, so that a hook sent after the last step would also show in the log.
            Frame();
            EXPECT_EQ(Log(), touch ? c.touch : c.mouse) << c.name << (touch ? " (touch)" : " (mouse)");
        }
    }
}

TEST_F(PointerEvents, EachTouchHasItsOwnRecordWhileDown) {
    auto& in = Input::Get();
    // The ids are neither 0 nor in sequence with it, so records have to be found by id and not by
    // position.
    in.Press({100, 100}, 3);
    in.Press({300, 100}, 4);
    Frame();
    auto& module = EventSystem::current()->inputModule();
    // These pointers keep the records alive, so the checks below can still compare identity and
    // read the first record after more frames.
    auto a = module.Pointer(3), b = module.Pointer(4);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pressedObject, SceneObject::Find("A"));
    EXPECT_EQ(b->pressedObject, SceneObject::Find("B"));
    // The hit is the topmost graphic, while the pressed object is the nearest ancestor with a
    // handler. They differ here because Label has none.
    EXPECT_EQ(a->hitObject, SceneObject::Find("Label"));
    in.Move({110, 100}, 3);
    Frame();
    EXPECT_EQ(module.Pointer(3), a) << "the same record from press to release";
    // The finger went from x = 100 to x = 110. It is still on Label, so no leave or enter is
    // logged.
    EXPECT_EQ(a->delta, Vector2(10, 0));
    in.Release(3);
    Frame();
    EXPECT_FALSE(module.Pointer(3));
    EXPECT_TRUE(module.Pointer(4));
    // The first finger's press is handled completely before the second's. B has no release or
    // leave here, as finger 4 is still down.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.entered", "A.pressed", "B.entered", "B.pressed", "A.released",
                                               "A.clicked", "A.left"}));
}

TEST_F(PointerEvents, AnObjectWithoutHandlersStopsNothing) {
    // A disabled handler does not count: the hook goes on up to the next ancestor that has one.
    SceneObject::Find("A")->GetComponent<Clicker>()->SetEnabled(false);
    // B's handler is enabled, so this tap shows that pressing and releasing before a single frame
    // still gives the whole sequence. The missing entries for A are then due to its disabled
    // handler alone.
    Input::Get().Press({300, 100});
    Input::Get().Release();
    Frame();
    Frame();
    Input::Get().Press({100, 100});
    Input::Get().Release();
    Frame();
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"B.entered", "B.pressed", "B.released", "B.clicked", "B.left"}));
}

class Refuse : public SceneComponent, public UIHitTestFilter {
public:
    bool OnHitTest(Vector2, const std::shared_ptr<Camera>&) override { return false; }
};

std::string FirstHit(Vector2 at) { return qmtest::FirstHitName(at); }

// Each row changes one thing and probes the point where Label lies over A. A filter or canvas
// group on A also applies to its child Label, so those rows hit nothing, which is written as an
// empty string.
TEST_F(PointerEvents, TheGraphicRaycasterHitsTheDeepestQualifyingGraphic) {
    struct RaycastCase {
        const char* name;
        std::function<void()> change;
        std::string hit;
    };
    // Looks the object up on each call, because SetUp replaces the objects for every row and a
    // kept pointer would refer to the old world.
    auto A = [] { return SceneObject::Find("A"); };
    auto Label = [] { return SceneObject::Find("Label"); };
    const std::vector<RaycastCase> cases = {
        {"the label draws over its button", [] {}, "Label"},
        {"not a raycast target", [&] { Label()->GetComponent<UIImage>()->raycastTarget = false; }, "A"},
        {"a hit-test filter refuses", [&] { Label()->AddComponent<Refuse>(); }, "A"},
        {"a filter on the button refuses for its label too", [&] { A()->AddComponent<Refuse>(); }, ""},
        {"a canvas group that does not block raycasts", [&] { A()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, ""},
        {"a disabled canvas group counts for nothing",
         [&] { A()->AddComponent<CanvasGroup>()->blocksRaycasts = false, A()->GetComponent<CanvasGroup>()->SetEnabled(false); },
         "Label"},
        {"turned away from the viewer",
         [&] { Label()->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); }, "A"},
        {"a graphic added since the last draw has no depth yet",
         [this] { Graphic("Late", canvas->transformPtr(), {100, 100}); }, "Label"},
        {"disabled", [&] { Label()->GetComponent<UIImage>()->SetEnabled(false); }, "A"},
    };
    for (auto& c : cases) {
        SetUp();
        // No frame follows the change, so the raycast works with the depths of the last draw. That
        // is why the late graphic is not found in its row.
        c.change();
        EXPECT_EQ(FirstHit({100, 100}), c.hit) << c.name;
    }
    SetUp();
    Label()->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // Turned by 180 degrees about y, Label shows its back. That hid it in the table; with this
    // switch off it counts again.
    canvas->GetComponent<UIGraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(FirstHit({100, 100}), "Label") << "facing away, but not ignored";
    Graphic("Late", canvas->transformPtr(), {100, 100});
    Frame();
    EXPECT_EQ(FirstHit({100, 100}), "Late") << "drawn last, so deepest";
    // The five graphics of the fixture hold depths 0 to 4, so the sixth gets 5.
    EXPECT_EQ(SceneObject::Find("Late")->GetComponent<UIImage>()->depth(), 5);
}

TEST_F(PointerEvents, ButtonsAndTogglesThroughThePointer) {
    auto button = SceneObject::Find("A")->AddComponent<UIButton>();
    auto toggle = SceneObject::Find("B")->AddComponent<UIToggle>();
    int clicks = 0;
    button->onClick->AddListener([&] { ++clicks; });
    // Takes a press and a release point, with a frame after each input change. The move is left
    // out when the points are equal.
    auto tap = [](Vector2 at, Vector2 releaseAt) {
        Input::Get().Press(at);
        Frame();
        if (releaseAt != at) Input::Get().Move(releaseAt), Frame();
        Input::Get().Release();
        Frame();
    };
    // Done by hand and not with tap, because the state has to be read while the pointer is down
    // and again after it has left.
    Input::Get().Press({100, 100});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(button->isPointerInside());
    Input::Get().Move({700, 700});
    Frame();
    EXPECT_TRUE(button->IsPressed()) << "still down after leaving";
    EXPECT_FALSE(button->isPointerInside());
    Input::Get().Release();
    Frame();
    EXPECT_FALSE(button->IsPressed());
    // The button is tied to the press until the release, but a click also needs the release to
    // fall on it.
    EXPECT_EQ(clicks, 0) << "released off the button";
    tap({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 1);
    tap({300, 100}, {300, 100});
    // The first tap turns the toggle off, so it starts out on. The later checks count on this: a
    // blocked tap leaves it off, and the next one that gets through turns it on.
    EXPECT_FALSE(toggle->isOn());
    auto group = canvas->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above both controls, so it blocks button and toggle alike. The
    // count stays at 1.
    group->interactable = false;
    tap({100, 100}, {100, 100});
    tap({300, 100}, {300, 100});
    EXPECT_EQ(clicks, 1) << "the canvas group makes the button not interactable";
    EXPECT_FALSE(toggle->isOn());
    auto inner = SceneObject::Find("B")->AddComponent<CanvasGroup>();
    // Cuts B off from the canvas's group, so B's own group decides alone and lets the tap through.
    inner->ignoreParentGroups = true;
    tap({300, 100}, {300, 100});
    EXPECT_TRUE(toggle->isOn()) << "a group that ignores its parents";
    group->alpha = 0.5f, inner->alpha = 0.5f;
    SceneObject::Find("A")->GetComponent<UIImage>()->SetColor({1, 1, 1, 0.5f});
    // The canvas group's 0.5 times the colour's own 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(SceneObject::Find("A")->GetComponent<UIImage>()->inheritedAlpha(), 0.25f);
    // B's group ignores the canvas's, so its 0.5 counts once. Multiplying both groups would give
    // 0.25.
    EXPECT_FLOAT_EQ(SceneObject::Find("B")->GetComponent<UIImage>()->inheritedAlpha(), 0.5f);
}

}  // namespace
