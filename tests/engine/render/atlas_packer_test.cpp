/*
 * Packs generated images into atlas pages and compares every sprite's pixels with the pattern its
 * seed predicts. Process only starts a run; stepping the player's frames carries it to the end,
 * where the completion listeners are called. The cache tests pack once, remove or change files on
 * disk, and pack again to see which source the sprites came from. The layout test checks the
 * placement of rectangles alone, without images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/AtlasLayout.h"
#include "engine/render/AtlasPacker.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestPng.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AtlasPackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = fs::path(::testing::TempDir()) / ("atlas_packer_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The caches lie below this path, so everything the tests write stays under the root that
        // is removed afterwards.
        App().persistentDataPath = (root / "persistent").string();
        packer = SceneObject::Create("TexturePacker:t")->AddComponent<AtlasPacker>();
        packer->cacheName = "t";
        packer->AddCompletionListener([this] { ++completions; });
    }
    void TearDown() override {
        Player::Get().Reset();
        fs::remove_all(root);
    }
    // The seed fixes the pattern, so the same seed later tells what each pixel must be. The name
    // may include a subfolder.
    std::string Png(const std::string& name, int w, int h, int seed) {
        std::string path = (root / "images" / name).string();
        qmtest::WritePng(path, w, h, seed);
        return path;
    }
    // Steps frames until the packer completes; the count of frames it took.
    int PackAll(bool large = false) {
        packer->Process(large);
        // The limit turns a packer that never completes into a failed check instead of an endless
        // loop.
        int frames = 0;
        while (packer->processing() && frames < 1000) Player::Get().Step(0.016f), ++frames;
        return frames;
    }
    // Reads through the sprite's rectangle on its page, so a wrong offset fails as surely as a
    // wrong colour. A failed ASSERT ends only this helper; the calling test goes on.
    void ExpectPixelsOf(const std::string& name, int seed) {
        auto sprite = packer->GetSprite(name);
        ASSERT_TRUE(sprite) << name;
        const Rect r = sprite->rect();
        for (int y = 0; y < int(r.height); ++y)
            for (int x = 0; x < int(r.width); ++x) {
                Color32 got = sprite->texture()->GetPixel(int(r.x) + x, int(r.y) + y), want = qmtest::PatternPixel(seed, x, y);
                ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a) << name << " at " << x << "," << y;
            }
    }

    fs::path root;
    std::shared_ptr<AtlasPacker> packer;
    int completions = 0;
};

TEST_F(AtlasPackerTest, PacksEachFileAsASpriteNamedAfterItWithItsPixelsExactly) {
    packer->AddTexturesToPack({Png("a.png", 30, 20, 1), Png("Icons/b.icon.png", 17, 41, 2), Png("c.png", 64, 64, 3)});
    packer->Process();
    EXPECT_EQ(completions, 0) << "never inside Process";
    Player::Get().Step(0.016f);
    while (packer->processing()) Player::Get().Step(0.016f);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(packer->sprites().size(), 3u);
    ExpectPixelsOf("a", 1);
    // Only the last extension and the folder are dropped from the file's name.
    ExpectPixelsOf("b.icon", 2);
    ExpectPixelsOf("c", 3);
    EXPECT_FALSE(packer->GetSprite("a.png"));
    auto a = packer->GetSprite("a");
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_FLOAT_EQ(a->normalizedPivot().x, 0.5f);
    EXPECT_FLOAT_EQ(a->normalizedPivot().y, 0.5f);
    ASSERT_EQ(packer->textures().size(), 1u);
    EXPECT_LE(packer->textures()[0]->width(), AtlasPacker::kPageSize);
}

TEST_F(AtlasPackerTest, LeavesOutWhatItCannotUseWithAWarningAndStillCompletes) {
    const std::string garbage = (root / "images" / "g.png").string();
    files::CreateDirectory(files::DirectoryName(garbage));
    files::WriteText(garbage, "not an image");
    // The order of the files is the order of the warnings checked below. The wide image is a
    // single pixel over the page size, and of the two files named ok the first one wins.
    packer->AddTexturesToPack({(root / "images" / "missing.png").string(), garbage, Png("wide.png", 2049, 1, 4), Png("ok.png", 5, 5, 5),
                               Png("other/ok.png", 6, 6, 6)});
    LogCapture log;
    PackAll();
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(packer->sprites().size(), 1u);
    ExpectPixelsOf("ok", 5);
    auto warnings = log.Messages(LogLevel::Warning);
    // Checked as an ASSERT because the lines below index into the list.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("missing.png"), std::string::npos);
    EXPECT_NE(warnings[1].find("g.png"), std::string::npos);
    EXPECT_NE(warnings[2].find("larger than an atlas of 2048"), std::string::npos);
    EXPECT_NE(warnings[3].find("'ok' a second time"), std::string::npos);
}

TEST_F(AtlasPackerTest, LargeTexturesAllowWiderImagesAndOverflowGoesToAnotherPage) {
    packer->AddTexturesToPack({Png("wide.png", 3000, 2, 1)});
    PackAll(true);
    ASSERT_TRUE(packer->GetSprite("wide"));
    // Forgets the wide image, so the next run packs the five squares alone.
    packer->Dispose();
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i) files.push_back(Png("big" + std::to_string(i) + ".png", 1000, 1000, i));
    packer->AddTexturesToPack(files);
    PackAll();
    // Two squares and the gap between them take 1000 + 2 + 1000 = 2002 pixels each way, and a
    // third would need 3004. The fifth square thus has a page to itself, cropped to 1000, which
    // shows that no padding is kept at the outer edge.
    ASSERT_EQ(packer->textures().size(), 2u) << "four 1000-pixel squares and their padding fill a page of 2048";
    EXPECT_EQ(packer->textures()[0]->width(), 2002) << "cropped to its sprites";
    EXPECT_EQ(packer->textures()[0]->height(), 2002);
    EXPECT_EQ(packer->textures()[1]->width(), 1000);
    for (int i = 0; i < 5; ++i) ExpectPixelsOf("big" + std::to_string(i), i);
}

TEST_F(AtlasPackerTest, DisposeDestroysTexturesForgetsSpritesAndFilesAndKeepsListeners) {
    packer->AddTexturesToPack({Png("a.png", 4, 4, 1)});
    PackAll();
    // Holding both keeps them allocated, so their state can be examined after Dispose.
    auto tex = packer->textures().at(0);
    auto sprite = packer->GetSprite("a");
    packer->Dispose();
    // The texture is looked at only after a frame, by which time its destruction has taken effect.
    Player::Get().Step(0.016f);
    EXPECT_FALSE(IsAlive(tex));
    EXPECT_TRUE(sprite) << "a holder keeps its object allocated";
    EXPECT_FALSE(packer->GetSprite("a"));
    EXPECT_TRUE(packer->files().empty());
    packer->AddTexturesToPack({Png("b.png", 4, 4, 2)});
    PackAll();
    // The listener from SetUp was called for this run as well, without being added again.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(packer->GetSprite("b"));
}

TEST_F(AtlasPackerTest, ListenersRunInOrderOnceEachAndOneThatFailsDoesNotStopTheOthers) {
    std::vector<std::string> calls;
    packer->AddCompletionListener([&] {
        calls.push_back("throws");
        throw std::runtime_error("listener failed");
    });
    packer->AddCompletionListener([&] {
        calls.push_back("adds");
        // Adds to the list while it is being called. The new listener must wait for the next run,
        // so "late" is missing from the first round.
        packer->AddCompletionListener([&] { calls.push_back("late"); });
    });
    LogCapture log;
    packer->Process();
    // A second start during a run is refused, and the run under way still completes.
    EXPECT_THROW(packer->Process(), InvalidOperationException);
    while (packer->processing()) Player::Get().Step(0.016f);
    PackAll();
    EXPECT_EQ(completions, 2);
    // Two runs: the first gives "throws" and "adds", the second the same and then the one "late"
    // added by the first. The "late" added during the second run would need a third.
    EXPECT_EQ(calls, (std::vector<std::string>{"throws", "adds", "throws", "adds", "late"}));
    EXPECT_TRUE(log.Contains("listener failed"));
}

struct CacheCase {
    const char* name;
    const char* folder;
};

TEST(AtlasCacheNames, EveryNameGetsItsOwnFolderDirectlyBelowTexturePacker) {
    // The percent sign is escaped too, or "a/b" and "a%2Fb" would share a folder. Names that are
    // nothing but one or two dots are escaped whole because they mean a directory; in "../x"
    // escaping the slash is enough.
    const CacheCase cases[] = {{"ui", "ui"},         {"a/b", "a%2Fb"},       {"a%2Fb", "a%252Fb"}, {"..", "%2E%2E"},
                               {".", "%2E"},          {"../x", "..%2Fx"},     {"a\\b", "a%5Cb"},   {"c:x", "c%3Ax"},
                               {"图集", "图集"}};
    App().persistentDataPath = "/data";
    for (const auto& c : cases) {
        EXPECT_EQ(AtlasCache::FolderName(c.name), c.folder) << c.name;
        EXPECT_EQ(AtlasCache::Folder(c.name), std::string("/data/TexturePacker/") + c.folder) << c.name;
        EXPECT_TRUE(files::IsPlainName(AtlasCache::FolderName(c.name))) << c.name;
    }
    // An empty name would leave no folder of its own, so it is refused.
    EXPECT_THROW(AtlasCache::FolderName(""), ArgumentException);
}

TEST_F(AtlasPackerTest, ACacheIsWrittenWholeAndLoadedLaterEvenWithoutTheImages) {
    packer->useCache = true;
    packer->AddTexturesToPack({Png("a.png", 30, 20, 1), Png("b.png", 8, 9, 2)});
    PackAll();
    const std::string version = AtlasCache::VersionFolder("t", 1);
    EXPECT_EQ(files::ListFiles(version), (std::vector<std::string>{"atlas.json", "page0.png"}));
    EXPECT_EQ(files::ListFiles(AtlasCache::Folder("t")), (std::vector<std::string>{})) << "only the version folder, no temporary one";
    EXPECT_TRUE(fs::is_directory(version));
    // With the images gone, the sprites of the second packer can only come from the cache.
    fs::remove_all(root / "images");

    auto later = SceneObject::Create("TexturePacker:t")->AddComponent<AtlasPacker>();
    later->useCache = true;
    later->cacheName = "t";
    later->AddTexturesToPack({(root / "images" / "a.png").string(), (root / "images" / "b.png").string()});
    // The helpers work on this member, so from here they drive and examine the second packer.
    packer = later;
    PackAll();
    ASSERT_EQ(later->sprites().size(), 2u);
    ExpectPixelsOf("a", 1);
    ExpectPixelsOf("b", 2);
    // The result says whether there was anything to delete, so the second call returns false.
    EXPECT_TRUE(AtlasCache::DeleteAll("t"));
    EXPECT_FALSE(fs::exists(AtlasCache::Folder("t")));
    EXPECT_FALSE(AtlasCache::DeleteAll("t"));
}

TEST_F(AtlasPackerTest, ACacheThatDoesNotReadBackWholeIsIgnoredAndPackedAfresh) {
    packer->useCache = true;
    packer->AddTexturesToPack({Png("a.png", 30, 20, 1)});
    PackAll();
    const std::string page = files::Combine(AtlasCache::VersionFolder("t", 1), "page0.png");
    auto bytes = files::ReadBytes(page);
    // Half a page still exists under the right name, so finding the file is not enough; it has to
    // be read to notice the damage.
    bytes.resize(bytes.size() / 2);
    files::WriteBytes(page, bytes);
    fs::remove_all(root / "images" / "a.png");
    // Same name and size with another pattern, so the pixels alone tell a fresh packing from the
    // cached one.
    Png("a.png", 30, 20, 7);  // the fresh packing shows the new pixels

    packer->Dispose();
    packer->AddTexturesToPack({(root / "images" / "a.png").string()});
    LogCapture log;
    PackAll();
    EXPECT_TRUE(log.Contains("Atlas cache 't' ignored"));
    ExpectPixelsOf("a", 7);
    // More bytes than the cut file had means the damaged page was replaced.
    EXPECT_GT(files::FileSize(page), static_cast<int64_t>(bytes.size())) << "the fresh packing saved a whole cache";
}

TEST(AtlasLayout, RectanglesStayInTheirPagesAndNeverOverlap) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(1, 300);
    std::vector<AtlasSize> sizes;
    for (int i = 0; i < 400; ++i) sizes.push_back({side(rng), side(rng)});
    // Neither can be placed: one has no width, the other is a pixel wider than the 512 page.
    // Placements keep the order of the sizes, so these are numbers 400 and 401, and page -1 marks
    // them.
    sizes.push_back({0, 5});
    sizes.push_back({513, 10});
    const auto layout = PlaceInAtlases(sizes, 512, 2);
    EXPECT_EQ(layout.placements[400].page, -1);
    EXPECT_EQ(layout.placements[401].page, -1);
    ASSERT_GE(layout.pages.size(), 2u);
    for (size_t i = 0; i < 400; ++i) {
        const auto& a = layout.placements[i];
        ASSERT_GE(a.page, 0) << i;
        const auto& page = layout.pages[static_cast<size_t>(a.page)];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + sizes[i].width <= page.width && a.y + sizes[i].height <= page.height) << i;
        EXPECT_LE(page.width, 512);
        for (size_t j = i + 1; j < 400; ++j) {
            const auto& b = layout.placements[j];
            if (a.page != b.page) continue;
            // Two rectangles are apart when at least one axis leaves 2 pixels between them: one 10
            // wide at x = 0 allows the next from x = 12.
            const bool apart = a.x + sizes[i].width + 2 <= b.x || b.x + sizes[j].width + 2 <= a.x || a.y + sizes[i].height + 2 <= b.y ||
                               b.y + sizes[j].height + 2 <= a.y;
            ASSERT_TRUE(apart) << i << " and " << j << " overlap or touch";
        }
    }
}

}  // namespace
