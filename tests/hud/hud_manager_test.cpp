/*
 * Runs the HUD manager against packaged assets as it creates the skip, blood and text meshes,
 * draws them and destroys them. Creation is asynchronous, so tests issue the calls, run frames
 * with FrameUntil until the callbacks have counted up, and then look at the meshes. Drawing needs
 * both an enabled manager and a scene camera. The later tests let these steps overlap, with a
 * second creation or a Destroy arriving while a load is under way.
 */
#include <string>
#include <vector>

#include "HudPackage.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "hud/HUDBaseMesh.h"
#include "hud/HUDSkipContent.h"
#include "hud/SkipMotionCurveScriptable.h"

using namespace engine;
using namespace hudtest;

namespace {

// An item that only notes when its mesh updates it.
struct Probe : HUDSkipContent {
    // The journal is borrowed, not owned, so it has to outlive each update of the probe. No curve
    // set is needed, because this Update replaces the one that reads it.
    Probe(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void Update() override { journal->push_back(name); }
    std::vector<std::string>* journal;
    std::string name;
};

}  // namespace

class HudManagerTest : public HudPackageTest {
protected:
    // Each callback adds one through the caller's pointer, so the count reaches 3 when the last
    // mesh is ready, in whichever order the loads finish. The counter must live until then.
    void CreateAll(int* done) {
        manager->CreateSkipMesh(kDigits, 5, [done] { ++*done; });
        manager->CreateBloodMesh(kBars, 4, [done] { ++*done; });
        manager->CreateTextMesh(kFont, 6, [done] { ++*done; });
    }
};

TEST_F(HudManagerTest, CreatesTheThreeMeshesAndDrawsAfterEveryFrameInTheirOrder) {
    EXPECT_EQ(manager->GetCamera(), hudCamera);
    int done = 0;
    CreateAll(&done);
    ASSERT_TRUE(FrameUntil([&] { return done == 3; }));
    auto skip = manager->GetSkipMesh();
    ASSERT_TRUE(skip && manager->GetBloodMesh() && manager->GetTextMesh());
    EXPECT_EQ(skip->sceneObject()->transform()->parent(), hudObject->transform());
    EXPECT_EQ(skip->sceneObject()->GetName(), "SkipMesh");
    EXPECT_EQ(skip->meshRenderer()->sortingOrder, 5);
    EXPECT_EQ(skip->meshRenderer()->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(skip->meshRenderer()->receiveShadows);
    EXPECT_EQ(skip->meshRenderer()->sharedMaterial()->shader()->GetName(), "Sprites/Default");
    EXPECT_NE(manager->GetTextMesh()->font, nullptr);
    EXPECT_EQ(skip->vertBufferNum(), 300);
    EXPECT_NE(skip->FindSprite("crit"), nullptr) << "the atlas's sprite map is the mesh's";

    // A created mesh calls back before returning and loads nothing.
    int again = 0;
    manager->CreateSkipMesh("HUD/none.spriteatlas", 1, [&] { ++again; });
    EXPECT_EQ(again, 1);

    // Nothing is drawn before the scene camera is set, then every frame in text, blood, skip order.
    std::vector<std::string> journal;
    manager->GetSkipMesh()->AppendContent(std::make_shared<Probe>(&journal, "skip"));
    manager->GetBloodMesh()->AppendContent(std::make_shared<Probe>(&journal, "blood"));
    manager->GetTextMesh()->AppendContent(std::make_shared<Probe>(&journal, "text"));
    // Enabling also switches the HUD camera on, yet the next frame updates nothing while the scene
    // camera is unset.
    manager->SetEnabled(true);
    EXPECT_TRUE(hudCamera->enabled());
    Frame();
    EXPECT_TRUE(journal.empty());
    manager->UpdateSceneCamera(sceneCamera);
    EXPECT_EQ(skip->sceneCamera, sceneCamera);
    Frame();
    // This order does not follow the sorting orders given at creation, which are 6 for text, 4 for
    // blood and 5 for skip.
    EXPECT_EQ(journal, (std::vector<std::string>{"text", "blood", "skip"}));
    manager->SetEnabled(false);
    EXPECT_FALSE(hudCamera->enabled());
    Frame();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(HudManagerTest, FloatingNumbersReachTheEngineMesh) {
    int done = 0;
    CreateAll(&done);
    ASSERT_TRUE(FrameUntil([&] { return done == 3; }));
    auto curves = std::dynamic_pointer_cast<SkipMotionCurveScriptable>(resources->LoadScriptableObject("HUD/skip_curves.asset"));
    ASSERT_TRUE(curves);
    auto rise = curves->GetCurveData("rise");
    ASSERT_TRUE(rise);
    EXPECT_EQ(rise->duration, 500) << "the first of two sets of one name";
    manager->UpdateSceneCamera(sceneCamera);
    manager->SetEnabled(true);
    auto skip = manager->GetSkipMesh();
    auto n = skip->GetSkipTemporary();
    n->SetCurveData(rise);
    n->SetStartVertPos(1, 2);
    n->Append("1");
    n->Append("2");
    // The layout is computed after the last Append, since each further digit shifts the centred
    // row.
    n->CalcQuadsVert();
    skip->AppendContent(n);
    Frame();
    auto filter = hudObject->transform()->Find("SkipMesh")->gameObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    // A reference to the engine's own mesh, so the checks after later frames read the updated
    // vertices.
    const Mesh& m = *filter->mesh;
    ASSERT_EQ(m.vertices.size(), 300u);
    // Digits 0.2 x 0.3 units side by side about (1, 2), at age 0.
    EXPECT_NEAR(m.vertices[0].x, 0.8f, 1e-5f);
    // Together the digits are 0.4 wide and span x from 0.8 to 1.2; half of 0.3 above y = 2 puts
    // the top at 2.15.
    EXPECT_NEAR(m.vertices[0].y, 2.15f, 1e-5f);
    EXPECT_NEAR(m.vertices[7].x, 1.2f, 1e-5f);
    // Index 11 is the last of the second quad's six and points at its bottom-right vertex, 7.
    EXPECT_EQ(m.triangles[11], 7);
    Frame();
    EXPECT_GT(m.vertices[0].y, 2.15f) << "the curve moves it up";
    // Once the set's 500 ms are over, the mesh drops the item from its list and takes it back into
    // the pool. The 100 frames are only an upper limit.
    ASSERT_TRUE(FrameUntil([&] { return skip->contentList.empty(); }, 100));
    EXPECT_EQ(m.vertices[0].x, 0) << "a finished number is blanked";
    EXPECT_EQ(skip->pooledCount(), 1u);
}

TEST_F(HudManagerTest, CreationsInFlightJoinOrReplaceAndNeverOrphanAMesh) {
    int first = 0, second = 0, lost = 0, good = 0;
    manager->CreateSkipMesh(kDigits, 5, [&] { ++first; });
    // The same path joins the load already under way: both callbacks run once, but the sorting
    // order 9 is ignored.
    manager->CreateSkipMesh(kDigits, 9, [&] { ++second; });
    manager->CreateBloodMesh("HUD/never.spriteatlas", 4, [&] { ++lost; });
    // A different path replaces the pending creation instead of waiting behind it, and one mesh
    // serves both callbacks.
    manager->CreateBloodMesh(kBars, 4, [&] { ++good; });
    ASSERT_TRUE(FrameUntil([&] { return first && good; }));
    // The extra frames give a late load time to arrive, so a repeated callback or a stray mesh
    // would show up in the counts below.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(manager->GetSkipMesh()->meshRenderer()->sortingOrder, 5) << "the first call's order";
    EXPECT_EQ(good, 1);
    EXPECT_EQ(lost, 1) << "the waiting callback moved to the creation that loads";
    int meshes = 0;
    // The HUD camera is a child of the same object and is left out; the comparison adds 1 for each
    // other child.
    for (const auto& child : hudObject->transform()->children()) meshes += child->GetName() != "HUDCamera";
    EXPECT_EQ(meshes, 2);
}

TEST_F(HudManagerTest, DestroyBeforeTheAtlasDropsTheCreationAndDestroyLeavesTheCamera) {
    // A texture that is no atlas: the mesh is made, its sprites never come.
    int called = 0;
    manager->CreateSkipMesh("HUD/digits_sheet.png", 5, [&] { ++called; });
    // The wait is for the mesh and not for the callback, which does not come for this texture.
    ASSERT_TRUE(FrameUntil([&] { return manager->GetSkipMesh() != nullptr; }));
    auto early = manager->GetSkipMesh();
    EXPECT_NE(early->meshRenderer()->sharedMaterial()->GetTexture("_MainTex"), nullptr);
    // A font still loading when Destroy comes creates its mesh on arrival.
    int text = 0;
    manager->CreateTextMesh(kFont, 6, [&] { ++text; });
    manager->UpdateSceneCamera(sceneCamera);
    // Destroy clears the existing mesh and the scene camera but keeps the HUD camera, and it does
    // not cancel the font load.
    manager->Destroy();
    EXPECT_TRUE(early->IsDestroyed());
    EXPECT_EQ(manager->GetSkipMesh(), nullptr);
    EXPECT_EQ(manager->GetSceneCamera(), nullptr);
    EXPECT_EQ(manager->GetCamera(), hudCamera);
    ASSERT_TRUE(FrameUntil([&] { return text == 1; }));
    EXPECT_NE(manager->GetTextMesh(), nullptr);
    EXPECT_TRUE(early->sceneObject()->IsDestroyed());
    // The dropped creation neither runs its callback nor holds up a new one.
    int again = 0;
    manager->CreateSkipMesh(kDigits, 5, [&] { ++again; });
    ASSERT_TRUE(FrameUntil([&] { return again == 1; }));
    // Checked after the new creation has finished, so the dropped callback has had many chances to
    // run.
    EXPECT_EQ(called, 0);
    EXPECT_NE(manager->GetSkipMesh()->FindSprite("crit"), nullptr);
}

TEST_F(HudManagerTest, QuitDestroysTheMeshesAndNoCameraChildIsFine) {
    int done = 0;
    CreateAll(&done);
    ASSERT_TRUE(FrameUntil([&] { return done == 3; }));
    // Kept here because the manager lets go of the mesh on quit, and its destroyed state is read
    // afterwards.
    auto text = manager->GetTextMesh();
    manager->SetEnabled(true);
    manager->OnAppQuit();
    EXPECT_TRUE(text->IsDestroyed());
    EXPECT_EQ(manager->GetTextMesh(), nullptr);
    EXPECT_FALSE(hudCamera->enabled());

    auto bare = SceneObject::Create("Bare")->AddComponent<HUDManager>();
    EXPECT_EQ(bare->GetCamera(), nullptr);
    // With no camera there is nothing to switch on; this call and the frame after it only have to
    // pass without an error.
    bare->SetEnabled(true);
    Frame();
}
