/*
 * Exercises single floating items: how quads are laid out, how buffers grow and are blanked, and
 * how a curve set moves, scales and fades the result. An item taken from the mesh gets quads by
 * Append, is laid out by CalcQuadsVert and needs a curve set before Update, which draws at the
 * current age and then adds the frame's time. Items are updated directly rather than through the
 * mesh, so a test reads one item's own buffers. The last test covers the lookup in the curve
 * asset.
 */
#include <cmath>

#include "HudFixture.h"
#include "engine/core/Exception.h"
#include "hud/HUDSkipContent.h"
#include "hud/SkipMotionCurveScriptable.h"

using namespace engine;
using namespace hudtest;

namespace {

// A template, so that quad corners and buffered vertices can both be passed whatever their point
// type, as long as it has x and y.
template <class P>
void ExpectPoint(P p, float x, float y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-5f) << what;
    EXPECT_NEAR(p.y, y, 1e-5f) << what;
}

// The duration is in milliseconds, while item ages are in seconds. The curves keep their defaults,
// which neither move nor fade an item.
std::shared_ptr<SkipMotionCurveData> CurveSet(int32_t durationMs = 1000) {
    auto d = std::make_shared<SkipMotionCurveData>();
    d->duration = durationMs;
    return d;
}

}  // namespace

TEST_F(HudTest, QuadsLayOutInRowsCentredOnTheAnchor) {
    auto item = mesh->GetSkipTemporary();
    item->Append("w2h1");
    item->CalcQuadsVert();
    const auto& c = item->quads[0]->GetVert();
    ExpectPoint(c[0], -1, 0.5f, "top-left");
    ExpectPoint(c[1], 1, 0.5f, "top-right");
    ExpectPoint(c[2], -1, -0.5f, "bottom-left");
    ExpectPoint(c[3], 1, -0.5f, "bottom-right");

    // Rows of widths 2 and 4, heights 1 and 0.5.
    item = mesh->GetSkipTemporary();
    item->Append("w2h1");
    item->InsertNewLine();
    item->Append("w2h05");
    item->Append("w2h05");
    // The rows are 1.5 high together, so they start at y = 0.75; row 0 ends at -0.25 and row 1 at
    // -0.75. Each row is centred by its own width: 2 starts at x = -1, 4 at x = -2.
    item->CalcQuadsVert();
    const auto& r0 = item->quads[0]->GetVert();
    ExpectPoint(r0[0], -1, 0.75f, "row 0 top-left");
    const auto& r1a = item->quads[1]->GetVert();
    ExpectPoint(r1a[0], -2, -0.25f, "row 1 first top-left");
    ExpectPoint(r1a[3], 0, -0.75f, "row 1 first bottom-right");
    ExpectPoint(item->quads[2]->GetVert()[3], 2, -0.75f, "row 1 second bottom-right");
    Rect r = item->GetRect();
    EXPECT_EQ(r.x, -2);
    // y comes back as 0, neither the top edge 0.75 nor the bottom edge -0.75, while x is the left
    // edge of the widest row.
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r.height, 1.5f);

    // A shorter quad sits centred on its row's middle line; scale 2 about the anchor.
    item = mesh->GetSkipTemporary();
    item->Append("w1h1");
    item->Append("w2h05");
    item->CalcQuadsVert();
    // The row is 3 wide and starts at -1.5, so the second quad begins at -0.5. Its height of 0.5
    // about the middle line puts its top at 0.25.
    ExpectPoint(item->quads[1]->GetVert()[0], -0.5f, 0.25f, "half-height quad");
    auto q = std::make_shared<HUDQuad>();
    q->SetSprite(SizedSprite(2, 1));
    q->SetStartVert(-1, 0.5f);
    q->SetScale(2);
    // The unscaled top-right corner is (-1 + 2, 0.5), and scaling doubles both parts.
    ExpectPoint(q->GetVert()[1], 2, 1, "scaled corner");
}

TEST_F(HudTest, ReleasedQuadKeepsItsRowsSize) {
    auto item = mesh->GetSkipTemporary();
    item->Append("w2h1");
    item->Append("w2h1");
    auto released = item->quads[1];
    // Releasing takes the quad out of the list and clears its sprite, but the row's width of 4 is
    // not reduced, so the remaining quad does not move to the centre.
    item->ReleaseTemporary(released);
    item->CalcQuadsVert();
    ASSERT_EQ(item->quads.size(), 1u);
    ExpectPoint(item->quads[0]->GetVert()[0], -2, 0.5f, "row still 4 wide");
    EXPECT_EQ(released->GetSprite(), nullptr);
    item->Append("w1h1");
    EXPECT_EQ(item->quads[1], released) << "the pool hands the released quad out again";
}

TEST_F(HudTest, AppendRefusesUnknownNamesRow20AndMissingMesh) {
    auto item = mesh->GetSkipTemporary();
    item->Append("nope");
    EXPECT_TRUE(item->quads.empty());
    // Nineteen breaks lead to row 19, the last of the 20 that take quads. The next break itself
    // passes; the Append after it throws and leaves the quad list as it was.
    for (int i = 0; i < 19; ++i) item->InsertNewLine();
    item->Append("w1h1");
    item->InsertNewLine();
    EXPECT_THROW(item->Append("w1h1"), IndexOutOfRangeException);
    EXPECT_EQ(item->quads.size(), 1u);
    // An item made by hand belongs to no mesh, and Append cannot work without one.
    auto orphan = std::make_shared<HUDSkipContent>();
    EXPECT_THROW(orphan->Append("w1h1"), NullReferenceException);
}

TEST_F(HudTest, ItemBuffersGrowBy30AtTheQuadThatFillsThem) {
    auto item = mesh->GetSkipTemporary();
    EXPECT_EQ(item->GetVertBufferNum(), 30);
    std::vector<std::pair<int, int>> seen;
    for (int i = 1; i <= 23; ++i) {
        int before = item->GetVertBufferNum();
        item->Append("w1h1");
        if (item->GetVertBufferNum() != before) seen.push_back({i, item->GetVertBufferNum()});
        // Seven quads use 28 of 30 vertices, just short of the first growth, so the last check can
        // tell whether old contents are carried over.
        if (i == 7) {
            item->SetCurveData(CurveSet());
            item->CalcQuadsVert();
            item->Update();
        }
    }
    // At four vertices each, quad 8 needs 32 of 30 and quad 23 needs 92 of 90. Quad 15 only
    // reaches 60 of 60, so an exactly full buffer grows too.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{8, 60}, {15, 90}, {23, 120}}));
    EXPECT_EQ(item->verts.size(), 120u);
    // A quad uses six indices for its four vertices, so two index slots per vertex leave some
    // spare.
    EXPECT_EQ(item->triangles.size(), 240u);
    EXPECT_NEAR(item->verts[0].x, -3.5f, 1e-5f) << "vertices drawn before the growth survive it";
}

TEST_F(HudTest, DefaultCurveSetLeavesTheItemStillAndStopsAtItsDuration) {
    auto item = mesh->GetSkipTemporary();
    item->SetCurveData(CurveSet());
    item->Append("w2h1");
    item->CalcQuadsVert();
    int drawn = 0;
    float t = 0, lastDrawnAt = -1;
    // The limit of 200 frames ends the loop should the item not stop by itself; about 60 are
    // expected.
    while (drawn < 200) {
        Tick();
        // Update advances the age, so the age it draws at has to be read first.
        float before = item->GetCurTime();
        item->Update();
        if (item->GetIsStop()) break;
        ++drawn, lastDrawnAt = before;
        ExpectPoint(item->verts[0], -1, 0.5f, "unmoved");
        EXPECT_EQ(item->color32[0], Color32(255, 255, 255, 255));
    }
    // The same float sums the item makes: drawn at 0, 1/60, ... up to the last t below 1.
    int expected = 0;
    for (t = 0; t < 1; t += 1.0f / 60) ++expected;
    EXPECT_EQ(drawn, expected);
    EXPECT_LT(lastDrawnAt, 1.0f);
    EXPECT_GE(item->GetCurTime(), 1.0f);
}

TEST_F(HudTest, CurvesMoveScaleAndFadeTheItem) {
    struct Case {
        const char* name;
        int32_t durationMs;
        float at;  // age when sampled
        void (*shape)(SkipMotionCurveData&);
        bool drawn;
        float x0, y0;  // top-left corner of a 2 x 1 quad at anchor (0, 0)
        uint8_t alpha;
    };
    // The unmoved top-left corner is (-1, 0.5). The linear x curve repeats after 1 s, so age 1.25
    // reads it at 0.25 and gives -1 + 0.25 = -0.75. Alpha is limited to the range 0 to 1 and its
    // byte is cut, not rounded: 0.5 * 255 = 127.5 gives 127.
    const Case cases[] = {
        {"duration 0", 0, 0, [](SkipMotionCurveData&) {}, false, 0, 0, 255},
        {"negative duration", -5, 0, [](SkipMotionCurveData&) {}, false, 0, 0, 255},
        {"y axial 1 moves down", 1000, 0, [](SkipMotionCurveData& d) { d.curve_y_axial = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 1)); }, true, -1, -0.5f, 255},
        {"x over speed 2", 1000, 0,
         [](SkipMotionCurveData& d) {
             d.curve_x_axial = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 1));
             // A speed of 2 doubles the corner as well as the move: (-1 + 1) * 2 = 0 across and
             // 0.5 * 2 = 1 up.
             d.curve_speed = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 2));
         },
         true, -2 + 2, 1 - 0, 255},
        {"second half-second repeats the first", 1500, 1.25f, [](SkipMotionCurveData& d) { d.curve_x_axial = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1)); }, true, -0.75f, 0.5f, 255},
        {"alpha 1.01 stays opaque", 1000, 0, [](SkipMotionCurveData& d) { d.curve_alpha = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 1.01f)); }, true, -1, 0.5f, 255},
        {"alpha 0.5", 1000, 0, [](SkipMotionCurveData& d) { d.curve_alpha = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 0.5f)); }, true, -1, 0.5f, 127},
        {"alpha below 0 is clear", 1000, 0, [](SkipMotionCurveData& d) { d.curve_alpha = std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, -0.3f)); }, true, -1, 0.5f, 0},
    };
    for (const auto& c : cases) {
        auto item = mesh->GetSkipTemporary();
        auto set = CurveSet(c.durationMs);
        c.shape(*set);
        item->SetCurveData(set);
        item->Append("w2h1");
        item->CalcQuadsVert();
        // Each round ages the item by 0.25 s. For 1.25 five updates run first, and the one after
        // the loop draws at that age; for 0 no round runs.
        for (float age = 0; age + 1e-4f < c.at; age += 0.25f) {
            Tick(0.25f);
            item->Update();
        }
        Tick(0.25f);
        item->Update();
        EXPECT_EQ(item->GetIsStop(), !c.drawn) << c.name;
        EXPECT_EQ(item->GetVertUsedNum(), c.drawn ? 4 : 0) << c.name;
        // An item whose duration is zero or negative stops on its first update and has no vertices
        // to compare.
        if (!c.drawn) continue;
        ExpectPoint(item->verts[0], c.x0, c.y0, c.name);
        EXPECT_EQ(item->color32[0].a, c.alpha) << c.name;
        // The wrap mode is set on the curve object the item was given, not on a copy, so other
        // items with the same set see it too.
        EXPECT_EQ(set->curve_x_axial->postWrapMode, WrapMode::Loop) << "switched on the shared curve";
    }
}

TEST_F(HudTest, ItemUpdateWithoutCurveSetRaises) {
    auto item = mesh->GetSkipTemporary();
    item->Append("w1h1");
    EXPECT_THROW(item->Update(), NullReferenceException);
}

TEST_F(HudTest, CleanUpBlanksTheSlotsOfRemovedQuads) {
    auto item = mesh->GetSkipTemporary();
    item->SetCurveData(CurveSet());
    for (int i = 0; i < 3; ++i) item->Append("w1h1");
    item->CalcQuadsVert();
    item->Update();
    item->ReleaseTemporary(item->quads[2]);
    item->Update();
    EXPECT_EQ(item->GetVertUsedNum(), 8);
    // Quad 2 held vertices 8 to 11 and indices from 12 on. The buffer keeps its length, so without
    // clearing, the removed quad would still be drawn.
    for (int k = 8; k < 12; ++k) {
        EXPECT_EQ(item->verts[k].x, 0);
        EXPECT_EQ(item->color32[k], Color32(255, 255, 255, 255));
    }
    EXPECT_EQ(item->triangles[12], 0);
    EXPECT_EQ(item->triangles[6], 4) << "quad 1's indices stay";
    // No quads at all: the used counts stay, every slot blanked.
    while (!item->quads.empty()) item->ReleaseTemporary(item->quads.back());
    item->Update();
    EXPECT_EQ(item->GetVertUsedNum(), 8);
    EXPECT_EQ(item->verts[0].x, 0);
}

TEST(CurveSets, GetCurveDataFindsTheFirstExactMatch) {
    SkipMotionCurveScriptable asset;
    EXPECT_EQ(asset.GetCurveData("crit"), nullptr) << "no list";
    EXPECT_THROW(asset.AddCurveData(std::make_shared<SkipMotionCurveData>()), NullReferenceException);
    // The list is optional: without it a lookup returns null but adding throws, so it has to be
    // created first.
    asset.curveDataList.emplace();
    auto a = std::make_shared<SkipMotionCurveData>(), b = std::make_shared<SkipMotionCurveData>();
    auto unnamed = std::make_shared<SkipMotionCurveData>();
    a->typeName = "crit", b->typeName = "crit", unnamed->typeName = std::nullopt;
    // The null entry stands first, so the lookups below have to pass over it. A name that is not
    // set is a key of its own: it matches the unnamed set, whereas the empty string matches
    // nothing here.
    asset.AddCurveData(nullptr);
    asset.AddCurveData(a);
    asset.AddCurveData(b);
    asset.AddCurveData(unnamed);
    EXPECT_EQ(asset.GetCurveData("crit"), a);
    EXPECT_EQ(asset.GetCurveData("Crit"), nullptr);
    EXPECT_EQ(asset.GetCurveData(std::nullopt), unnamed);
    EXPECT_EQ(asset.GetCurveData(""), nullptr);
    SkipMotionCurveData defaults;
    EXPECT_EQ(defaults.typeName, "");
    EXPECT_EQ(defaults.duration, 1000);
    EXPECT_EQ(defaults.curve_speed->Evaluate(0.5f), 1);
    EXPECT_EQ(defaults.curve_x_axial->Evaluate(0.5f), 0);
}
