// UI rectangles laid out in their parents, cameras' conversions and screen points on
// rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIRect.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Player::Get() is shared by the whole process, so state left by one test, such as the display
// hook set further down, would otherwise reach the next.
class RectLayout : public ::testing::Test {
protected:
    void SetUp() override { Player::Get().Reset(); }
    void TearDown() override { Player::Get().Reset(); }

    // Anchors and pivot stay at their defaults, the centre for both. While the two anchors
    // coincide the size delta is the size itself; once a test spreads them it is added to the span
    // between them.
    static std::shared_ptr<UIRect> Make(const char* name, Transform* parent, Vector2 size) {
        auto r = SceneObject::Create(name, parent)->AddComponent<UIRect>();
        r->SetSizeDelta(size);
        return r;
    }
};

TEST_F(RectLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    auto parent = Make("parent", nullptr, {400, 200});  // pivot centre: rect (-200, -100, 400, 200)
    // The size is the anchors' span in the parent plus the size delta, and the rect starts at
    // minus pivot times size. In the fourth case the span is 400 x 200, so the deltas leave 380 x
    // 190 starting at (-190, -95). The position is the point of the span at the pivot's fraction,
    // plus the anchored position: in the last case (0, -100) plus (0, 5).
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;             // own rect, relative to the pivot
        Vector2 localPosition; // the transform's, in the parent's space
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {-190, -80}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, 0}, {-100, -50, 100, 50}, {195, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {-200, 0, 400, 30}, {0, -95}},
    };
    for (const Case& c : cases) {
        auto r = Make("child", parent->transform().get(), c.sizeDelta);
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(r->rect(), c.rect) << c.anchorMin.x << "," << c.anchorMax.x;
        ExpectNear(r->transform()->localPosition(), Vector3(c.localPosition));
        EXPECT_EQ(r->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectLayout, TheAnchoredPositionFollowsTheTransformAndSurvivesTheParentsResize) {
    auto parent = Make("parent", nullptr, {400, 200});
    auto child = Make("child", parent->transform().get(), {50, 50});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({30, 40});
    // The parent's bottom-left corner is (-200, -100), so this position reads back as (100, 50).
    // The anchored position has no depth; the 7 must survive in the transform through the later
    // layouts.
    child->transform()->SetLocalPosition({-100, -50, 7});  // a mover moves the transform
    EXPECT_EQ(child->anchoredPosition(), Vector2(100, 50));
    parent->SetSizeDelta({800, 400});  // the bottom-left anchor moves out; the child stays on it
    EXPECT_EQ(child->anchoredPosition(), Vector2(100, 50));
    // The corner has moved to (-400, -200), and adding (100, 50) gives (-300, -150).
    ExpectNear(child->transform()->localPosition(), Vector3(-300, -150, 7));
    parent->SetPivot({0, 0});  // the parent keeps its anchored position; its rect moves
    EXPECT_EQ(parent->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(child->anchoredPosition(), Vector2(100, 50));
    ExpectNear(child->transform()->localPosition(), Vector3(100, 50, 7));
}

TEST_F(RectLayout, WorldCornersGoThroughTheTransforms) {
    auto root = Make("root", nullptr, {200, 100});
    root->transform()->SetLocalScale({2, 2, 1});
    root->transform()->SetLocalPosition({10, 0, 0});
    auto corners = root->GetWorldCorners();
    // Corners run clockwise from the bottom left. The first is (-100, -50) locally; scaled by 2
    // and moved by 10 it lands on (-190, -100).
    ExpectNear(corners[0], {-190, -100, 0});
    ExpectNear(corners[1], {-190, 100, 0});
    ExpectNear(corners[2], {210, 100, 0});
    ExpectNear(corners[3], {210, -100, 0});
}

TEST_F(RectLayout, CameraConversionsRoundTrip) {
    GetScreen().SetResolution(1080, 1920, true);
    auto cam = SceneObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 0, -10});
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
        // A screen point's z is the distance along the view, in either projection: the camera
        // stands at -10, so the origin is 10 away.
        ExpectNear(centre, {540, 960, 10});
        for (Vector3 s : {Vector3(0, 0, 5), Vector3(1080, 1920, 20), Vector3(100, 1500, 0.5f)})
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 0.05f);
        Ray ray = cam->ScreenPointToRay({1080, 1920, 0});
        float enter = 0;
        // The plane is z = 0, facing the camera, so the ray through the screen's top-right corner
        // must meet it at depth 10 and project back to where it began.
        ASSERT_TRUE(Plane(Vector3::back(), Vector3::zero()).Raycast(ray, enter));
        Vector3 hit = ray.GetPoint(enter);
        ExpectNear(cam->WorldToScreenPoint(hit), {1080, 1920, 10}, 0.05f);
    }
    cam->orthographic = true;
    // The half height of 5 is the camera's default; the half width is that times the aspect,
    // 2.8125. Depth 0 is the camera's own plane, z = -10.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 0}), {5.0f * 1080 / 1920, 5, -10});
    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // the right half of the screen
    EXPECT_EQ(cam->pixelRect(), Rect(540, 0, 540, 1920));
    // Viewport coordinates count from the camera's pixel rect, not the screen's edge: (810 - 540)
    // / 540 = 0.5.
    ExpectNear(cam->ScreenToViewportPoint({810, 960, 0}), {0.5f, 0.5f, 0});
}

TEST_F(RectLayout, ScreenPointsToLocalPoints) {
    // An overlay canvas at scale 2: world units are pixels, the element sits at (540, 960).
    auto canvas = Make("canvas", nullptr, {540, 960});
    canvas->transform()->SetLocalPosition({540, 960, 0});
    canvas->transform()->SetLocalScale({2, 2, 1});
    auto button = Make("button", canvas->transform().get(), {100, 100});
    // With a null camera the screen point is taken as a world point. 640 is 100 pixels right of
    // the pivot, which the scale of 2 turns into 50 local units, the button's right edge; 641
    // gives 50.5 and falls outside.
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*button, {640, 960}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(50, 0));
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*button, {540, 960}, nullptr)) << "the pivot line is inside";
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*button, {641, 960}, nullptr));

    // A camera canvas: the rectangle seen through a perspective camera.
    auto cam = SceneObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 0, -100});
    auto world = Make("world", nullptr, {10, 10});
    Vector3 screen = cam->WorldToScreenPoint({3, -2, 0});
    // The rectangle stands unscaled at the origin, so the local point must equal the x and y of
    // the world point projected above.
    local = RectUtility::ScreenPointToLocalPointInRectangle(*world, {screen.x, screen.y}, cam.get());
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 3, 1e-3f);
    EXPECT_NEAR(local->y, -2, 1e-3f);

    // Turned edge-on to the rays, the rectangle's plane cannot be reached: no point, and a
    // point of (0, 0) is still a real answer elsewhere.
    world->transform()->SetLocalEulerAngles({0, 90, 0});
    // Orthographic rays run along z here, parallel to a plane turned 90 degrees about y.
    cam->orthographic = true;
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(*world, {540, 960}, cam.get()));
    world->transform()->SetLocalEulerAngles({0, 0, 0});
    local = RectUtility::ScreenPointToLocalPointInRectangle(*world, {540, 960}, cam.get());
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(0, 0));
    // Behind the camera: no point.
    world->transform()->SetLocalPosition({0, 0, -200});
    // This plane is square to the ray but 100 units behind the camera, so only the direction of
    // the hit rules it out.
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(*world, {540, 960}, cam.get()));
}

TEST_F(RectLayout, DisplaysReportNoPointerPositionUnlessThePlatformTellsIt) {
    EXPECT_EQ(GetDisplays().count(), 1);
    EXPECT_EQ(GetDisplays().RelativeMouseAt(5, 6), (std::array<float, 3>{0, 0, 0}));
    GetDisplays().relativePointer = [](float x, float y) { return std::array<float, 3>{x - 1080, y, 1}; };
    EXPECT_EQ(GetDisplays().RelativeMouseAt(1100, 6), (std::array<float, 3>{20, 6, 1}));
    // The hook is global, so a reset has to clear it or it would answer for later tests.
    Player::Get().Reset();
    EXPECT_FALSE(GetDisplays().relativePointer);
}

}  // namespace

TEST_F(RectLayout, SizeWithCurrentAnchorsKeepsAnchorsPivotAndPosition) {
    auto parent = Make("parent", nullptr, {400, 200});
    // The size delta is the wanted size less the anchors' span. In the last case the span is 200 x
    // 100, so 50 - 200 = -150 and 30 - 100 = -70.
    struct Case {
        Vector2 anchorMin, anchorMax;
        Vector2 sizeDelta;  // after 50 wide and 30 high
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 30}},
        {{0, 0}, {1, 1}, {-350, -170}},
        {{0.25f, 0}, {0.75f, 0.5f}, {-150, -70}},
    };
    for (const auto& c : cases) {
        auto r = Make("child", parent->transform().get(), {10, 10});
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetAnchoredPosition({7, -3});
        r->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 50);
        r->SetSizeWithCurrentAnchors(RectAxis::Vertical, 30);
        EXPECT_FLOAT_EQ(r->rect().width, 50);
        EXPECT_FLOAT_EQ(r->rect().height, 30);
        EXPECT_FLOAT_EQ(r->sizeDelta().x, c.sizeDelta.x);
        EXPECT_FLOAT_EQ(r->sizeDelta().y, c.sizeDelta.y);
        EXPECT_FLOAT_EQ(r->anchoredPosition().x, 7);
        EXPECT_FLOAT_EQ(r->anchoredPosition().y, -3);
        EXPECT_EQ(r->anchorMin(), c.anchorMin);
    }
}
