/*
 * Lays out text items with a fixed-metric font and checks the quads they give to the HUD mesh.
 * Each character makes two quads, a shadow and the text itself, so it takes 8 vertices and 12
 * indices; an item's shadow quads come before its text quads. SetText builds the item's own
 * buffers, and mesh Update then merges them. The tests also cover clearing after shorter texts,
 * buffer growth, and the renewal of UVs when the font's atlas is rebuilt.
 */
#include "tests/support/FixedMetricFace.h"
#include "HudFixture.h"
#include "hud/HUDTextContent.h"

using namespace engine;
using namespace hudtest;

namespace {

// Distinct characters enough to make the font's atlas grow (and so move every glyph).
void GrowAtlas(Font& font) {
    std::u16string many;
    // Consecutive code points from U+4E00, so no character repeats.
    for (int i = 0; i < 300; ++i) many.push_back(static_cast<char16_t>(0x4e00 + i));
    font.PrepareGlyphs(many, 64);
}

}  // namespace

class TextTest : public HudTest {
protected:
    // The base SetUp has to run first because it provides the mesh that gets the font and the
    // renderer here.
    void SetUp() override {
        HudTest::SetUp();
        font = qmtest::MakeFixedFont();
        mesh->font = font;
        mesh->AddMeshRenderer(font, 3);
    }
    // Makes a red text item with its anchor at (x, y) and appends it; the position is set before
    // SetText lays the characters out.
    std::shared_ptr<HUDTextContent> Text(const std::string& s, float x = 0, float y = 0) {
        auto t = mesh->GetTextTemporary();
        t->SetStartVertPos(x, y);
        t->SetText(s, Color(1, 0, 0, 1));
        mesh->AppendContent(t);
        return t;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, TwoCharactersUnderTheirShadowCentredOnTheAnchor) {
    auto pad = Text("");  // an empty text first: it takes no vertices
    auto t = Text("ab", 1, 2);
    EXPECT_EQ(mesh->meshRenderer()->sharedMaterial(), font->material());
    mesh->Update();
    EXPECT_EQ(t->GetVertUsedNum(), 16);
    EXPECT_EQ(t->GetTrianglesUsedNum(), 24);
    EXPECT_EQ(mesh->vertUsedNum(), 16);
    // Size 18: advance 9, glyph box 9 x 14 font pixels; W = 18, pen from -9.
    const auto& v = mesh->vertices();
    struct Corner {
        int index;
        float x, y;
    };
    // Font pixels become units at 1 to 0.01. Vertices 0 to 7 are the two shadow quads, shifted by
    // (0.01, -0.01), and 8 to 15 the text quads. Corners run from top-left clockwise, so 8 is the
    // top-left of a, at 1 - 0.09, and 12 the top-left of b, at 1.
    for (auto c : {Corner{8, 1 - 0.09f, 2 + 0.14f}, Corner{9, 1.0f, 2 + 0.14f}, Corner{10, 1.0f, 2.0f}, Corner{11, 1 - 0.09f, 2.0f},
                   Corner{12, 1.0f, 2 + 0.14f}, Corner{0, 1 - 0.08f, 2 + 0.13f}, Corner{2, 1.01f, 1.99f}}) {
        EXPECT_NEAR(v[c.index].x, c.x, 1e-5f) << c.index;
        EXPECT_NEAR(v[c.index].y, c.y, 1e-5f) << c.index;
    }
    EXPECT_EQ(mesh->mesh()->colors32[0], Color32(0, 0, 0, 255)) << "shadow";
    EXPECT_EQ(mesh->mesh()->colors32[8], Color32(255, 0, 0, 255)) << "text";
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyphInfo(U'a', 18, FontStyle::Normal, g));
    EXPECT_EQ(mesh->uvList()[8], g.uv[0]);
    // The first text quad follows two shadow quads of 6 indices each, hence the offset 12. Its
    // triangles share the diagonal 8-10, unlike those of a sprite quad.
    EXPECT_EQ((std::vector<int32_t>(mesh->triangleList().begin() + 12, mesh->triangleList().begin() + 18)),
              (std::vector<int32_t>{8, 9, 10, 8, 10, 11}));
    Rect r = t->GetRect();
    EXPECT_NEAR(r.x, 1 - 0.09f, 1e-5f);
    EXPECT_NEAR(r.width, 0.18f, 1e-5f);
    EXPECT_NEAR(r.height, 0.14f, 1e-5f);
}

TEST_F(TextTest, ShorterAndEmptyTextsLeaveNothingBehind) {
    auto t = Text("abcd");
    mesh->Update();
    // Four characters at 8 vertices each; the two-character text below leaves slots 16 to 31 to be
    // cleared, positions to zero and colours to white.
    EXPECT_EQ(mesh->vertUsedNum(), 32);
    t->SetText("ab", Color(1, 1, 1, 1));
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 16);
    EXPECT_EQ(t->verts[16].x, 0) << "the longer text's slots are cleared";
    EXPECT_EQ(t->color32[31], Color32(255, 255, 255, 255));
    EXPECT_EQ(mesh->mesh()->vertices[16].x, 0);
    t->SetText("", Color(1, 1, 1, 1));
    // Two frames, so that the zero count of an empty text is seen to last beyond the update right
    // after SetText.
    for (int frame = 0; frame < 2; ++frame) {
        mesh->Update();
        EXPECT_EQ(t->GetVertUsedNum(), 0) << frame;
        EXPECT_EQ(mesh->vertUsedNum(), 0) << frame;
        EXPECT_EQ(mesh->mesh()->vertices[0].x, 0) << frame;
        EXPECT_EQ(mesh->mesh()->triangles[0], 0) << frame;
    }
}

TEST_F(TextTest, AtlasRebuildRenewsUVsOfSubscribedItemsOnly) {
    auto kept = Text("ab");
    // SetText is repeated on a subscribed item, which has to stay subscribed through it.
    kept->SetText("ab", Color(1, 1, 1, 1));
    kept->SetText("ab", Color(1, 1, 1, 1));
    EXPECT_TRUE(kept->subscribed());
    auto cleared = Text("ab");
    mesh->ReleaseTemporary(cleared);
    EXPECT_FALSE(cleared->subscribed());
    std::weak_ptr<HUDTextContent> dropped;
    {
        auto t = std::make_shared<HUDTextContent>();
        // The mesh supplies the font, so SetText can subscribe, but the item is not appended: t is
        // its one owner outside the subscription.
        t->SetParentMesh(mesh);
        t->SetText("ab", Color(1, 1, 1, 1));
        dropped = t;
    }
    EXPECT_TRUE(dropped.expired()) << "the subscription does not keep an item alive";
    // Slot 8 is the first corner of the text quad of a. Both values are copied before the atlas
    // grows, as the rebuild rewrites the uvs of subscribed items in place.
    Vector2 before = kept->uvs[8], clearedBefore = cleared->uvs[8];
    GrowAtlas(*font);
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyphInfo(U'a', 18, FontStyle::Normal, g));
    // Had the glyph stayed where it was, the two checks below would hold without any renewal.
    ASSERT_NE(g.uv[0], before) << "the atlas grew and moved the glyph";
    EXPECT_EQ(kept->uvs[8], g.uv[0]);
    EXPECT_EQ(cleared->uvs[8], clearedBefore);
}

TEST_F(TextTest, SetTextWithoutFontDoesNothingAndStopRenderHidesUntilRecovered) {
    auto bare = std::make_shared<HUDTextContent>();
    bare->SetText("ab", Color(1, 1, 1, 1));
    EXPECT_EQ(bare->GetVertUsedNum(), 0);
    EXPECT_FALSE(bare->subscribed());
    auto t = Text("abc");
    // Three characters need 24 vertices, which fits the 30 the item starts with.
    EXPECT_EQ(t->GetVertBufferNum(), 30);
    t->SetText("abcd", Color(1, 1, 1, 1));
    EXPECT_EQ(t->GetVertBufferNum(), 62) << "32 needed reaches 30: grown to 32 + 30";
    // The item stays in the mesh and keeps its text, so RecoverRender brings back all 32 vertices
    // without another SetText.
    t->StopRender();
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 0);
    t->RecoverRender();
    mesh->Update();
    EXPECT_EQ(mesh->vertUsedNum(), 32);
}
