/*
 * Feeds hand-built vertex buffers straight to two mesh effects, one bending quads round a circle
 * and one colouring vertices by height, and checks what they leave behind. Both edit the buffer in
 * place through OnMeshRebuild, so no text layout is involved. Each test reuses one effect object,
 * so its fields must be set before each call that depends on them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIVertexBuffer.h"
#include "ui/scroll/UICircleText.h"
#include "ui/scroll/UICustomTextGradient.h"

using namespace engine;

namespace {

// One 2 x 2 quad per centre, corners in label order.
void Quads(UIVertexBuffer& vb, std::initializer_list<Vector2> centres) {
    vb.Clear();
    for (Vector2 c : centres) {
        UIVertex q[4];
        q[0].position = {c.x - 1, c.y + 1, 0}, q[1].position = {c.x + 1, c.y + 1, 0};
        q[2].position = {c.x + 1, c.y - 1, 0}, q[3].position = {c.x - 1, c.y - 1, 0};
        vb.AddQuad(q);
    }
}

Vector3 Centre(const UIVertexBuffer& vb, int quad) {
    // Corners 0 and 2 are opposite, so their midpoint is the centre even after the quad has been
    // turned.
    return (vb.GetVertex(4 * quad).position + vb.GetVertex(4 * quad + 2).position) * 0.5f;
}

template <class M>
std::shared_ptr<M> Make() {
    Player::Get().Reset();
    return SceneObject::Create("Label")->AddComponent<M>();
}

}  // namespace

TEST(UICircleText, BendsEachQuadOntoTheCircle) {
    auto circle = Make<UICircleText>();
    // x acts as arc length from the circle's top: θ = π/2 - x * spaceCoff / radius, and the centre
    // moves to (r cos θ, r sin θ - r + y). With x = 157.08 and r = 100, θ is 0, which gives (100,
    // 0 - 100 + 10) = (100, -90).
    struct Case {
        int radius;
        float spaceCoff;
        Vector2 centre;
        Vector2 expected;
        bool upright;
    } cases[] = {
        {100, 1, {0, 10}, {0, 10}, true},
        {100, 1, {100 * 1.5707964f, 10}, {100, -90}, false},
        {100, 0, {300, 10}, {0, 10}, true},    // no arc: θ = π/2 for all, every centre at the top
        {0, 1, {300, 10}, {300, 10}, true},    // switched off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        circle->radius = c.radius;
        circle->spaceCoff = c.spaceCoff;
        UIVertexBuffer vb;
        Quads(vb, {c.centre});
        circle->OnMeshRebuild(vb);
        EXPECT_NEAR(Centre(vb, 0).x, c.expected.x, 1e-3);
        EXPECT_NEAR(Centre(vb, 0).y, c.expected.y, 1e-3);
        // Upright: the top edge stays level.
        EXPECT_EQ(std::abs(vb.GetVertex(0).position.y - vb.GetVertex(1).position.y) < 1e-3, c.upright);
    }
    // Ten vertices: the two whole quads bend, the two left over stay.
    UIVertexBuffer vb;
    Quads(vb, {{50, 0}, {80, 0}, {120, 0}});
    std::vector<UIVertex> ten(vb.vertices().begin(), vb.vertices().begin() + 10);
    UIVertexBuffer partial;
    // No indices are passed: the effect takes its quads from consecutive groups of four vertices.
    partial.SetVerticesAndIndices(ten, {});
    // The last case left radius at 0, which switches the effect off.
    circle->radius = 100, circle->spaceCoff = 1;
    circle->OnMeshRebuild(partial);
    EXPECT_NE(partial.GetVertex(4).position.x, ten[4].position.x);
    EXPECT_EQ(partial.GetVertex(8).position, ten[8].position);
    EXPECT_EQ(partial.GetVertex(9).position, ten[9].position);
}

TEST(UICustomTextGradient, ThreeStopsFromBottomToTop) {
    auto gradient = Make<UICustomTextGradient>();
    // A vertex's t is its height as a share of the span from lowest to highest. The halfway grey
    // sits at t = center; a center of 0 gives the bottom colour throughout, and 1 the top colour.
    struct Case {
        float center;
        std::vector<float> ys;
        std::vector<float> greys;  // each vertex's expected channel (defaults: black to white)
    } cases[] = {
        {0.5f, {0, 50, 100}, {0, 0.5f, 1}},
        {0.25f, {0, 25, 12.5f, 100}, {0, 0.5f, 0.25f, 1}},  // t = 0.125: half the way to the halfway grey
        {0, {0, 50, 100}, {0, 0, 0}},
        {1, {0, 50, 100}, {1, 1, 1}},
        {0.5f, {7, 7, 7}, {0, 0, 0}},  // one height: t = 0, the bottom colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.center);
        gradient->center = c.center;
        UIVertexBuffer vb;
        for (float y : c.ys) vb.AddVertex({0, y, 0}, Color32{255, 255, 255, 128}, {});  // half transparent
        gradient->OnMeshRebuild(vb);
        for (size_t i = 0; i < c.ys.size(); ++i) {
            const uint8_t g = ChannelToByte(c.greys[i]);
            // Alpha goes from 128 to 255, so the gradient replaces the vertex colour and does not
            // multiply it.
            EXPECT_EQ(vb.GetVertex(static_cast<int>(i)).color, (Color32{g, g, g, 255})) << i;
        }
    }
    UIVertexBuffer empty;
    gradient->OnMeshRebuild(empty);
    EXPECT_EQ(empty.vertexCount(), 0);
}
