// The canvas update registry, graphic rebuilds and mesh modifiers, materials, culling masks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayoutRebuilder.h"
#include "engine/ui/UIMeshModifier.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRectMask.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// An element that writes down what the registry asks of it.
class Recorder : public SceneComponent, public UICanvasElement {
public:
    Log* log = nullptr;
    std::function<void(CanvasUpdate)> during;
    // Logs the name and the stage number before running the hook, so a callback that throws has
    // already left its entry. The layout stages show as 0 to 2 and the graphic stages as 3 and 4,
    // so "p0" is element p at the first layout stage.
    void OnLayoutRebuilt(CanvasUpdate stage) override {
        log->push_back(GetName() + std::to_string(int(stage)));
        if (during) during(stage);
    }
    void OnLayoutCompleted() override { log->push_back(GetName() + "L"); }
    void OnGraphicUpdateCompleted() override { log->push_back(GetName() + "G"); }
    std::shared_ptr<Transform> elementTransform() const override { return transform(); }
};

// A graphic that counts its mesh fills.
class CountingImage : public UIImage {
public:
    int fills = 0;
    void OnMeshRebuild(UIVertexBuffer& vb) override {
        ++fills;
        UIImage::OnMeshRebuild(vb);
    }
};

// Appends a marker vertex and says whether it was enabled.
class Marker : public UIMeshModifier {
public:
    Log* log = nullptr;
    void OnMeshRebuild(UIVertexBuffer& vb) override {
        // The count is taken before the marker's own vertex is added, so it tells how many
        // vertices the fill left: "on4" means enabled, after a plain four-vertex quad.
        log->push_back(std::string(isActiveAndEnabled() ? "on" : "off") + std::to_string(vb.vertexCount()));
        vb.AddVertex(UIVertex{});
    }
};

// Each test gets an emptied world holding one canvas. The player is a process-wide singleton, so
// the world is reset on both sides of a test, and nothing registered by one test can be served in
// the next.
class CanvasUpdate_ : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override { Player::Get().Reset(); }
    std::shared_ptr<Recorder> Element(const std::string& name, Transform* parent) {
        auto r = SceneObject::Create(name, parent)->AddComponent<Recorder>();
        r->SetName(name);
        // The recorder borrows the fixture's log. TearDown resets the world while the log is still
        // alive, so the pointer does not dangle.
        r->log = &log;
        return r;
    }
    // With both anchors and the pivot at (0, 0), the size delta is the size itself and the
    // anchored position is the offset from the parent's lower left corner. So r reads as a plain
    // rectangle in the parent's space.
    std::shared_ptr<CountingImage> Image(const std::string& name, Transform* parent, Rect r = {0, 0, 100, 100}) {
        auto o = SceneObject::Create(name, parent);
        auto rect = o->AddComponent<UIRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(r.size());
        rect->SetAnchoredPosition(r.position());
        return o->AddComponent<CountingImage>();
    }
    void Frame() { Player::Get().Step(0.016f); }

    std::shared_ptr<SceneObject> canvasObject;
    Log log;
};

TEST_F(CanvasUpdate_, ServesStagesInOrderParentsFirstOncePerRegistration) {
    auto parent = Element("p", canvasObject->transformPtr());
    auto child = Element("c", parent->sceneObject()->transformPtr());
    // The child is queued before its parent on purpose: the expected log has "p0" before "c0", so
    // the order comes from the hierarchy and not from registration.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(child);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(parent);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(child);  // already queued
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(child);
    EXPECT_TRUE(CanvasUpdateRegistry::IsQueuedForLayoutRebuild(*child));
    Frame();
    // A stage is finished for both elements before the next one begins, and the completion calls
    // follow the last layout stage. The parent was not queued for graphics, so stages 3 and 4 name
    // the child alone. The child's second registration adds no second set of entries.
    EXPECT_EQ(log, (Log{"p0", "c0", "p1", "c1", "p2", "c2", "pL", "cL", "c3", "c4", "cG"}));
    EXPECT_FALSE(CanvasUpdateRegistry::IsQueuedForLayoutRebuild(*child));
    log.clear();
    // The first frame emptied the queues, so a second one without a new registration has nothing
    // to serve.
    Frame();
    EXPECT_TRUE(log.empty()) << "served once";
}

TEST_F(CanvasUpdate_, ForcedUpdateServesAtOnceAndRefusesToNest) {
    auto a = Element("a", canvasObject->transformPtr());
    auto b = Element("b", canvasObject->transformPtr());
    // Both flags start as the opposite of what is expected, so the test fails if the callback
    // never runs.
    bool rebuildingLayout = false, rebuildingGraphics = true;
    LogCapture logs;
    a->during = [&](CanvasUpdate stage) {
        // The earlier layout stages pass untouched. The checks and the exception happen once, in
        // the last layout stage, after "a2" is written.
        if (stage != CanvasUpdate::PostLayout) return;
        rebuildingLayout = CanvasUpdateRegistry::IsRebuildingLayout();
        rebuildingGraphics = CanvasUpdateRegistry::IsRebuildingGraphics();
        EXPECT_FALSE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(b)) << "that queue is being served";
        // The graphic queue is still open while layout is being served, so b gets its graphic
        // stages later in this same pass. Its layout registration was refused, which is why the
        // log has "b3" but no "b0".
        EXPECT_TRUE(CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(b));
        Canvas::ForceUpdateCanvases();  // refused: no nested pass
        throw InvalidOperationException("a failing element");
    };
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(a);
    // Registering queues the element and starts no pass by itself.
    EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingLayout());
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(rebuildingLayout);
    EXPECT_FALSE(rebuildingGraphics);
    EXPECT_EQ(log, (Log{"a0", "a1", "a2", "aL", "b3", "b4", "bG"})) << "the pass goes on after the exception";
    // The callback provokes three things: a registration in the queue being served, a nested pass
    // and the exception. The log holds three errors.
    EXPECT_EQ(logs.Messages(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(logs.Contains("a failing element"));
}

TEST_F(CanvasUpdate_, UnregisteredDestroyedAndReleasedElementsAreNotServed) {
    auto a = Element("a", canvasObject->transformPtr());
    auto b = Element("b", canvasObject->transformPtr());
    auto c = Element("c", canvasObject->transformPtr());
    auto d = Element("d", canvasObject->transformPtr());
    for (auto& e : {a, b, c, d}) CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(e);
    // Runs during a's first stage, before d's turn, so d is never called at all. It runs again at
    // the later stages, where d is already gone and the call changes nothing.
    a->during = [&](CanvasUpdate) { CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(*d); };
    CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(*b);
    engine::Destroy(c.get());  // destroyed at the frame's end, after the pass: still served
    Frame();
    EXPECT_EQ(log, (Log{"a0", "c0", "a1", "c1", "a2", "c2", "aL", "cL"}));
    log.clear();
    // The local pointer still holds c, but the frame's end has destroyed it as a component.
    // Registering it then leads to no call, while b is served normally although it was removed
    // earlier.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(c);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(b);  // back after its removal
    Frame();
    EXPECT_EQ(log, (Log{"b0", "b1", "b2", "bL"}));
}

TEST_F(CanvasUpdate_, DirtyGraphicsRebuildOnceAFrameWithTheirModifiers) {
    // The rectangle is 30 by 40 at (10, 20). The offset belongs to the transform, so it must not
    // appear in the vertices, which run from (0, 0) to (30, 40).
    auto img = Image("img", canvasObject->transformPtr(), {10, 20, 30, 40});
    img->SetColor({1, 0, 0, 1});
    EXPECT_EQ(img->fills, 0) << "rebuilds wait for the update";
    Frame();
    ASSERT_EQ(img->fills, 1);
    const auto& mesh = img->mesh();
    ASSERT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.GetVertex(0).position, Vector3(0, 0, 0)) << "local space, from the pivot";
    EXPECT_EQ(mesh.GetVertex(2).position, Vector3(30, 40, 0));
    EXPECT_EQ(mesh.GetVertex(1).uv0, Vector4(0, 1, 0, 0));
    EXPECT_EQ(mesh.GetVertex(3).color, Color32(255, 0, 0, 255));
    // Vertices go from lower left to upper left, upper right and lower right. The two triangles
    // share the diagonal from 0 to 2.
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(img->depth(), 0);
    Frame();
    EXPECT_EQ(img->fills, 1) << "nothing changed";

    auto marker = img->sceneObject()->AddComponent<Marker>();
    marker->log = &log;
    // The colour is the same as before. The modifier's arrival and this call fall in one frame and
    // still cost a single fill.
    img->SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(img->fills, 2) << "the modifier's arrival marks the graphic";
    // Disabling the modifier marks the graphic as well, which gives the third fill.
    marker->SetEnabled(false);
    Frame();
    // The second entry says 4 and not 5 or more, so each rebuild starts from an empty buffer and
    // does not add to the last mesh. The final count of 5 is the quad plus the marker's vertex.
    EXPECT_EQ(log, (Log{"on4", "off4"})) << "modifiers run after the fill, enabled or not";
    EXPECT_EQ(img->mesh().vertexCount(), 5);

    img->SetColor({0, 1, 0, 1});
    // Fills at once, outside a frame, and clears the vertex mark, so the frame that follows finds
    // nothing to do.
    img->RebuildImmediately();
    EXPECT_EQ(img->fills, 4);
    EXPECT_FALSE(img->verticesDirty());
    EXPECT_EQ(img->mesh().GetVertex(0).color, Color32(0, 255, 0, 255));
    Frame();
    EXPECT_EQ(img->fills, 4) << "the immediate rebuild took the mark";

    img->sceneObject()->SetActive(false);
    // The change is made while the object is inactive. The frame skips it, and the fifth fill
    // comes with the first update after the object is active again.
    img->SetColor({0, 0, 1, 1});
    Frame();
    EXPECT_EQ(img->fills, 4) << "an inactive graphic keeps its mark";
    img->sceneObject()->SetActive(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(img->fills, 5);
    EXPECT_EQ(img->depth(), 0) << "a forced update draws too";
}

TEST_F(CanvasUpdate_, MarkingARectangleRebuildsItsLayoutAndGraphics) {
    auto img = Image("img", canvasObject->transformPtr());
    Frame();
    auto rect = img->GetComponent<UIRect>();
    // The frame before has used up the marks made when the image was created, so the mark seen
    // below comes from this test.
    EXPECT_FALSE(UILayoutRebuilder::IsMarkedForRebuild(*rect));
    rect->SetSizeDelta({50, 50});
    UILayoutRebuilder::MarkLayoutForRebuild(rect);
    // Marking the same rectangle twice before a frame is served as one rebuild: one fill from the
    // first frame and one from this, so two in all.
    UILayoutRebuilder::MarkLayoutForRebuild(rect);
    EXPECT_TRUE(UILayoutRebuilder::IsMarkedForRebuild(*rect));
    Frame();
    EXPECT_FALSE(UILayoutRebuilder::IsMarkedForRebuild(*rect));
    EXPECT_EQ(img->fills, 2);
    // The pivot is the lower left corner, so the opposite vertex equals the new size.
    EXPECT_EQ(img->mesh().GetVertex(2).position, Vector3(50, 50, 0));
    UILayoutRebuilder::MarkLayoutForRebuild(nullptr);  // nothing to mark
}

TEST_F(CanvasUpdate_, MaterialsAndTextures) {
    auto img = Image("img", canvasObject->transformPtr());
    // A copy of the shared pointer, not a reference. It keeps the old material alive across the
    // reset at the end, so the new default cannot appear at the same address and the last
    // comparison means something.
    const auto def = Material::defaultUIMaterial();
    EXPECT_EQ(img->material(), def);
    EXPECT_FALSE(img->hasOwnMaterial());
    EXPECT_EQ(def->shader()->GetName(), "UI/Default");
    EXPECT_TRUE(def->HasProperty("_MainTex"));
    EXPECT_EQ(def->GetTexture("_MainTex"), nullptr) << "each graphic brings its texture";
    const auto& white = Texture2D::whiteTexture();
    EXPECT_EQ(white->width(), 4);
    EXPECT_EQ(white->GetPixel(3, 3), Color32(255, 255, 255, 255));
    // With no sprite, and no texture in the material, the image falls back to the white texture.
    // The steps below add a material texture and then a sprite, and each takes precedence over the
    // one before.
    EXPECT_EQ(img->mainTexture(), white);

    auto own = std::make_shared<Material>(Shader::Find("UI/Own"));
    auto tex = std::make_shared<Texture2D>(8, 8);
    own->SetTexture("_MainTex", tex);
    img->SetMaterial(own);
    EXPECT_TRUE(img->materialDirty());
    EXPECT_EQ(img->material(), own);
    EXPECT_EQ(img->mainTexture(), tex) << "an image without a sprite shows its material's texture";
    auto atlas = std::make_shared<Texture2D>(64, 32);
    img->sprite = Sprite::Create(atlas, {16, 8, 32, 16}, {0.5f, 0.5f});
    EXPECT_EQ(img->mainTexture(), atlas);
    // The sprite is assigned directly, and the test then marks the vertices itself so that the
    // frame writes the new texture coordinates.
    img->SetVerticesDirty();
    Frame();
    EXPECT_FALSE(img->materialDirty());
    // The region starts at (16, 8) and is 32 by 16 in a 64 by 32 atlas. The low corner is 16/64
    // and 8/32, both 0.25; the high corner is 48/64 and 24/32, both 0.75.
    EXPECT_EQ(img->mesh().GetVertex(0).uv0, Vector4(0.25f, 0.25f, 0, 0)) << "the sprite's region";
    EXPECT_EQ(img->mesh().GetVertex(2).uv0, Vector4(0.75f, 0.75f, 0, 0));
    // Null means back to the shared default, not an image without a material.
    img->SetMaterial(nullptr);
    EXPECT_EQ(img->material(), def);

    Player::Get().Reset();
    EXPECT_NE(Material::defaultUIMaterial(), def) << "a fresh world, fresh shared resources";
}

TEST_F(CanvasUpdate_, RectMasksCullWhatLiesWhollyOutside) {
    // The mask spans (0, 0) to (100, 100); graphics inside, across the edge, flush with it,
    // outside, and outside but not maskable.
    auto maskRect = SceneObject::Create("mask", canvasObject->transformPtr())->AddComponent<UIRect>();
    // With the pivot in the corner, the mask's rectangle starts at its own origin, so the case
    // rectangles below can be read directly against (0, 0) to (100, 100).
    maskRect->SetPivot({0, 0});
    maskRect->SetAnchoredPosition({0, 0});
    auto mask = maskRect->sceneObject()->AddComponent<UIRectMask>();
    Transform* under = maskRect->sceneObject()->transformPtr();
    struct Case {
        const char* name;
        Rect rect;
        bool maskable;
        bool culled;
    } cases[] = {
        {"inside", {10, 10, 20, 20}, true, false},  {"across", {90, 90, 20, 20}, true, false},
        {"flush", {100, 0, 10, 10}, true, false},   {"outside", {200, 0, 10, 10}, true, true},
        {"exempt", {200, 0, 10, 10}, false, false},
    };
    std::vector<std::shared_ptr<CountingImage>> images;
    for (const Case& c : cases) {
        images.push_back(Image(c.name, under, c.rect));
        // Set before the first frame, so the first culling pass already knows which graphics are
        // exempt.
        images.back()->SetMaskable(c.maskable);
    }
    Frame();
    int depth = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->culled(), cases[i].culled) << cases[i].name;
        // A culled graphic has depth -1 and uses up no number. The expected depths are therefore
        // 0, 1, 2, -1 and 3: "flush" touches the mask at x = 100 and is kept, and "exempt" follows
        // it directly.
        EXPECT_EQ(images[i]->depth(), cases[i].culled ? -1 : depth++) << cases[i].name;
    }
    images[3]->GetComponent<UIRect>()->SetAnchoredPosition({50, 50});
    Frame();
    EXPECT_FALSE(images[3]->culled()) << "moved back in";
    // At x = 500 the graphic would be culled again by a live mask. The mask is disabled in the
    // same frame, so the result shows that a disabled one has no effect.
    images[3]->GetComponent<UIRect>()->SetAnchoredPosition({500, 50});
    mask->SetEnabled(false);
    Frame();
    EXPECT_FALSE(images[3]->culled()) << "no live mask";
}

}  // namespace
