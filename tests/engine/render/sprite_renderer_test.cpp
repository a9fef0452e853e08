/*
 * Checks what is handed to drawing without drawing anything: the quad a sprite derives from its
 * rectangle, pivot and pixels per unit, the material a renderer copies for itself, and the way a
 * mesh takes over vertex and index lists. The three tests are independent of each other, and only
 * the material test needs the player and its scene.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

// A vertex is the rectangle's corner measured from the pivot and divided by ppu; a UV is the
// corner divided by the texture size. In the second case the 40x50 rectangle at (40, 20) with ppu
// 10 spans 0 to 4 and 0 to 5. Its u runs from 40/200 = 0.2 to 80/200 = 0.4, its v from 20/100 =
// 0.2 to 70/100 = 0.7, counted from the bottom.
TEST(SpriteGeometry, OutlineAndUVsRunTopLeftTopRightBottomLeftBottomRight) {
    struct Case {
        Rect rect;
        Vector2 pivot;
        float ppu;
        std::vector<Vector2> verts, uvs;
    };
    auto tex = std::make_shared<Texture2D>(200, 100);
    for (const auto& c : {
             // The pivot is a fraction of the rectangle: 0.5 of 200 pixels at ppu 100 puts the
             // left edge at -1. A pivot of (1, 1), as in the last case, puts the whole quad to the
             // left of and below the origin.
             Case{{0, 0, 200, 100}, {0.5f, 0.5f}, 100, {{-1, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {1, -0.5f}}, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
             Case{{40, 20, 40, 50}, {0, 0}, 10, {{0, 5}, {4, 5}, {0, 0}, {4, 0}}, {{0.2f, 0.7f}, {0.4f, 0.7f}, {0.2f, 0.2f}, {0.4f, 0.2f}}},
             Case{{0, 0, 20, 20}, {1, 1}, 20, {{-1, 0}, {0, 0}, {-1, -1}, {0, -1}}, {{0, 0.2f}, {0.1f, 0.2f}, {0, 0}, {0.1f, 0}}},
         }) {
        auto s = Sprite::Create(tex, c.rect, c.pivot, c.ppu);
        auto clone = s->Clone();
        // The clone has to carry the same outline as the sprite it came from, so both go through
        // the same checks.
        for (auto* sp : {s.get(), clone.get()}) {
            ASSERT_EQ(sp->vertices().size(), 4u);
            ASSERT_EQ(sp->uv().size(), 4u);
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_FLOAT_EQ(sp->vertices()[k].x, c.verts[k].x) << k;
                EXPECT_FLOAT_EQ(sp->vertices()[k].y, c.verts[k].y) << k;
                EXPECT_FLOAT_EQ(sp->uv()[k].x, c.uvs[k].x) << k;
                EXPECT_FLOAT_EQ(sp->uv()[k].y, c.uvs[k].y) << k;
            }
            // Both triangles share the diagonal between corners 1 and 2 and run clockwise with y
            // up. Swapping two indices would turn one of them to face away.
            EXPECT_EQ(sp->triangles(), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
        }
    }
}

TEST(MeshRendererMaterial, OwnMaterialIsACopyOfTheSharedOneTouchingNoOther) {
    Player::Get().Reset();
    auto shared = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    shared->SetName("font");
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    auto a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Reading material() is not neutral: the first call makes the copy and puts it in the
    // renderer's shared slot, so later reads of either return the copy.
    auto own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->GetName(), "font (Instance)");
    EXPECT_EQ(own->shader(), shared->shader());
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the own material is what the renderer draws";
    own->SetColor("_Color", Color(0, 1, 0, 1));
    EXPECT_EQ(shared->GetColor("_Color").r, 1.0f);
    // The other renderer still draws with the shared material, whose color the change above did
    // not reach.
    EXPECT_EQ(b->sharedMaterial(), shared);
    // Without a shared material the own one is a fresh material.
    auto c = SceneObject::Create("c")->AddComponent<MeshRenderer>();
    EXPECT_NE(c->material(), nullptr);
    // The fresh material has no shader until one is assigned.
    EXPECT_EQ(c->material()->shader(), nullptr);
    Player::Get().Reset();
}

TEST(MeshBuffers, HandedWholeAndRefilledWithoutGrowing) {
    Mesh m;
    std::vector<Vector3> v(300, Vector3(1, 2, 3));
    m.SetVertices(v);
    // The second call passes as many vertices as the first, so they must be copied into the
    // existing storage. An unchanged data pointer shows that refilling a mesh of the same size
    // allocates nothing.
    const Vector3* storage = m.vertices.data();
    v[0] = Vector3(4, 5, 6);
    m.SetVertices(v);
    EXPECT_EQ(m.vertices.data(), storage);
    EXPECT_EQ(m.vertices[0].x, 4);
    std::vector<int32_t> t{0, 1, 2};
    m.SetTriangles(t);
    EXPECT_EQ(m.triangles, t);
}
