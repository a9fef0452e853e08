// Atlas records, the atlas cache and its loads, late atlas requests and the sprite lookup.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/SpriteAtlas.h"
#include "resources/AtlasManager.h"
#include "resources/AtlasSpriteManager.h"
#include "tests/resources/resmgr_fixture.h"

namespace resmgr_test {
namespace {

// Every call makes a new sprite with its own small texture, so tests can tell two sprites of the
// same name apart by pointer.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    s->SetName(name);
    return s;
}

// "star(Clone)" is stored under "star", so the later sprite really named "star" finds its key
// taken and is left out of the map. The null entry is skipped there but still counts in the array,
// hence 3. The second AddSprites adds "moon" to the map, which then has 2 entries, but replaces
// the array, so the number falls to 1.
TEST(AtlasRecord, CloneKeysFirstOfANameAndTheLastArray) {
    AtlasInfo info;
    auto a = NamedSprite("star(Clone)"), b = NamedSprite("star"), c = NamedSprite("moon");
    info.AddSprites({a, nullptr, b});
    EXPECT_EQ(info.GetSprite("star"), a);
    EXPECT_EQ(info.GetSprite("star(Clone)"), nullptr);
    EXPECT_EQ(info.GetSpriteNum(), 3);
    info.AddSprites({c});
    EXPECT_EQ(info.GetSpriteMap().size(), 2u);
    EXPECT_EQ(info.GetSprite("star"), a);
    EXPECT_EQ(info.GetSpriteNum(), 1);
    EXPECT_EQ(info.GetSprites()->front(), c);
}

// Resource manager and atlas registry working on the packaged catalogue, with tags mapped to paths
// such as "UI/main.spriteatlas".
class Atlases : public ResMgrTest {
protected:
    // The catalogue has to be chosen before the manager's Init. The atlas registry comes last,
    // with the function that turns a tag into an asset path.
    void SetUp() override {
        ResMgrTest::SetUp();
        UsePackageCatalogue();
        manager_->Init();
        AtlasManager::GetInstance()->Init([](std::string tag) { return "UI/" + tag + ".spriteatlas"; });
    }
    // Reference counts of the atlas bundle and of the bundle it depends on, compared as a pair
    // because a load or unload has to move both together.
    std::pair<int32_t, int32_t> UiAndBase() const { return {manager_->ReferenceCountOf("ui"), manager_->ReferenceCountOf("base")}; }
};

// The first load goes from nothing to one reference on each bundle. The cached hit returns the
// same record but still adds a reference, giving (2, 2), so every load needs its own unload,
// including those answered from the cache. After the second unload the dependency is gone as well.
TEST_F(Atlases, MissLoadsAndCachesAHitReferencesBundleAndDependencies) {
    auto info = manager_->LoadAllSpriteInAtlas("UI/main.spriteatlas");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->GetSprite("left"), nullptr);
    EXPECT_EQ(info->GetSpriteNum(), 2);
    EXPECT_EQ(AtlasManager::GetInstance()->GetAtlas("UI/main.spriteatlas"), info);
    EXPECT_EQ(UiAndBase(), std::make_pair(1, 1));

    AtlasInfoPtr hit;
    manager_->LoadAllSpriteInAtlasAsync("UI/main.spriteatlas", [&](AtlasInfoPtr i) { hit = i; });
    EXPECT_EQ(hit, info);  // before the call returned
    EXPECT_EQ(UiAndBase(), std::make_pair(2, 2));
    // One release per load keeps the shared dependency while the atlas is held.
    manager_->UnloadAssetBundle("UI/main.spriteatlas");
    EXPECT_EQ(UiAndBase(), std::make_pair(1, 1));
    manager_->UnloadAssetBundle("UI/main.spriteatlas");
    EXPECT_FALSE(manager_->HasLoadedEntry("base"));
}

// The folder and the last extension are cut off before the lookup: "UI/left.png" becomes "left",
// while "left.png.meta" becomes "left.png" and matches no sprite.
TEST_F(Atlases, SpriteNamesAreDerivedLikeAssetNames) {
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"left", true}, {"UI/left.png", true}, {"right.png", true}, {"left.png.meta", false}, {"up", false}};
    for (const auto& c : cases) {
        // The first argument has no influence on the result: a filled one and an empty one must
        // find the same sprites.
        EXPECT_EQ(manager_->LoadSpriteInAtlas("ignored", "UI/main.spriteatlas", c.name) != nullptr, c.found) << c.name;
        EXPECT_EQ(manager_->LoadSpriteInAtlas("", "UI/main.spriteatlas", c.name) != nullptr, c.found) << c.name;
    }
}

// The three loads use the same bundle. The one with sprites calls back in a later frame; an empty
// atlas and a file that is no atlas do not call back at all, so a caller must not wait for an
// answer in these cases.
TEST_F(Atlases, AsynchronousMissCallsBackLaterOrNeverWithoutSprites) {
    std::shared_ptr<engine::Sprite> sprite;
    int emptyCalls = 0;
    manager_->LoadSpriteInAtlasAsync("", "UI/main.spriteatlas", "right", [&](std::shared_ptr<engine::Sprite> s) { sprite = s; });
    manager_->LoadAllSpriteInAtlasAsync("UI/empty.spriteatlas", [&](AtlasInfoPtr) { ++emptyCalls; });
    manager_->LoadAllSpriteInAtlasAsync("UI/hello.txt", [&](AtlasInfoPtr) { ++emptyCalls; });
    EXPECT_EQ(sprite, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return sprite != nullptr; }));
    // Leaves a few more frames for an unwanted callback to show up before the counter is checked.
    Frames(3);
    EXPECT_EQ(emptyCalls, 0);
    EXPECT_EQ(AtlasManager::GetInstance()->GetAtlas("UI/empty.spriteatlas"), nullptr);
    // The failed atlas loads keep the references their loads took.
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 3);
}

// Another Init replaces the tag function instead of adding one, so the request is answered once
// although the fixture had already called Init. The answer comes before RequestLateAtlas returns.
// A tag without an atlas is answered too, with null.
TEST_F(Atlases, LateRequestIsAnsweredOnceByTheLatestInit) {
    std::vector<std::string> asked;
    AtlasManager::GetInstance()->Init([&](std::string tag) {
        asked.push_back(tag);
        return "UI/" + tag + ".spriteatlas";
    });
    int answers = 0;
    std::shared_ptr<engine::SpriteAtlas> got;
    engine::SpriteAtlas::RequestLateAtlas("main", [&](std::shared_ptr<engine::SpriteAtlas> a) {
        ++answers;
        got = a;
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"main"}));
    EXPECT_EQ(answers, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->spriteCount(), 2);
    engine::SpriteAtlas::RequestLateAtlas("hello", [&](std::shared_ptr<engine::SpriteAtlas> a) {
        ++answers;
        got = a;
    });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(got, nullptr);
}

// Adding a second record under a known path is ignored, so holders of the first record keep seeing
// the registered one. Removing an unknown path does nothing, and a registered atlas is handed to
// the asynchronous callback at once. Init clears the registry, so it must not be called while its
// records are still needed.
TEST_F(Atlases, RegistryKeepsTheFirstRecordAndInitEmptiesIt) {
    auto mgr = AtlasManager::GetInstance();
    auto first = std::make_shared<AtlasInfo>(), second = std::make_shared<AtlasInfo>();
    mgr->AddAtlas("p", first);
    mgr->AddAtlas("p", second);
    EXPECT_EQ(mgr->GetAtlas("p"), first);
    mgr->RemoveAtlas("unknown");
    AtlasInfoPtr viaCallback;
    mgr->LoadAtlasAsync("p", [&](AtlasInfoPtr i) { viaCallback = i; });
    EXPECT_EQ(viaCallback, first);
    mgr->Init({});
    EXPECT_EQ(mgr->GetAtlas("p"), nullptr);
}

// The two ways of getting a sprite count differently. The texture record is kept, so asking again
// adds no reference and "ui" stays at 1; each GetSprite call loads again and adds one, which makes
// 3 after two calls.
TEST_F(Atlases, TextureRecordsAreMadeOnceAndSpritesLoadAtEveryCall) {
    auto mgr = AtlasManager::GetInstance();
    auto record = mgr->LoadTextureWithAtlasInfo("UI/icon.png");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->texturePath, "UI/icon.png");
    EXPECT_EQ(record->GetSpriteNum(), 1);
    EXPECT_EQ(mgr->LoadTextureWithAtlasInfo("UI/icon.png"), record);
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 1);

    auto sprites = AtlasSpriteManager::Instance();
    EXPECT_NE(sprites->GetSprite("UI/button.png"), nullptr);
    EXPECT_NE(sprites->GetSprite("UI/button.png"), nullptr);
    EXPECT_EQ(manager_->ReferenceCountOf("ui"), 3);
    // Removing an unknown key and clearing must both go through without an exception.
    sprites->RemoveCache("none");
    sprites->ClearCache();
}

// Unloading a plain asset must not remove an atlas record that happens to be registered under a
// bundle's name.
TEST_F(Atlases, UnloadingOtherBundlesKeepsAtlasRecords) {
    auto mgr = AtlasManager::GetInstance();
    // Registered under the bundle name, as the unload looks it up.
    mgr->AddAtlas("base", std::make_shared<AtlasInfo>());
    ASSERT_NE(manager_->LoadAsset("Common/settings.json"), nullptr);
    manager_->UnloadAssetBundle("Common/settings.json");
    EXPECT_NE(mgr->GetAtlas("base"), nullptr);  // "base" is no atlas bundle name
}

}  // namespace
}  // namespace resmgr_test
