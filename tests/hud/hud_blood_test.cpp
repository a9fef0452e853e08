/*
 * Drives the bars and sprite items of a HUD mesh frame by frame and reads back progress values and
 * generated vertices. A bar stacks bottom, middle and top quads: SetProgress moves the top at
 * once, while after a drop the middle holds for 0.3 s of game time and then loses 0.03 a frame
 * until it meets the value. Frame supplies both the clock and the mesh update, in that order. The
 * sprite test uses the mesh directly and gives its item an explicit start position.
 */
#include "HudFixture.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDSpriteContent.h"

using namespace engine;
using namespace hudtest;

namespace {

struct Bar {
    std::shared_ptr<HUDBloodContent> item;
    float middle() const { return item->middleQuad->GetProgress(); }
};

}  // namespace

class BarTest : public HudTest {
protected:
    // The order of the Add calls sets the vertex order. Without the middle, the top is the second
    // quad, at vertices 4 to 7.
    Bar MakeBar(bool withMiddle = true) {
        auto item = mesh->GetBloodTemporary();
        item->AddBottom("bar");
        if (withMiddle) item->AddMiddle("bar");
        item->AddTop("bar");
        mesh->AppendContent(item);
        return {item};
    }
    // One frame: the clock moves, then the mesh updates its items.
    void Frame(float dt = 1.0f / 60) {
        Tick(dt);
        mesh->Update();
    }
};

TEST_F(BarTest, TrailHoldsThenShrinksPerFrameUntilItMeetsTheValue) {
    Bar bar = MakeBar();
    Frame();
    bar.item->SetProgress(0.5f);
    EXPECT_EQ(bar.item->topQuad->GetProgress(), 0.5f);
    EXPECT_EQ(bar.middle(), 1);
    float start = GameClock().Time();
    // Reading the clock instead of counting frames keeps rounding in the sums of 1/60 from
    // deciding when the hold ends.
    while (GameClock().Time() - start <= 0.3f) {
        Frame();
        if (GameClock().Time() - start <= 0.3f) {
            EXPECT_EQ(bar.middle(), 1) << "held";
        }
    }
    // The frame that passed the hold already shrank once.
    EXPECT_FLOAT_EQ(bar.middle(), 0.97f);
    // Sixteen more frames make 17 shrinks: 1 - 17 * 0.03 = 0.49, already below the value. The next
    // frame sets the trail to exactly 0.5.
    for (int i = 1; i < 17; ++i) Frame();
    EXPECT_NEAR(bar.middle(), 0.49f, 1e-4f);
    Frame();
    EXPECT_EQ(bar.middle(), 0.5f);
}

TEST_F(BarTest, SecondDropRestartsTheHoldAndRisesAndDirectSetsActAtOnce) {
    Bar bar = MakeBar();
    bar.item->SetProgress(0.8f);
    for (int i = 0; i < 12; ++i) Frame();  // 0.2 s into the hold
    bar.item->SetProgress(0.6f);
    for (int i = 0; i < 12; ++i) Frame();  // 0.4 s after the first drop, 0.2 s after the second
    EXPECT_EQ(bar.middle(), 1) << "the second drop restarted the hold";
    // The rest of the hold uses up about six of these frames. Some 16 shrinks remain, and 14 are
    // enough to take the trail from 1 past 0.6, where it settles.
    for (int i = 0; i < 22; ++i) Frame();  // the trail shrinks below 0.9
    ASSERT_LT(bar.middle(), 0.9f);
    bar.item->SetProgress(0.9f);
    Frame();
    EXPECT_EQ(bar.middle(), 0.9f) << "a rise above the trail moves it at once, during a hold too";
    // Passing false skips the trail: both quads change inside the call, with no frame in between.
    bar.item->SetProgress(0.3f, false);
    EXPECT_EQ(bar.middle(), 0.3f);
    EXPECT_EQ(bar.item->topQuad->GetProgress(), 0.3f);
}

TEST_F(BarTest, PausedTimeHoldsForeverButAShrinkCountsFrames) {
    Bar bar = MakeBar();
    bar.item->SetProgress(0.5f);
    // The hold counts game time, so at scale 0 sixty frames add nothing to it.
    GameClock().SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(bar.middle(), 1);
    GameClock().SetTimeScale(1);
    // Twenty frames are a third of a second: the hold is over, and the trail has shrunk a little
    // but is still far from 0.5.
    for (int i = 0; i < 20; ++i) Frame();
    float shrinking = bar.middle();
    ASSERT_LT(shrinking, 1);
    GameClock().SetTimeScale(0);
    Frame();
    EXPECT_NEAR(bar.middle(), shrinking - 0.03f, 1e-5f);
}

TEST_F(BarTest, RateIsDrawnWithinTheSprite) {
    Bar bar = MakeBar(false);
    struct Case {
        float rate, right, uRight;
    };
    // The "bar" sprite is 2 wide, over u 0.2 to 0.4.
    for (auto c : {Case{0.5f, 0, 0.3f}, Case{1.5f, 1, 0.4f}, Case{-0.5f, -1, 0.2f}, Case{1, 1, 0.4f}}) {
        // The right edge is -1 + 2 * rate and its u is 0.2 + 0.2 * rate, so 0.5 gives 0 and 0.3.
        // Rates outside 0 to 1 are clamped for drawing only.
        bar.item->SetProgress(c.rate, false);
        Frame();
        const auto& v = mesh->mesh()->vertices;
        const auto& uv = mesh->mesh()->uv;
        // Top quad: vertices 4 to 7; top-right is 5.
        EXPECT_NEAR(v[5].x, c.right, 1e-5f) << c.rate;
        EXPECT_NEAR(uv[5].x, c.uRight, 1e-5f) << c.rate;
        EXPECT_NEAR(uv[4].x, 0.2f, 1e-5f);
        EXPECT_EQ(bar.item->topQuad->GetProgress(), c.rate) << "the stored rate keeps the value";
    }
    // Centred on the anchor's x, its top half its height below the anchor.
    EXPECT_NEAR(mesh->mesh()->vertices[0].x, -1, 1e-5f);
    EXPECT_NEAR(mesh->mesh()->vertices[0].y, -0.25f, 1e-5f);
    EXPECT_NEAR(mesh->mesh()->vertices[3].y, -0.75f, 1e-5f);
}

TEST_F(BarTest, MissingQuadsChangeOnlyWhatExists) {
    auto item = mesh->GetBloodTemporary();
    item->AddBottom("nope");
    EXPECT_EQ(item->bottomQuad, nullptr);
    EXPECT_TRUE(item->quads.empty());
    item->AddMiddle("bar");
    mesh->AppendContent(item);
    item->SetProgress(0.2f);
    // Half a second is well past the hold, so a trail able to move would have done so.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(item->middleQuad->GetProgress(), 1) << "no top quad: the trail never moves";
    item->SetProgress(0.2f, false);
    EXPECT_EQ(item->middleQuad->GetProgress(), 0.2f);
}

TEST_F(HudTest, SpriteItemsSitSideBySideCentred) {
    auto item = mesh->GetSpriteTemporary();
    item->SetStartVertPos(1, 1);
    item->SetSprite("w1h1");
    item->SetSprite("w2h1");
    // An unknown name adds no quad and no width. The other two are 3 wide together and centred on
    // x = 1, so they run from -0.5 to 2.5 and meet at 0.5.
    item->SetSprite("missing");
    mesh->AppendContent(item);
    Tick();
    mesh->Update();
    const auto& v = mesh->mesh()->vertices;
    EXPECT_EQ(mesh->vertUsedNum(), 8);
    EXPECT_NEAR(v[0].x, -0.5f, 1e-5f);
    EXPECT_NEAR(v[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(v[4].x, 0.5f, 1e-5f);
    EXPECT_NEAR(v[5].x, 2.5f, 1e-5f);
    EXPECT_NEAR(v[0].y, 1.5f, 1e-5f);
    EXPECT_EQ(mesh->mesh()->colors32[0], Color32(255, 255, 255, 255));
    // The item stays with the mesh while stopped, so RecoverRender brings it back without a second
    // AppendContent.
    item->StopRender();
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 0) << "stopped until RecoverRender";
    item->RecoverRender();
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 8);
}
