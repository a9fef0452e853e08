// Quadrangle click areas and the UI hit testers.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycastSteps.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/ImageContent.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UIImageCollider.h"
#include "ui/screen/UnregularButtonWithCollider.h"

using namespace engine;

namespace {

// Components start and pointer input is handled inside a step, so the tests call this after
// building objects and after each press or release.
void Frame() { Player::Get().Step(0.02f); }

// Lets a test call a click hook or a hit tester directly with a chosen screen point, without going
// through Input. Just the position is filled in.
std::shared_ptr<UIPointerEvent> EventAt(Vector2 p) {
    auto e = std::make_shared<UIPointerEvent>();
    e->position = p;
    return e;
}

// A diamond with its corners on the axes, 40 from the pivot.
const std::vector<Vector2> kDiamond = {{0, 40}, {40, 0}, {0, -40}, {-40, 0}};

class Quadrangle : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        canvas = qmtest::MakePointerCanvas();
    }
    void TearDown() override { Player::Get().Reset(); }

    // A 100 x 100 button centred at `centre` on the overlay canvas (local = screen - centre).
    std::shared_ptr<UnregularButtonWithCollider> Button(const std::string& name, Vector2 centre, const std::vector<Vector2>* points,
                                                        Transform* parent = nullptr) {
        auto o = SceneObject::Create(name, parent ? parent : canvas->transformPtr());
        o->transform()->SetPosition({centre.x, centre.y, 0});
        o->AddComponent<UIRect>();
        o->AddComponent<UIImage>();
        o->AddComponent<UIButton>();
        // Null points leave the object without a collider, which the missing-collider case needs.
        // The points are in the button's local units.
        if (points) o->AddComponent<PolygonCollider2D>()->points = *points;
        auto b = o->AddComponent<UnregularButtonWithCollider>();
        // The name is captured by value because the listener outlives this call and its parameter.
        // The order of entries in clicks is the order in which the buttons fired.
        b->OnClick()->AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    std::shared_ptr<SceneObject> canvas;
    std::vector<std::string> clicks;
};

TEST_F(Quadrangle, ClicksInsideTheCollidersCorners) {
    // Swapping entries 1 and 3 gives up, left, down, right: the same diamond wound the other way.
    // The answers must not depend on the winding.
    const auto reversed = [] {
        auto r = kDiamond;
        std::swap(r[1], r[3]);
        return r;
    }();
    auto button = Button("b", {200, 200}, &kDiamond);
    Frame();
    // The diamond holds the points with |x| + |y| up to 40. (10, 10) sums to 20 and is inside,
    // (20, 20) sums to 40 and lies on an edge, and (30, 30) sums to 60 and is outside although the
    // 100 x 100 rectangle contains it.
    struct Case {
        const char* name;
        Vector2 local;
        bool inside;
    } cases[] = {
        {"inside", {10, 10}, true},
        {"in the rectangle, outside the diamond", {30, 30}, false},
        {"on an edge", {20, 20}, true},
        {"on a corner", {-40, 0}, true},
        {"local x exactly 0", {0, 10}, true},
        {"local y exactly 0", {10, 0}, true},
        {"the pivot", {0, 0}, true},
        {"beside a corner", {0, 40.01f}, false},
    };
    for (auto* points : {&kDiamond, &reversed}) {
        // polygonCollider is filled at the button's start, so the frame above has to come first.
        // New points take effect without another frame.
        button->polygonCollider->points = *points;
        for (const Case& c : cases) {
            clicks.clear();
            auto e = EventAt(Vector2(200, 200) + c.local);
            EXPECT_EQ(button->IsInQuadrangle(e), c.inside) << c.name;
            // The hook must agree with the containment test: one click when it says inside, none
            // when it says outside.
            button->OnPointerClicked(e);
            EXPECT_EQ(clicks.size(), c.inside ? 1u : 0u) << c.name << (points == &reversed ? ", reversed" : "");
        }
    }
    // With the click event removed a click inside is harmless, but a null pointer event still
    // raises.
    button->SetOnClick(nullptr);
    button->OnPointerClicked(EventAt({210, 210}));  // raises nothing, fails nothing
    EXPECT_THROW(button->OnPointerClicked(nullptr), NullReferenceException);
}

// Containment and clicking part ways here. Five points still answer the containment test but do
// not click. Three points, or no collider at the start, fail both. The clicks list stays empty
// through the whole test.
TEST_F(Quadrangle, WrongPointCountsMissingCollidersAndFailedConversions) {
    auto five = kDiamond;
    five.push_back({0, 0});
    const std::vector<Vector2> three(kDiamond.begin(), kDiamond.begin() + 3);
    auto fivePoints = Button("five", {200, 200}, &five);
    auto threePoints = Button("three", {400, 200}, &three);
    auto none = Button("none", {600, 200}, nullptr);
    auto early = Button("early", {800, 200}, &kDiamond);
    // Called before any frame, so the button has not started and has not picked up its collider,
    // although the object already carries one.
    early->OnPointerClicked(EventAt({810, 210}));
    EXPECT_FALSE(early->IsInQuadrangle(EventAt({810, 210}))) << "before its start it has no collider";
    Frame();
    EXPECT_TRUE(fivePoints->IsInQuadrangle(EventAt({210, 210}))) << "the first four points answer";
    fivePoints->OnPointerClicked(EventAt({210, 210}));
    EXPECT_FALSE(threePoints->IsInQuadrangle(EventAt({410, 210})));
    threePoints->OnPointerClicked(EventAt({410, 210}));
    EXPECT_FALSE(none->IsInQuadrangle(EventAt({610, 210})));
    none->OnPointerClicked(EventAt({610, 210}));
    EXPECT_TRUE(clicks.empty());
    // The points and the position are good for a click, so the missing click comes from the
    // collider lookup having been done at the start.
    none->sceneObject()->AddComponent<PolygonCollider2D>()->points = kDiamond;
    none->OnPointerClicked(EventAt({610, 210}));
    EXPECT_TRUE(clicks.empty()) << "a collider added after the start is not seen";

    // Turned edge-on to the overlay's pointer rays: no screen point reaches the rectangle's
    // plane, and a failed conversion is not the pivot.
    early->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // (800, 200) is exactly the button's pivot. If a failed conversion left the local point at (0,
    // 0), it would pass as inside the diamond.
    EXPECT_FALSE(early->IsInQuadrangle(EventAt({800, 200})));
    early->OnPointerClicked(EventAt({800, 200}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Quadrangle, ATapOnTheButtonReachesItsHook) {
    Button("b", {200, 200}, &kDiamond);
    Frame();
    // In local units the taps are (30, 30), inside the rectangle but outside the diamond, and (10,
    // 0), inside both. Press and release need a frame each for the input path to turn them into a
    // click.
    for (Vector2 at : {Vector2(230, 230), Vector2(210, 200)}) {
        Input::Get().Press(at);
        Frame();
        Input::Get().Release();
        Frame();
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"})) << "the corner of the rectangle misses, the pivot line clicks";
}

TEST_F(Quadrangle, ImageContentHandsTheClickToTheFirstContainingButton) {
    // parent: first (diamond), plain (no quadrangle), second (the same diamond, overlapping),
    // cover (ImageContent): all centred on (200, 200).
    auto parent = SceneObject::Create("parent", canvas->transformPtr());
    auto first = Button("first", {200, 200}, &kDiamond, parent->transformPtr());
    auto plain = SceneObject::Create("plain", parent->transformPtr());
    plain->AddComponent<UIButton>();
    auto second = Button("second", {200, 200}, &kDiamond, parent->transformPtr());
    auto cover = SceneObject::Create("cover", parent->transformPtr());
    cover->AddComponent<UIRect>();
    cover->AddComponent<UIImage>();
    cover->transform()->SetPosition({200, 200, 0});
    auto content = cover->AddComponent<ImageContent>();
    // The list is built at the start in sibling order, so the move has to happen before the frame.
    // It puts a button without a quadrangle ahead of the others, and the search must pass over it.
    // The cover has no UIButton, hence three entries.
    plain->transform()->SetAsFirstSibling();
    Frame();
    ASSERT_TRUE(content->buttonList);
    ASSERT_EQ(content->buttonList->size(), 3u);
    EXPECT_EQ((*content->buttonList)[0]->gameObject(), plain);

    // Local (10, 10) lies in both diamonds, and just the earlier sibling may click.
    content->OnPointerClicked(EventAt({210, 210}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
    clicks.clear();
    // Local (35, 35) sums to 70, outside the diamonds but still on the cover's rectangle.
    content->OnPointerClicked(EventAt({235, 235}));
    EXPECT_TRUE(clicks.empty()) << "no quadrangle contains it";

    // Five points make the first button contain the point yet refuse the click, as in the point
    // count test. The second button would accept it, so an empty list shows that the search does
    // not go on after a refusal.
    auto five = kDiamond;
    five.push_back({0, 0});
    first->polygonCollider->points = five;
    content->OnPointerClicked(EventAt({210, 210}));
    EXPECT_TRUE(clicks.empty()) << "the search stops at the first containing button, which ignores the click";

    // With no list at all the click does nothing. It adds no entry, since the final check finds
    // just the one from the tap below.
    content->buttonList = std::nullopt;
    content->OnPointerClicked(EventAt({210, 210}));
    content->buttonList = std::vector<std::shared_ptr<UIButton>>{nullptr, second->GetComponent<UIButton>()};
    // Goes through real input this time. The cover is the last sibling and lies on top, so it
    // receives the tap and passes it to the button behind.
    Input::Get().Press({210, 210});
    Frame();
    Input::Get().Release();
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"})) << "a tap on the cover; an absent entry is skipped";

    // Without a parent there are no siblings to collect, and the list comes out present but empty
    // rather than absent.
    auto orphan = SceneObject::Create("orphan")->AddComponent<ImageContent>();
    Frame();
    ASSERT_TRUE(orphan->buttonList);
    EXPECT_TRUE(orphan->buttonList->empty());
}

// The custom hit tester on an overlay canvas, graphics 100 x 100 placed in screen pixels.
class CustomRaycaster : public ::testing::Test {
protected:
    // The canvas keeps its default overlay mode here. The camera tests switch the mode themselves.
    void SetUp() override {
        Player::Get().Reset();
        canvasObject = SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<UICustomGraphicRaycaster>();
    }
    void TearDown() override { Player::Get().Reset(); }
    std::shared_ptr<UIImage> Graphic(const std::string& name, Vector2 centre) {
        auto o = SceneObject::Create(name, canvasObject->transformPtr());
        o->transform()->SetPosition({centre.x, centre.y, 0});
        o->AddComponent<UIRect>();
        return o->AddComponent<UIImage>();
    }
    // The `before` blank entries stand for hits already in the list when the tester is called.
    // They are cut off again so that callers see just what this call added, while the hit's index
    // still counts them.
    std::vector<UIRaycastHit> Cast(Vector2 at, size_t before = 0) {
        std::vector<UIRaycastHit> hits(before);
        raycaster->OnUIRaycast(*EventAt(at), hits);
        hits.erase(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(before));
        return hits;
    }
    // Gives an empty name for no hit, and also checks on each use that the tester adds at most one
    // entry.
    std::string HitName(Vector2 at) {
        auto hits = Cast(at);
        EXPECT_LE(hits.size(), 1u);
        return hits.empty() ? "" : hits[0].gameObject->GetName();
    }

    std::shared_ptr<SceneObject> canvasObject;
    std::shared_ptr<Canvas> canvas;
    std::shared_ptr<UICustomGraphicRaycaster> raycaster;
};

TEST_F(CustomRaycaster, ReportsOnlyTheDeepestQualifyingGraphic) {
    EXPECT_EQ(HitName({100, 100}), "") << "no graphics";
    // The graphics are 100 wide, so they cover x 50 to 150, 70 to 170 and 90 to 190. x 120 lies in
    // all three, which leaves the choice to depth.
    auto back = Graphic("back", {100, 100});
    auto mid = Graphic("mid", {120, 100});
    auto front = Graphic("front", {140, 100});
    EXPECT_EQ(HitName({120, 100}), "") << "not drawn yet";
    // Depths are given out when the canvas is drawn, counted from 0 in sibling order, so the last
    // of three gets 2.
    Frame();
    EXPECT_EQ(front->depth(), 2);
    auto hits = Cast({120, 100}, 2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "front");
    EXPECT_EQ(hits[0].depth, 2);
    EXPECT_EQ(hits[0].index, 2.0f) << "the entries the list held before";
    EXPECT_EQ(hits[0].distance, 0.0f) << "an overlay canvas";
    EXPECT_EQ(hits[0].screenPosition, Vector2(120, 100));
    EXPECT_EQ(hits[0].module.lock(), raycaster);

    front->raycastTarget = false;
    EXPECT_EQ(HitName({120, 100}), "mid") << "the next deepest";
    // A half turn about y leaves the rectangle over the same screen area but shows its back. The
    // facing test comes after the deepest graphic has been chosen, so `back` is not tried in its
    // place.
    mid->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(HitName({120, 100}), "") << "the deepest faces away: no shallower graphic takes its place";
    raycaster->ignoreReversedGraphics = false;
    EXPECT_EQ(HitName({120, 100}), "mid");
    // x 60 is left of where mid begins, so the back graphic is the deepest one there.
    EXPECT_EQ(HitName({60, 100}), "back");
    // Both values are read from the canvas at the time of the cast, so no frame is needed in
    // between.
    canvas->sortingOrder = 7, canvas->sortingLayerID = 3;
    hits = Cast({60, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].sortingOrder, 7);
    EXPECT_EQ(hits[0].sortingLayer, 3);
}

TEST_F(CustomRaycaster, ViewportEdgesAndDisplays) {
    // Centred on the right border of a screen 1080 wide, the graphic reaches from x 1030 to 1130.
    // A miss at 1080.108 therefore comes from the viewport limit, not from the rectangle: 1080.108
    // / 1080 is 1.0001.
    Graphic("edge", {1080, 500});
    Frame();
    EXPECT_EQ(HitName({1080, 500}), "edge") << "viewport x exactly 1";
    EXPECT_EQ(HitName({1080.108f, 500}), "") << "viewport x 1.0001";
    GetDisplays().list.push_back(DisplayInfo{2160, 1000});
    // The third value is the display the pointer is on. It is now 1 for all points, while the
    // canvas still targets display 0, so the canvas must ignore the pointer until targetDisplay is
    // changed.
    GetDisplays().relativePointer = [](float x, float y) { return std::array<float, 3>{x, y, 1}; };
    EXPECT_EQ(HitName({1080, 500}), "") << "a pointer on display 1";
    canvas->targetDisplay = 1;
    // On a display 2160 wide, x 1080 is viewport 0.5 instead of the border.
    EXPECT_EQ(HitName({1080, 500}), "edge") << "inside display 1's 2160 x 1000";
    EXPECT_EQ(HitName({1080, 1001}), "") << "outside it";
}

TEST_F(CustomRaycaster, TargetCameraAndCameraCanvases) {
    auto camObject = SceneObject::Create("cam");
    camObject->transform()->SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    auto other = SceneObject::Create("other")->AddComponent<Camera>();
    // PointerCamera fills TargetCamera on first need and then prefers it to the canvas's camera. A
    // later change of worldCamera has no effect until TargetCamera is cleared.
    EXPECT_EQ(raycaster->PointerCamera(), nullptr) << "an overlay canvas";
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    EXPECT_EQ(raycaster->PointerCamera(), cam) << "none was kept, so the canvas's camera is taken";
    EXPECT_EQ(raycaster->TargetCamera, cam) << "and kept";
    canvas->worldCamera = other;
    EXPECT_EQ(raycaster->PointerCamera(), cam) << "the first camera found stays in use";
    raycaster->TargetCamera = other;
    EXPECT_EQ(raycaster->PointerCamera(), other) << "a script's camera is used at once";
    canvas->worldCamera = cam;
    raycaster->TargetCamera = nullptr;
    EXPECT_EQ(raycaster->PointerCamera(), cam) << "none: the canvas's camera again";

    // On the camera canvas the hit lies 10 + plane distance along the ray.
    raycaster->TargetCamera = cam;
    canvas->ApplyRootLayout();
    auto g = Graphic("g", {0, 0});
    // Graphic() places objects by world position, but this canvas is laid out in front of its
    // camera. Local zero puts the graphic on the canvas's own origin, which the pointer at (540,
    // 960) meets.
    g->transform()->SetLocalPosition({0, 0, 0});
    Frame();
    auto hits = Cast({540, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 100, 1e-3f);
    // The pointer and the graphic stay as they were. With the camera turned round the graphic lies
    // behind it and must not be reported.
    camObject->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(Cast({540, 960}).empty()) << "looking away";
}

TEST(RaycastSteps, DistancesThatAreNoHit) {
    Player::Get().Reset();
    auto canvasObject = SceneObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    auto cam = SceneObject::Create("cam")->AddComponent<Camera>();
    const Transform& t = *canvasObject->transformPtr();
    const float inf = std::numeric_limits<float>::infinity(), big = std::numeric_limits<float>::max();
    // The canvas plane is z = 0. The distance is the gap from the origin to the plane divided by
    // the ray's share along the normal: from z -5 it is 5 / 1 = 5, from z 5 it is -5, within the
    // plane 0 / 0, and parallel to it 5 / 0. The origin is given apart from the ray so that the
    // last two cases can make the gap itself huge or infinite.
    struct Case {
        const char* name;
        Ray ray;
        Vector3 origin;
        bool hit;
    } cases[] = {
        {"in front", Ray({0, 0, -5}, {0, 0, 1}), {0, 0, -5}, true},
        {"behind", Ray({0, 0, 5}, {0, 0, 1}), {0, 0, 5}, false},
        {"parallel, in the plane: not a number", Ray({0, 0, 0}, {1, 0, 0}), {0, 0, 0}, false},
        {"parallel, off the plane: infinite", Ray({0, 0, -5}, {1, 0, 0}), {0, 0, -5}, false},
        {"at the largest float", Ray({0, 0, 0}, {0, 0, 1}), {0, 0, -big}, false},
        {"from infinity", Ray({0, 0, 0}, {0, 0, 1}), {0, 0, -inf}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(UIRaycastSteps::Distance(t, *canvas, cam.get(), c.ray, c.origin).has_value(), c.hit) << c.name;
    // Uses the ray that counted as behind above. Without a camera the distance is a plain 0 and
    // the direction no longer matters.
    EXPECT_EQ(UIRaycastSteps::Distance(t, *canvas, nullptr, cases[1].ray, cases[1].origin), 0.0f) << "no camera";
    Player::Get().Reset();
}

TEST(UIImageCollider, InvisibleButTakesThePointerFromWhatLiesBelow) {
    Player::Get().Reset();
    auto canvas = qmtest::MakePointerCanvas();
    auto buttonObject = SceneObject::Create("button", canvas->transformPtr());
    buttonObject->transform()->SetPosition({200, 200, 0});
    buttonObject->AddComponent<UIRect>();
    buttonObject->AddComponent<UIImage>();
    int clicks = 0;
    buttonObject->AddComponent<UIButton>()->onClick->AddListener([&] { ++clicks; });
    // The button covers x 150 to 250 and the shield, a later sibling and so on top, x 200 to 300.
    // x 210 lies in both and x 190 on the button alone.
    auto shield = SceneObject::Create("shield", canvas->transformPtr());
    shield->transform()->SetPosition({250, 200, 0});
    shield->AddComponent<UIRect>();
    auto collider = shield->AddComponent<UIImageCollider>();
    EXPECT_EQ(collider->color(), Color(1, 1, 1, 0));
    // The hit test accepts a point without needing a camera.
    EXPECT_TRUE(collider->OnHitTest({0, 0}, nullptr));
    auto tap = [](Vector2 at) {
        Input::Get().Press(at);
        Frame();
        Input::Get().Release();
        Frame();
    };
    tap({210, 200});
    EXPECT_EQ(clicks, 0) << "the shield covers the button there";
    // Read after frames have run, so the mesh has had its chance to be built and still holds no
    // vertices.
    EXPECT_EQ(collider->mesh().vertexCount(), 0) << "it draws nothing";
    tap({190, 200});
    EXPECT_EQ(clicks, 1) << "beside the shield";
    // Alpha 1 would make an ordinary image visible. The shield must go on blocking the tap, so the
    // count stays at 1.
    collider->SetColor({0.2f, 0.4f, 0.6f, 1});
    tap({210, 200});
    EXPECT_EQ(clicks, 1) << "whatever its colour";
    // Switching off raycastTarget is what lets the pointer through: the same tap at 210 now
    // reaches the button.
    collider->raycastTarget = false;
    tap({210, 200});
    EXPECT_EQ(clicks, 2);
    // A plain TEST has no TearDown, so the shared player is cleared by hand for the next test.
    Player::Get().Reset();
}

}  // namespace
