/*
 * Builds HUD meshes from sprite items and checks the merged vertex, index and colour buffers after
 * Update. Items are appended to the fixture's mesh, Update packs their quads one after another,
 * and the tests read the result back through the HUD mesh and the engine Mesh it fills. A quad
 * takes 4 vertices and 6 indices, so the expected offsets follow from the quads that come before.
 * Other tests cover growth, a missing camera, item pooling and the exceptions raised on
 * inconsistent buffers.
 */
#include "HudFixture.h"
#include "engine/core/Exception.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Destroy.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDSpriteContent.h"

using namespace engine;
using namespace hudtest;

namespace {

// A sprite item of `quads` 1 x 1 quads, appended to the mesh.
std::shared_ptr<HUDSpriteContent> AddSprites(HUDBaseMesh& mesh, int quads, float x = 0) {
    // The start position is set before the quads are added, and a 1 x 1 quad is centred on it: x =
    // 10 puts its left edge at 9.5.
    auto item = mesh.GetSpriteTemporary();
    item->SetStartVertPos(x, 0);
    for (int i = 0; i < quads; ++i) item->SetSprite("w1h1");
    mesh.AppendContent(item);
    return item;
}

}  // namespace

TEST_F(HudTest, MeshMergesItemsInOrderAndHandsTheWholeBuffers) {
    // Declarators in one declaration are initialised left to right, so the append order is a, b,
    // c: 4, 8 and 4 vertices starting at 0, 4 and 12.
    auto a = AddSprites(*mesh, 1), b = AddSprites(*mesh, 2, 10), c = AddSprites(*mesh, 1, 20);
    mesh->Update();
    EXPECT_EQ(a->GetRenderVertBeginIndex(), 0);
    EXPECT_EQ(b->GetRenderVertBeginIndex(), 4);
    EXPECT_EQ(c->GetRenderVertBeginIndex(), 12);
    EXPECT_EQ(mesh->vertUsedNum(), 16);
    EXPECT_EQ(mesh->trianglesUsedNum(), 24);
    // The engine mesh, as the mesh filter on the mesh's own scene object holds it.
    auto filter = mesh->sceneObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    // Kept by reference over the later updates, so the checks through m hold only while Update
    // writes into this same Mesh.
    const Mesh& m = *filter->mesh;
    EXPECT_EQ(m.GetName(), "TestMesh");
    // The whole buffers are handed over, not just the 16 used vertices and 24 used indices; there
    // are two indices to a vertex.
    ASSERT_EQ(m.vertices.size(), 300u);
    ASSERT_EQ(m.colors32.size(), 300u);
    ASSERT_EQ(m.triangles.size(), 600u);
    EXPECT_EQ(m.vertices[12].x, 19.5f) << "item c's top-left";
    // Quad number 3 owns indices 18 to 23 (3 x 6) and vertices 12 to 15 (3 x 4); its two triangles
    // share the edge 13-14.
    EXPECT_EQ((std::vector<int32_t>(m.triangles.begin() + 18, m.triangles.begin() + 24)), (std::vector<int32_t>{12, 13, 14, 14, 13, 15}));
    EXPECT_EQ(m.triangles[24], 0);
    // Vertex 16 is the first unused slot: unused colours are white, while unused positions and
    // indices are zero.
    EXPECT_EQ(m.colors32[16], Color32(255, 255, 255, 255));
    EXPECT_EQ(mesh->sceneObject()->layer(), SceneObject::NameToLayer("HUD"));
    EXPECT_EQ(mesh->sceneObject()->transform()->localPosition().z, 1);

    // A script-stopped item is not drawn, is pooled, and its slots go to the items after it.
    b->SetIsStop(true);
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 8);
    // With b's 8 vertices gone, c moves down from 12 to 4, and slots 8 to 15 of the previous frame
    // have to be blanked.
    EXPECT_EQ(c->GetRenderVertBeginIndex(), 4);
    EXPECT_EQ(m.vertices[4].x, 19.5f);
    EXPECT_EQ(m.vertices[8].x, 0) << "the tail is blanked";
    EXPECT_EQ(mesh->contentList.size(), 2u);
    EXPECT_EQ(mesh->pooledCount(), 1u);
    EXPECT_EQ(mesh->GetSpriteTemporary(), b) << "the pool hands it out again";

    // No items: everything the last update used is blanked.
    mesh->contentList.clear();
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(m.vertices[k].x, 0) << k;
    EXPECT_EQ(m.triangles[0], 0);
}

// The buffer starts at 300 vertices, room for 75 quads. The 76th needs 304, rounded up to the
// multiple of three 306; the 77th needs 308, which gives 309. The index buffer follows at twice
// that, 618.
TEST_F(HudTest, MeshGrowsToTheNeedRoundedToThree) {
    for (int i = 0; i < 76; ++i) AddSprites(*mesh, 1, static_cast<float>(i));
    mesh->Update();
    EXPECT_EQ(mesh->vertBufferNum(), 306);
    EXPECT_EQ(mesh->vertices()[0].x, -0.5f) << "data merged before the growth survives";
    // Quad 75 starts at vertex 300, the first one past the old end; its left edge is 75 - 0.5.
    EXPECT_EQ(mesh->vertices()[300].x, 74.5f);
    AddSprites(*mesh, 1, 76);
    mesh->Update();
    EXPECT_EQ(mesh->vertBufferNum(), 309);
    EXPECT_EQ(mesh->mesh()->vertices.size(), 309u);
    EXPECT_EQ(mesh->mesh()->triangles.size(), 618u);
}

TEST_F(HudTest, MeshWithoutSceneCameraKeepsItsContent) {
    auto a = AddSprites(*mesh, 1);
    mesh->Update();
    // Stopped while a camera is still set, so the next update would pool the item if the missing
    // camera did not hold it back.
    a->SetIsStop(true);
    mesh->sceneCamera = nullptr;
    mesh->Update();
    EXPECT_EQ(mesh->mesh()->vertices[0].x, -0.5f);
    EXPECT_EQ(mesh->contentList.size(), 1u) << "finished items stay";
    mesh->sceneCamera = camera;
    // mesh->sceneCamera still holds a non-null pointer here, so a plain null test in Update would
    // not notice the destruction.
    DestroyImmediate(camera);
    mesh->Update();
    EXPECT_EQ(mesh->contentList.size(), 1u) << "a destroyed camera counts as none";
}

// A released skip item waits in the pool when a blood item is asked for. It cannot serve, so it is
// destroyed and a new item is made, which leaves the pool empty.
TEST_F(HudTest, PoolDropsAnItemOfAnotherKind) {
    auto skip = mesh->GetSkipTemporary();
    mesh->AppendContent(skip);
    mesh->ReleaseTemporary(skip);
    auto bar = mesh->GetBloodTemporary();
    // Both pointers are cast to the common base so that items of two different classes can be
    // compared by identity.
    EXPECT_NE(std::static_pointer_cast<HUDBaseContent>(bar), std::static_pointer_cast<HUDBaseContent>(skip));
    EXPECT_EQ(bar->GetParentMesh(), mesh);
    EXPECT_TRUE(skip->IsDestroyed());
    EXPECT_EQ(mesh->pooledCount(), 0u);
}

TEST_F(HudTest, OverrunsRaiseInsteadOfTouchingMemory) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas in the table capture nothing and therefore convert
        // to it.
        void (*spoil)(HUDBaseMesh&, HUDSpriteContent&);
    };
    const Case cases[] = {
        {"used count past the buffer, no quads",
         [](HUDBaseMesh&, HUDSpriteContent& item) {
             while (!item.quads.empty()) item.ReleaseTemporary(item.quads.back());
             // With no quads left, the used count is the one thing that can run past the buffer.
             item.SetVertUsedNum(1000);
         }},
        {"negative used count", [](HUDBaseMesh&, HUDSpriteContent& item) {
             item.quads.clear();
             item.SetTrianglesUsedNum(-6);
         }},
        {"short verts", [](HUDBaseMesh&, HUDSpriteContent& item) { item.verts.resize(2); }},
        {"short triangles", [](HUDBaseMesh&, HUDSpriteContent& item) { item.triangles.clear(); }},
        {"more quads than the buffers hold",
         [](HUDBaseMesh&, HUDSpriteContent& item) {
             // The element is copied first because vector::assign must not be given a reference
             // into the vector it overwrites.
             auto q = item.quads[0];
             item.quads.assign(40, q);
         }},
        {"null quad", [](HUDBaseMesh&, HUDSpriteContent& item) { item.quads.push_back(nullptr); }},
        {"short mesh color32", [](HUDBaseMesh& m, HUDSpriteContent&) { m.color32.resize(10); }},
        {"null in contentList", [](HUDBaseMesh& m, HUDSpriteContent&) { m.contentList.push_back(nullptr); }},
        {"item used after its Destroy", [](HUDBaseMesh&, HUDSpriteContent& item) { item.Destroy(); }},
    };
    for (const auto& c : cases) {
        // Called again by hand for every case, because the spoiled mesh of the previous one cannot
        // be used further.
        SetUp();
        auto item = AddSprites(*mesh, 2);
        // A good update first, so the exception expected below can come from nothing but the
        // spoiling. EXPECT_THROW accepts types derived from engine::Exception too.
        mesh->Update();
        c.spoil(*mesh, *item);
        EXPECT_THROW(mesh->Update(), engine::Exception) << c.name;
    }
    // The mesh itself after its Destroy.
    SetUp();
    auto item = AddSprites(*mesh, 1);
    mesh->Destroy();
    // Destroying the mesh takes its items along, which is why the item's Append below raises as
    // well.
    EXPECT_TRUE(item->IsDestroyed());
    EXPECT_THROW(mesh->Update(), ObjectDisposedException);
    EXPECT_THROW(mesh->GetSkipTemporary(), ObjectDisposedException);
    EXPECT_THROW(item->Append("w1h1"), ObjectDisposedException);
}

// The failing frame writes vertices 4 to 11 and indices 6 to 17 before it meets the null entry.
// The next good frame uses 4 vertices, as the last good one did, so blanking by the last finished
// count alone would leave two quads on screen.
TEST_F(HudTest, AFrameThatFailsPartWayLeavesNoStaleQuads) {
    AddSprites(*mesh, 1);
    mesh->Update();
    AddSprites(*mesh, 2, 10);  // merged by the frame that fails on the null entry after it
    mesh->contentList.push_back(nullptr);
    EXPECT_THROW(mesh->Update(), engine::Exception);
    // Drops both the two-quad item and the null entry, leaving the first item.
    mesh->contentList.resize(1);
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 4);
    for (int k = 4; k < 12; ++k) EXPECT_EQ(mesh->vertices()[k].x, 0) << k;
    for (int k = 6; k < 18; ++k) EXPECT_EQ(mesh->triangleList()[k], 0) << k;
}
