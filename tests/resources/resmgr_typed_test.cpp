// Typed loads: kind filters, sprites made from textures, all assets, scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include "resources/GAssetBundleLoader.h"
#include "tests/resources/resmgr_fixture.h"

namespace resmgr_test {
namespace {

// Runs each test on a packaged catalogue whose table has one extra row, so that a path can be
// listed and still have no asset behind it. That keeps two failures apart: a listed path without
// an asset ends in a null result, while an unlisted one gets no callback at all.
class Typed : public ResMgrTest {
protected:
    void SetUp() override {
        ResMgrTest::SetUp();
        UsePackageCatalogue();
        // Listed in the table, absent from its bundle.
        const std::string table = DataFolder() + "bundles_table.txt";
        // The row is appended before Init, so the manager starts from a table that already lists
        // it. The part after the bar names the bundle, here the one the real UI assets come from.
        engine::files::WriteText(table, engine::files::ReadText(table) + "UI/ghost.txt|ui\n");
        manager_->Init();
    }
};

// Asks for every path through each typed loader. A loader answers null when the asset is of
// another kind, so a wrong kind and an unlisted path look the same to a synchronous caller.
TEST_F(Typed, SynchronousKindFilters) {
    struct Case {
        const char* path;
        bool texture, texture2D, sprite, text, material;
    } cases[] = {
        {"UI/icon.png", true, true, true, false, false},      // a texture; LoadSprite makes a sprite of it
        {"UI/button.png", false, false, true, false, false},  // a sprite asset: no texture
        {"UI/hello.txt", false, false, false, true, false},
        {"Common/default.mat", false, false, false, false, true},
        {"UI/main.spriteatlas", false, false, false, false, false},
        {"UI/none.png", false, false, false, false, false},  // not in the table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager_->LoadTexture(c.path) != nullptr, c.texture) << c.path;
        EXPECT_EQ(manager_->LoadTexture2D(c.path) != nullptr, c.texture2D) << c.path;
        EXPECT_EQ(manager_->LoadSprite(c.path) != nullptr, c.sprite) << c.path;
        EXPECT_EQ(manager_->LoadTextAsset(c.path) != nullptr, c.text) << c.path;
        EXPECT_EQ(manager_->LoadMaterial(c.path) != nullptr, c.material) << c.path;
        EXPECT_EQ(manager_->LoadAudioClip(c.path), nullptr) << c.path;
        EXPECT_EQ(manager_->LoadPrefab(c.path), nullptr) << c.path;
    }
}

TEST_F(Typed, AsynchronousKindFiltersCallBackWithNullForOtherKinds) {
    std::vector<std::string> results;
    // The inner lambda is generic because each loader passes its callback a pointer of a different
    // type. It keeps `what` by value, since note has returned long before the callback runs, and
    // results by reference.
    auto note = [&](const char* what) { return [&results, what](auto asset) { results.push_back(std::string(what) + (asset ? "+" : "-")); }; };
    manager_->LoadTexture2DAsync("UI/icon.png", note("tex"));
    manager_->LoadTexture2DAsync("UI/hello.txt", note("tex"));
    manager_->LoadTextAssetAsync("UI/hello.txt", note("text"));
    manager_->LoadSpriteAsync("UI/icon.png", note("sprite"));
    manager_->LoadMaterialAsync("UI/hello.txt", note("mat"));
    manager_->LoadFontAsync("UI/icon.png", note("font"));
    manager_->LoadAssetAsync("UI/ghost.txt", note("any"));          // no such asset: null
    manager_->LoadAssetAsync("UI/missing.txt", note("never"));      // not in the table: never
    manager_->LoadTextAssetAsync("UI/", note("never"));
    // No callback in this frame's call.
    EXPECT_TRUE(results.empty());
    // Nine requests are made but seven answers are awaited: the two labelled "never" must not call
    // back.
    ASSERT_TRUE(FrameUntil([&] { return results.size() == 7; }));
    // The extra frames give a stray eighth callback time to show itself before the list is
    // compared.
    Frames(3);
    // Sorting leaves the order of completion out of the comparison; only the set of outcomes
    // matters.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<std::string>{"any-", "font-", "mat-", "sprite+", "tex+", "tex-", "text+"}));
    // Seven loads of one bundle: seven references on it and on its dependency.
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 7);
    EXPECT_EQ(manager_->ReferenceCountOf("base"), 7);
}

TEST_F(Typed, SpritesFromTexturesAreNewAndCarryTheirSettings) {
    auto a = manager_->LoadSprite("UI/icon.png");
    auto b = manager_->LoadSprite("UI/icon.png");
    ASSERT_TRUE(a && b);
    // Each load wraps the texture in a sprite of its own, while the texture underneath is shared.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->normalizedPivot().x, 0.5f);
    EXPECT_EQ(a->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(a->extrude(), 0u);
    EXPECT_EQ(a->meshType(), engine::SpriteMeshType::Tight);

    auto bordered = manager_->LoadSpriteWithBorder("UI/icon.png", {1, 2, 3, 4});
    ASSERT_NE(bordered, nullptr);
    EXPECT_EQ(bordered->rect().width, static_cast<float>(a->texture()->width()));
    EXPECT_EQ(bordered->extrude(), 1u);
    EXPECT_EQ(bordered->meshType(), engine::SpriteMeshType::FullRect);
    EXPECT_EQ(bordered->border().w, 4.0f);

    // A sprite asset is handed over as it is, without the border.
    auto asset = manager_->LoadSprite("UI/button.png");
    auto same = manager_->LoadSpriteWithBorder("UI/button.png", {9, 9, 9, 9});
    EXPECT_EQ(asset, same);
    // The asset keeps its own border of 2; the 9 passed in is ignored.
    EXPECT_EQ(same->border().x, 2.0f);
}

TEST_F(Typed, AllAssetsOfTheBundleAndSceneBundles) {
    auto all = manager_->LoadAllAsset("UI/hello.txt");
    ASSERT_TRUE(all.has_value());
    // The path only picks the bundle. The text file here and the icon below both lead to the same
    // six assets.
    EXPECT_EQ(all->size(), 6u);
    std::optional<size_t> count;
    manager_->LoadAllAssetAsync("UI/icon.png", [&](std::vector<GResManager::ObjectPtr> assets) { count = assets.size(); });
    ASSERT_TRUE(FrameUntil([&] { return count.has_value(); }));
    EXPECT_EQ(*count, 6u);
    manager_->LoadScene("Scripts/GameMain.js");
    EXPECT_EQ(manager_->ReferenceCountOf("scripts"), 1);
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 3);
}

// Nothing hands the manager to the loader, so the reference on the scripts bundle is the proof
// that the read went through it. An absent module gives nullopt, which stays distinct from an
// empty file.
TEST_F(Typed, ScriptModulesAreReadThroughTheManager) {
    GAssetBundleLoader loader;
    std::string debugPath;
    EXPECT_EQ(loader.ReadFile("GameMain.js", debugPath), "module.exports = 1;\n");
    EXPECT_EQ(manager_->ReferenceCountOf("scripts"), 1);
    EXPECT_EQ(loader.ReadFile("Absent.js", debugPath), std::nullopt);
}

}  // namespace
}  // namespace resmgr_test
