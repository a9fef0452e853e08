// The UI particle graphic: taking the system over at creation, stepping it once a frame in
// the right hook, re-initialising on material changes only, and one quad per live particle
// with the texture sheet mapped to UV rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/screen/UIParticleSystem.h"

namespace {

using engine::Particle;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Builds a canvas with a particle system and its UI graphic on one object. Several tests call
// SetUp again inside a loop, which empties the scene so each case begins with a newly initialised
// graphic.
class UIParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.Reset();
        canvasObject = engine::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        // Equal to the 0.02 passed to Step, so a particle ages by the same amount whichever clock
        // the graphic uses.
        engine::GameClock().SetFixedDeltaTime(0.02f);
    }
    void TearDown() override { player.Reset(); }

    // A system that does not play by itself, of maximum `max`, under the canvas; `before`
    // adjusts it before the graphic takes it over.
    template <class Before>
    void Make(int max, Before before) {
        // The order matters: the graphic takes over the system when it is added, so the system
        // must already be there and fully adjusted.
        auto o = engine::SceneObject::Create("fx", canvasObject->transformPtr());
        ps = o->AddComponent<ParticleSystem>();
        // With its own playback off, the particles present are the ones a test emits or sets.
        ps->main().playOnStart = false;
        ps->main().SetMaxParticles(max);
        before(*ps);
        ui = o->AddComponent<UIParticleSystem>();
    }
    void Make(int max = 100) {
        Make(max, [](ParticleSystem&) {});
    }
    // The defaults describe a particle at the start of its life, with 1 of 1 second remaining and
    // thus progress 0.
    static Particle At(Vector3 position, float size = 10, float rotation = 0, float remaining = 1, float start = 1) {
        Particle p;
        p.position = position;
        p.startSize = size;
        p.rotation = rotation;
        p.remainingLifetime = remaining;
        p.startLifetime = start;
        p.startColor = {10, 20, 30, 40};
        return p;
    }
    // Replaces the live particles and rebuilds the mesh without a frame in between, so positions
    // and lifetimes are exactly those given. The result has four vertices per drawn particle.
    std::vector<engine::UIVertex> Quads(std::vector<Particle> live) {
        ps->SetParticles(live);
        ui->RebuildImmediately();
        return ui->mesh().vertices();
    }
    // Copies a single particle, so the tests that use it emit exactly one. The change in its
    // lifetime measures how far the system was stepped.
    float Remaining() {
        std::vector<Particle> one(1);
        ps->GetParticles(one);
        return one[0].remainingLifetime;
    }

    engine::Player& player = engine::Player::Get();
    std::shared_ptr<engine::SceneObject> canvasObject;
    std::shared_ptr<engine::Canvas> canvas;
    std::shared_ptr<ParticleSystem> ps;
    std::shared_ptr<UIParticleSystem> ui;
};

void ExpectCorners(const std::vector<engine::UIVertex>& v, const std::vector<Vector2>& corners, const char* what) {
    // A fatal assertion leaves just this helper, which is enough to keep the loop from indexing
    // past a short vertex list.
    ASSERT_EQ(v.size(), corners.size()) << what;
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(v[i].position.x, corners[i].x, 1e-4f) << what << " vertex " << i;
        EXPECT_NEAR(v[i].position.y, corners[i].y, 1e-4f) << what << " vertex " << i;
        EXPECT_EQ(v[i].position.z, 0.0f);
    }
}

void ExpectUV(const std::vector<engine::UIVertex>& v, Vector4 r, const std::string& what) {
    ASSERT_EQ(v.size(), 4u) << what;
    // The rectangle holds the minimum u and v in x and y and the maximum in z and w. Corners run
    // bottom left, top left, top right, bottom right, the same order as the positions.
    const Vector2 expected[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].uv0.x, expected[i].x, 1e-6f) << what << " vertex " << i;
        EXPECT_NEAR(v[i].uv0.y, expected[i].y, 1e-6f) << what << " vertex " << i;
        EXPECT_EQ(v[i].uv0.z, 0.0f);
        EXPECT_EQ(v[i].uv0.w, 0.0f);
    }
}

// The new maximum is the smaller of the system's own and the cap, with a negative cap counting as
// 0: 100 with 15 gives 15, 10 stays 10, and -4 gives 0.
TEST_F(UIParticleSystemTest, CreationCapsTheMaximumAndSwitchesTheRendererOff) {
    struct Case { int max, cap, expected; };
    for (Case c : {Case{100, 15, 15}, Case{1000, 15, 15}, Case{10, 15, 10}, Case{100, -4, 0}}) {
        SetUp();
        auto o = engine::SceneObject::Create("fx", canvasObject->transformPtr());
        ps = o->AddComponent<ParticleSystem>();
        ps->main().SetMaxParticles(c.max);
        // The renderer is given a material so that finding null afterwards proves the takeover
        // cleared it.
        ps->renderer()->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Particles/Standard")));
        // The component is made before it is attached because the cap is read during attachment;
        // setting it afterwards would be too late for this initialisation.
        auto fresh = std::make_shared<UIParticleSystem>();
        fresh->maxParticleCount = c.cap;
        o->AddComponent(fresh);
        EXPECT_EQ(ps->main().maxParticles(), c.expected) << c.max << " capped at " << c.cap;
        EXPECT_FALSE(ps->renderer()->enabled());
        EXPECT_EQ(ps->renderer()->sharedMaterial(), nullptr);
        EXPECT_TRUE(fresh->enabled());
        EXPECT_FALSE(fresh->raycastTarget);
        EXPECT_EQ(fresh->mainTexture(), engine::Texture2D::whiteTexture());
    }
    // With no particle system beside it, the graphic switches itself off, and it still does not
    // take pointer hits.
    auto bare = engine::SceneObject::Create("bare", canvasObject->transformPtr())->AddComponent<UIParticleSystem>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_FALSE(bare->raycastTarget);
}

TEST_F(UIParticleSystemTest, TheCapActsAtTheNextInitialisationAfterAMaterialOrTextureChange) {
    Make();
    // Creation has already used the default cap of 15, so this value waits. Three plain frames do
    // not apply it. The caps then fall to 5, 3 and 2, so each check passes only if its own change
    // caused a new initialisation.
    ui->maxParticleCount = 5;
    for (int i = 0; i < 3; ++i) player.Step(0.02f);
    EXPECT_EQ(ps->main().maxParticles(), 15);
    auto textured = std::make_shared<engine::Material>(engine::Shader::Find("UI/Default"));
    auto picture = std::make_shared<engine::Texture2D>(8, 8);
    textured->SetTexture("_MainTex", picture);
    ui->SetMaterial(textured);
    player.Step(0.02f);
    EXPECT_EQ(ps->main().maxParticles(), 5);
    EXPECT_EQ(ui->mainTexture(), picture);
    // The material's texture changes: initialised again.
    ui->maxParticleCount = 3;
    // The material object stays the same and just its texture is replaced, so comparing material
    // references alone would miss this change.
    textured->SetTexture("_MainTex", nullptr);
    player.Step(0.02f);
    EXPECT_EQ(ps->main().maxParticles(), 3);
    EXPECT_EQ(ui->mainTexture(), engine::Texture2D::whiteTexture());
    // Another shader: initialised again.
    ui->maxParticleCount = 2;
    ui->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("UI/Additive")));
    player.Step(0.02f);
    EXPECT_EQ(ps->main().maxParticles(), 2);
}

// With no texture in the material the graphic shows the white one, so the two differ permanently.
// That difference must not count as a change, or the system would be initialised again every
// frame.
TEST_F(UIParticleSystemTest, AnUntexturedMaterialIsNotTakenAgainEveryFrame) {
    for (bool own : {false, true}) {
        SetUp();
        Make();
        if (own) {
            ui->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("UI/Plain")));
            ui->material()->SetTexture("_MainTex", nullptr);
            // Lets the initialisation caused by the new material happen now, before the markers
            // below are set.
            player.Step(0.02f);
        }
        // Shape scaling and the lower cap act as markers. A further initialisation would bring the
        // maximum down to 4, so 15 after five frames means none took place.
        ps->main().scalingMode = engine::ParticleScalingMode::Shape;
        ui->maxParticleCount = 4;
        for (int i = 0; i < 5; ++i) player.Step(0.02f);
        EXPECT_EQ(ps->main().scalingMode, engine::ParticleScalingMode::Shape) << (own ? "own material" : "default material");
        EXPECT_EQ(ps->main().maxParticles(), 15);
        EXPECT_EQ(ui->mainTexture(), engine::Texture2D::whiteTexture());
    }
}

// With fixedTime set, the system advances in the late hook; without it, in the ordinary one.
// Calling each hook by hand shows which one moves the particle's lifetime and that the other
// leaves it alone.
TEST_F(UIParticleSystemTest, StepsOncePerFrameInTheHookItsFlagNames) {
    for (bool fixed : {true, false}) {
        SetUp();
        Make();
        ui->fixedTime = fixed;
        ps->Emit(1);
        player.Step(0.02f);  // the graphic's first step pauses the system
        ASSERT_TRUE(ps->isPaused());
        float before = Remaining();
        // Both hooks run in this frame, so a loss of 0.02 and not 0.04 proves that one of them
        // held back.
        player.Step(0.02f);
        EXPECT_NEAR(Remaining(), before - 0.02f, 1e-5f) << "one step a frame";
        before = Remaining();
        ui->OnFrame();
        EXPECT_NEAR(Remaining(), fixed ? before : before - 0.02f, 1e-5f) << "during the frame, fixedTime " << fixed;
        before = Remaining();
        ui->OnLateFrame();
        EXPECT_NEAR(Remaining(), fixed ? before - 0.02f : before, 1e-5f) << "after the frame, fixedTime " << fixed;
    }
}

TEST_F(UIParticleSystemTest, NotPlayingItIsMarkedDirtyButNotStepped) {
    Make();
    ps->Emit(1);
    player.Step(0.02f);
    engine::App().isPlaying = false;
    // The rebuild uses up the dirty mark left by the earlier frame, so the mark found at the end
    // comes from the hooks called below.
    ui->RebuildImmediately();
    float before = Remaining();
    ui->OnFrame();
    // Repeating the call with the flag off covers the ordinary hook in both settings, so the
    // unchanged lifetime is due to not playing and not to the flag.
    ui->fixedTime = false;
    ui->OnFrame();
    ui->OnLateFrame();
    EXPECT_EQ(Remaining(), before);
    EXPECT_TRUE(ui->verticesDirty());
}

TEST_F(UIParticleSystemTest, QuadsAreSquaresOfTheParticleSizeTurnedByItsRotation) {
    Make();
    auto v = Quads({At({5, 5, 0})});
    // Half of size 10 is 5, so a centre at (5, 5) spans 0 to 10 on both axes.
    ExpectCorners(v, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "rotation 0");
    ExpectUV(v, {0, 0, 1, 1}, "no sheet");
    EXPECT_EQ(v[0].color, (engine::Color32{10, 20, 30, 40}));
    EXPECT_EQ(v[0].normal, engine::UIVertex::simpleVert().normal);
    // Two triangles share the four vertices.
    EXPECT_EQ(ui->mesh().indices().size(), 6u);
    // right = (0, -5), up = (5, 0)
    ExpectCorners(Quads({At({5, 5, 0}, 10, 90)}), {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, "rotation 90");
    EXPECT_EQ(Quads({}).size(), 0u);
}

// The sheet is 4 by 2, so 8 frames, and progress is 1 - remaining / start. At 0.5 the whole sheet
// gives frame 4, which is column 0 of row 1, or u 0 to 0.25 and v 0.5 to 1. A single row counts
// its 4 columns only, so 0.5 gives column 2. Rows climb with v from 0.
TEST_F(UIParticleSystemTest, TheSheetMapsProgressToATile) {
    struct Case { const char* what; engine::ParticleSheetAnimation mode; int row, cycles; engine::MinMaxCurve fot; float remaining, start; Vector4 uv; };
    using A = engine::ParticleSheetAnimation;
    const auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const auto quarter = engine::AnimationCurve::Constant(0, 1, 0.25f);
    // The constant 0.25 moves the same particle from frame 4 to frame 6. The line curve at
    // progress 0.25 gives frame 2. With two curves the lower one wins: its 0.25 gives frame 2,
    // where the line at 0.9 would give 7. Two cycles at 0.5 make 1, which wraps to frame 0. A
    // start lifetime of 0 must not turn into a division result, so it also gives frame 0.
    Case cases[] = {
        {"whole sheet at 0.5", A::WholeSheet, 0, 1, 0.0f, 0.5f, 1, {0, 0.5f, 0.25f, 1}},
        {"single row 1 at 0.5", A::SingleRow, 1, 1, 0.0f, 0.5f, 1, {0.5f, 0.5f, 0.75f, 1}},
        {"a positive constant", A::WholeSheet, 0, 1, 0.25f, 0.5f, 1, {0.5f, 0.5f, 0.75f, 1}},
        {"the curve", A::WholeSheet, 0, 1, engine::MinMaxCurve(1, line), 0.75f, 1, {0.5f, 0, 0.75f, 0.5f}},
        {"the lower curve first", A::WholeSheet, 0, 1, engine::MinMaxCurve(1, quarter, line), 0.1f, 1, {0.5f, 0, 0.75f, 0.5f}},
        {"two cycles wrap", A::WholeSheet, 0, 2, 0.0f, 0.5f, 1, {0, 0, 0.25f, 0.5f}},
        {"no lifetime: frame 0", A::WholeSheet, 0, 1, 0.0f, 0, 0, {0, 0, 0.25f, 0.5f}},
        {"another type: frame 0", static_cast<A>(7), 0, 1, 0.0f, 0.5f, 1, {0, 0, 0.25f, 0.5f}},
    };
    for (const auto& c : cases) {
        SetUp();
        // The sheet is set up before the graphic is added, since the tile counts are taken at
        // initialisation.
        Make(100, [&](ParticleSystem& s) {
            auto& sheet = s.textureSheetAnimation();
            sheet.enabled = true;
            sheet.SetNumTilesX(4), sheet.SetNumTilesY(2);
            sheet.animation = c.mode, sheet.rowIndex = c.row, sheet.cycleCount = c.cycles;
            sheet.frameOverTime = c.fot;
        });
        ExpectUV(Quads({At({0, 0, 0}, 2, 0, c.remaining, c.start)}), c.uv, c.what);
    }
}

// Switching the sheet on later is not a material change, so no new initialisation counts its
// tiles, and the quad keeps UVs from 0 to 1 despite the 4 columns.
TEST_F(UIParticleSystemTest, ASheetSwitchedOnAfterInitialisationShowsTheWholeImage) {
    Make();
    ps->textureSheetAnimation().enabled = true;
    ps->textureSheetAnimation().SetNumTilesX(4);
    ExpectUV(Quads({At({0, 0, 0}, 2, 0, 0.5f, 1)}), {0, 0, 1, 1}, "frames counted at initialisation: none");
}

TEST_F(UIParticleSystemTest, WorldParticlesComeIntoLocalSpaceAndShapeScalingDividesByTheScaleFactor) {
    Make(100, [](ParticleSystem& s) { s.main().simulationSpace = engine::ParticleSimulationSpace::World; });
    ui->transform()->SetPosition({100, 0, 0});
    // The graphic sits at x = 100, so the world point (105, 5) becomes the local (5, 5) and gives
    // the same square as an unmoved particle.
    ExpectCorners(Quads({At({105, 5, 0})}), {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "world space");
    ps->main().simulationSpace = engine::ParticleSimulationSpace::Local;
    ps->main().scalingMode = engine::ParticleScalingMode::Shape;
    canvas->scaleFactor = 2;
    // The position is divided by the scale factor, (10, 10) / 2 = (5, 5), but the size is not: a
    // size of 2 still reaches 1 to either side. Space and scaling mode are read at each rebuild,
    // so changing them needs no new initialisation.
    ExpectCorners(Quads({At({10, 10, 0}, 2)}), {{4, 4}, {4, 6}, {6, 6}, {6, 4}}, "shape scaling");
}

TEST_F(UIParticleSystemTest, NoMoreQuadsThanTheBufferAndNoneWhileInactive) {
    Make();
    // Raising the maximum after the takeover lets the system hold 20 particles, but the graphic's
    // buffer still has the 15 places from initialisation, so 60 vertices come out.
    ps->main().SetMaxParticles(20);
    std::vector<Particle> twenty(20, At({0, 0, 0}));
    EXPECT_EQ(Quads(twenty).size(), 15u * 4);
    ui->gameObject()->SetActive(false);
    engine::UIVertexBuffer vb;
    // A vertex left in the buffer beforehand shows that the rebuild empties it even when the
    // object is inactive.
    vb.AddVertex(engine::UIVertex{});
    ui->OnMeshRebuild(vb);
    EXPECT_EQ(vb.vertexCount(), 0);
}

TEST_F(UIParticleSystemTest, ADestroyedSystemIsLoggedEachStepAndDrawsNothing) {
    Make();
    ps->Emit(3);
    player.Step(0.02f);
    engine::Destroy(ps);
    // The destruction takes effect around this frame, and its messages are not captured. The
    // capture opens afterwards, so the message it finds must come from a later step, which shows
    // that logging goes on.
    player.Step(0.02f);
    engine::LogCapture capture;
    player.Step(0.02f);
    EXPECT_TRUE(capture.Contains("Object reference not set")) << testing::PrintToString(capture.Messages());
    // Rebuilding without the system must leave an empty mesh, not the three quads of the emitted
    // particles.
    ui->RebuildImmediately();
    EXPECT_EQ(ui->mesh().vertexCount(), 0);
}

}  // namespace
