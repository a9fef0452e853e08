// Canvas scaling and root layout, and the UI vertex buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIVertexBuffer.h"

using namespace engine;

namespace {

// Screen, objects and canvases live in the shared player, so it is reset before and after each
// test.
class CanvasLayout : public ::testing::Test {
protected:
    void SetUp() override { Player::Get().Reset(); }
    void TearDown() override { Player::Get().Reset(); }
};

// Width and height give the ratios 1.5 and 1.875. A match of 0 takes the first, 1 the second, and
// 0.5 their geometric mean, about 1.677, not the average. Expand takes the smaller ratio and
// Shrink the larger. The physical mode divides the 440 dots per inch by 96.
TEST_F(CanvasLayout, ScaleFactorByMode) {
    CanvasScaler s;
    s.referenceResolution = {720, 1280};
    const Vector2 screen{1080, 2400};  // 1.5 times as wide, 1.875 times as high
    struct Case {
        ScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        float expected;
    } cases[] = {
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1.875f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.5f * 1.875f)},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.5f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.875f},
        {ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {ScaleMode::ConstantPhysicalSize, ScreenMatchMode::MatchWidthOrHeight, 0, 440.0f / 96},
    };
    for (const Case& c : cases) {
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(s.ScaleFactorFor(screen, 440), c.expected, 1e-4f) << int(c.mode) << "/" << int(c.match);
    }
}

// The reference 540 x 960 fits the 1080 x 1920 screen twice, so the scale factor is 2 and the rect
// keeps the reference size, centred on its pivot. The world corners must equal screen pixels even
// though the parent is scaled by 3, so the layout has to cancel the parent's scale.
TEST_F(CanvasLayout, AnOverlayRootSpansTheScreenInPixels) {
    GetScreen().SetResolution(1080, 1920, true);
    auto holder = SceneObject::Create("UIRoot");
    holder->transform()->SetLocalScale({3, 3, 3});  // a parent that is not a canvas stays
    auto go = SceneObject::Create("Canvas", holder->transformPtr());
    auto canvas = go->AddComponent<Canvas>();
    auto scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    canvas->ApplyRootLayout();
    EXPECT_EQ(canvas->scaleFactor, 2);
    auto rect = go->GetComponent<UIRect>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->rect(), Rect(-270, -480, 540, 960));
    EXPECT_EQ(go->transform()->parent(), holder->transform());
    auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3f);
    // A child button: screen pixels reach it through no camera.
    auto button = SceneObject::Create("button", go->transformPtr())->AddComponent<UIRect>();
    // Pixel 640 lies 100 to the right of the screen centre at 540; divided by the scale factor 2
    // that is 50 canvas units. The null camera stands for an overlay canvas.
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*button, {640, 960}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 50, 1e-3f);
    EXPECT_EQ(canvas->displayIndex(), 0);
}

// The camera sits at z = -10 and the plane is 50 in front of it, so the canvas lands at 40.
// Whatever the projection, its top right corner must project onto the top right pixel of the
// screen.
TEST_F(CanvasLayout, ACameraRootFacesItsCameraAtThePlaneDistance) {
    GetScreen().SetResolution(1080, 1920, true);
    auto cam = SceneObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->targetDisplay = 1;
    auto go = SceneObject::Create("Canvas");
    auto canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 50;
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        // The layout is applied again in each pass, because the size the canvas needs at that
        // distance depends on the projection.
        canvas->ApplyRootLayout();
        EXPECT_NEAR(go->transform()->position().z, 40, 1e-3f);
        auto corners = go->GetComponent<UIRect>()->GetWorldCorners();
        Vector3 topRight = cam->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(topRight.x, 1080, 0.05f) << ortho;
        EXPECT_NEAR(topRight.y, 1920, 0.05f) << ortho;
        auto button = SceneObject::Create("button", go->transformPtr())->AddComponent<UIRect>();
        // This canvas has no scaler, so one unit is one pixel and the result is 640 - 540 = 100,
        // against 50 in the overlay case.
        auto local = RectUtility::ScreenPointToLocalPointInRectangle(*button, {640, 960}, cam.get());
        ASSERT_TRUE(local);
        EXPECT_NEAR(local->x, 100, 1e-2f) << "pixels, as the canvas measures them";
    }
    EXPECT_EQ(canvas->displayIndex(), 1);
    engine::Destroy(cam->gameObject().get());
    // Destruction takes effect with the step. The test still holds a pointer to the camera, so the
    // canvas has to look at whether the camera is destroyed, not only at whether the pointer is
    // set.
    Player::Get().Step(0.016f);
    EXPECT_EQ(canvas->displayIndex(), 0) << "a destroyed camera counts as none";
}

// Sets the position alone; colour and normal keep their defaults, which the stream checks below
// rely on.
UIVertex At(float x, float y) {
    UIVertex v;
    v.position = {x, y, 0};
    return v;
}

// A quad stores 4 shared vertices and 6 indices. The stream writes out one vertex per index, so
// the third corner appears again as entry 3 and the first corner as entry 5, where the second
// triangle closes.
TEST(UIVertexBuffer, QuadsTrianglesAndStreams) {
    UIVertexBuffer vb;
    const UIVertex quad[4] = {At(0, 0), At(0, 1), At(1, 1), At(1, 0)};
    vb.AddQuad(quad);
    EXPECT_EQ(vb.vertexCount(), 4);
    EXPECT_EQ(vb.indexCount(), 6);
    std::vector<UIVertex> stream;
    vb.GetTriangleStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[3].position, Vector3(1, 1, 0));
    EXPECT_EQ(stream[5].position, Vector3(0, 0, 0));
    EXPECT_EQ(stream[0].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(stream[0].normal, Vector3(0, 0, -1));

    // GetVertex is used as a copy: the change reaches the buffer through SetVertex.
    UIVertex v = vb.GetVertex(2);
    v.color = Color32(1, 2, 3, 4);
    vb.SetVertex(v, 2);
    EXPECT_EQ(vb.GetVertex(2).color, Color32(1, 2, 3, 4));
    EXPECT_THROW(vb.GetVertex(4), ArgumentOutOfRangeException);
    EXPECT_THROW(vb.AddTriangle(0, 1, 7), ArgumentOutOfRangeException);
    EXPECT_EQ(vb.indexCount(), 6) << "a refused triangle adds nothing";

    UIVertexBuffer copy;
    // A stream shares no vertices, so the same quad now takes 6 of them instead of 4.
    copy.AddTriangleStream(stream);
    EXPECT_EQ(copy.vertexCount(), 6);
    EXPECT_EQ(copy.indexCount(), 6);
    // A stream must hold whole triangles, and each index must name a vertex that exists: with one
    // vertex, index 1 is already out of range.
    EXPECT_THROW(copy.AddTriangleStream({At(0, 0)}), ArgumentException);
    EXPECT_THROW(copy.SetVerticesAndIndices({At(0, 0)}, {0, 0, 1}), ArgumentOutOfRangeException);
    copy.Clear();
    EXPECT_EQ(copy.vertexCount(), 0);
    EXPECT_EQ(copy.indexCount(), 0);
}

// The counts are asserted before the loop, so a shorter second buffer ends the helper instead of
// being read past its end. Only indices, positions and colours are compared.
void ExpectSameBuffer(const UIVertexBuffer& a, const UIVertexBuffer& b) {
    ASSERT_EQ(a.indices(), b.indices());
    ASSERT_EQ(a.vertexCount(), b.vertexCount());
    for (int i = 0; i < a.vertexCount(); ++i) {
        EXPECT_EQ(a.vertices()[i].position, b.vertices()[i].position) << i;
        EXPECT_EQ(a.vertices()[i].color, b.vertices()[i].color) << i;
    }
}

TEST(UIVertexBuffer, AddQuadsAddsEachGroupAsAQuad) {
    UIVertex corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = At(float(i), float(i % 3));
    UIVertexBuffer one, many;
    one.AddQuad({corners[0], corners[1], corners[2], corners[3]});
    one.AddQuad({corners[4], corners[5], corners[6], corners[7]});
    // The second call must number its indices from the vertices already present, 4 to 7, or both
    // quads would draw the first one.
    many.AddQuads(std::span<const UIVertex>(corners, 4));
    many.AddQuads(std::span<const UIVertex>(corners + 4, 4));
    ExpectSameBuffer(one, many);
    EXPECT_THROW(many.AddQuads(std::span<const UIVertex>(corners, 3)), ArgumentException);
    EXPECT_EQ(many.vertexCount(), 8) << "a refused group adds nothing";
}

// Editing the stream in place gives what copying it out, editing the copy and adding it back
// to a cleared buffer gives, whatever order the indices read the vertices in.
TEST(UIVertexBuffer, EditingTheStreamMatchesCopyingItOutAndBack) {
    // Adds n unit squares side by side, square q reaching from x = q to q + 1.
    auto quads = [](UIVertexBuffer& vb, int n) {
        for (int q = 0; q < n; ++q) vb.AddQuad({At(float(q), 0), At(float(q), 1), At(q + 1.0f, 1), At(q + 1.0f, 0)});
    };
    const struct {
        const char* name;
        std::function<void(UIVertexBuffer&)> fill;
    } cases[] = {
        {"empty", [](UIVertexBuffer&) {}},
        {"quads", [&](UIVertexBuffer& vb) { quads(vb, 5); }},
        // Reads vertices after their stream place: not editable in place.
        {"backwards", [](UIVertexBuffer& vb) { vb.SetVerticesAndIndices({At(0, 0), At(1, 0), At(2, 0), At(3, 0)}, {3, 2, 1, 1, 0, 3}); }},
        {"unused vertices", [](UIVertexBuffer& vb) { vb.SetVerticesAndIndices({At(0, 0), At(1, 0), At(2, 0), At(3, 0), At(4, 0)}, {0, 0, 1}); }},
    };
    // Recolour every other vertex and append one triangle copied from the first vertex.
    auto edit = [](std::vector<UIVertex>& s) {
        for (size_t i = 0; i < s.size(); i += 2) s[i].color = Color32(9, 8, 7, 6);
        // An empty stream has no first vertex to copy, so a fixed one takes its place, and the
        // empty case still ends with one triangle.
        const UIVertex first = s.empty() ? At(-1, -1) : s[0];
        for (int k = 0; k < 3; ++k) s.push_back(first);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIVertexBuffer vb, expected;
        c.fill(vb);
        std::vector<UIVertex> stream;
        // The stream has to be copied out before the edit in place, which changes the buffer it is
        // read from.
        vb.GetTriangleStream(stream);
        edit(stream);
        expected.AddTriangleStream(stream);
        vb.EditTriangleStream(edit);
        ExpectSameBuffer(vb, expected);
    }
    UIVertexBuffer cut;
    quads(cut, 1);
    // One vertex too many makes 7, which is no whole number of triangles. The call throws and the
    // buffer keeps 6, not the 4 shared ones it had, because editing gives each index its own
    // vertex.
    EXPECT_THROW(cut.EditTriangleStream([](std::vector<UIVertex>& s) { s.push_back(s[0]); }), ArgumentException);
    EXPECT_EQ(cut.vertexCount(), 6) << "cut to whole triangles";
    EXPECT_EQ(cut.indexCount(), 6);
    // Here the edit itself throws after adding a vertex. Its own exception must reach the caller,
    // and the extra vertex must be dropped all the same.
    EXPECT_THROW(cut.EditTriangleStream([](std::vector<UIVertex>& s) {
        s.push_back(s[0]);
        throw InvalidOperationException("edit failed");
    }),
                 InvalidOperationException);
    EXPECT_EQ(cut.indexCount(), 6) << "a throwing edit leaves whole, indexed triangles";
}

}  // namespace
