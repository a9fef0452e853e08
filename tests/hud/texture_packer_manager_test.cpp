/*
 * Packs small PNG files into atlases through TexturePackerManager and checks sprites, listeners,
 * log lines and cache folders. Requests start a packing that later frames finish, so a test makes
 * its calls, steps the player with Frames and then looks at the outcome. Each listener adds its
 * name and tag to one shared list, which shows both who was called and in what order. The data and
 * persistent folders lie below a temporary root, and StartRun imitates a new process over the same
 * folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/AtlasPacker.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hud/TexturePackerManager.h"
#include "tests/support/TestPng.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Logged once, when no tag is left packing.
const char* const kAllDone = "全部图集打包完成！";

class TexturePackerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = fs::path(::testing::TempDir()) / ("tpm_" + std::to_string(::getpid()));
        fs::remove_all(root);
        StartRun();
        // Widths of 10, 11 and 12 and a different seed make three distinct images.
        for (const char* n : {"a", "b", "c"}) Png(std::string(n) + ".png", 10 + n[0] - 'a', 8, n[0]);
    }
    void TearDown() override {
        Player::Get().Reset();
        fs::remove_all(root);
    }
    // A fresh process: new world, new manager.
    void StartRun() {
        // The files below root stay, which is how a later run can find the cache of an earlier
        // one. GameManager has to exist before Init, which raises NullReferenceException without
        // it.
        Player::Get().Reset();
        App().dataPath = (root / "data").string();
        App().persistentDataPath = (root / "persistent").string();
        SceneObject::Create("GameManager");
        mgr = TexturePackerManager::GetInstance();
        mgr->Init();
    }
    void Png(const std::string& rel, int w, int h, int seed) { qmtest::WritePng((root / "data" / rel).string(), w, h, seed); }
    // The name is captured by value because the listener runs frames later; it records entries
    // such as "cb0:ui".
    TexturePackerManager::OnAssetPackCompleteDelegate Cb(const std::string& name) {
        return [this, name](std::string tag) { calls.push_back(name + ":" + tag); };
    }
    void Frames(int n = 10) {
        for (int i = 0; i < n; ++i) Player::Get().Step(0.016f);
    }
    // Names in the packer's own order. The tag must already have a packer, since the result of
    // PackerOf is used unchecked.
    std::vector<std::string> SpritesOf(const std::string& tag) {
        std::vector<std::string> out;
        for (const auto& s : mgr->PackerOf(tag)->sprites()) out.push_back(s->GetName());
        return out;
    }
    // The form in which the manager stores a path: data folder, slash, then the path as given.
    std::string Full(const std::string& rel) { return App().dataPath + "/" + rel; }

    fs::path root;
    std::shared_ptr<TexturePackerManager> mgr;
    std::vector<std::string> calls;
};

using Strings = std::vector<std::string>;

// Follows one tag through several requests. A request made while the tag is packing adds its paths
// to the list but loses its listener; the paths wait for the next packing. Listeners of accepted
// requests are kept and run again after each later packing.
TEST_F(TexturePackerManagerTest, RequestsOfOneTagFollowTheirSequence) {
    LogCapture log;
    mgr->AddPathAndComplete("ui", {"a.png"}, Cb("cb0"));
    mgr->AddPathAndComplete("ui", {"a.png"}, Cb("again"));  // nothing new: no packing, no call
    Frames();
    EXPECT_EQ(calls, Strings{"cb0:ui"});
    auto packerObject = mgr->PackerOf("ui")->gameObject();
    EXPECT_EQ(packerObject->GetName(), "TexturePacker:ui");
    EXPECT_EQ(packerObject->transform()->parent(), SceneObject::Find("GameManager")->transform());
    // Sprites are named after the image file without its extension.
    EXPECT_TRUE(mgr->GetSprite("ui", "a"));
    EXPECT_FALSE(mgr->GetSprite("ui", "a.png"));
    EXPECT_FALSE(mgr->GetSprite("none", "a"));
    calls.clear();

    auto oldTexture = mgr->GetSprite("ui", "a")->texture();
    mgr->AddPathAndComplete("ui", {"a.png", "b.png"}, Cb("cb1"));
    // Arrives while cb1's packing is under way: that one goes on with two images, and c.png just
    // joins the list.
    mgr->AddPathAndComplete("ui", {"c.png"}, Cb("cb2"));
    EXPECT_TRUE(log.Contains(" ...已经在打包图集中,请稍等....tag = ui"));
    EXPECT_TRUE(log.Contains("开始打图集：ui数量：2"));
    EXPECT_EQ(mgr->PathsOf("ui"), (Strings{Full("a.png"), Full("b.png"), Full("c.png")})) << "c waits in the list";
    EXPECT_FALSE(mgr->GetSprite("ui", "a")) << "a repacking disposes the old sprites at its start";
    Frames();
    EXPECT_FALSE(IsAlive(oldTexture));
    EXPECT_EQ(calls, (Strings{"cb0:ui", "cb1:ui"})) << "every earlier request's listener runs again";
    EXPECT_EQ(SpritesOf("ui"), (Strings{"a", "b"}));
    calls.clear();

    // Packs the stored list again with no new paths, which finally brings in c.
    mgr->CreateAssetPacker("ui", Cb("cb3"));
    Frames();
    EXPECT_EQ(calls, (Strings{"cb0:ui", "cb1:ui", "cb3:ui"})) << "cb2's request was dropped";
    EXPECT_EQ(SpritesOf("ui"), (Strings{"a", "b", "c"}));
    EXPECT_TRUE(log.Contains("动态图集ui更换完成。数量：3"));

    mgr->AddPath("tmp", "a.png");
    EXPECT_EQ(mgr->PathsOf("tmp"), Strings{Full("a.png")});
    mgr->RemovePath("tmp", "a.png");
    // An emptied list still exists and compares equal to an empty one, whereas a tag without a
    // list gives a null result, as the empty tag shows at the end.
    EXPECT_EQ(mgr->PathsOf("tmp"), Strings{});
    mgr->ClearPath("ui");
    EXPECT_EQ(mgr->PathsOf("ui"), Strings{});
    EXPECT_TRUE(mgr->GetSprite("ui", "c")) << "sprites stay until the next packing";

    mgr->CreateAssetPacker("", Cb("empty"));
    Frames();
    EXPECT_FALSE(mgr->PackerOf(""));
    EXPECT_FALSE(mgr->PathsOf(""));
}

// Both packings overlap. x has one image and y two, so x finishes first and must not announce the
// end of the whole while y is still running.
TEST_F(TexturePackerManagerTest, TheLastOfTwoTagsPackingAtOnceEndsTheWhole) {
    LogCapture log;
    mgr->AddPathAndComplete("x", {"a.png"}, Cb("x"));
    mgr->AddPathAndComplete("y", {"b.png", "c.png"}, Cb("y"));
    Frames();
    EXPECT_EQ(calls, (Strings{"x:x", "y:y"}));
    auto messages = log.Messages(LogLevel::Info);
    const auto done = std::count(messages.begin(), messages.end(), kAllDone);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(messages.back(), kAllDone) << "after the last tag's line";
    EXPECT_EQ(messages[messages.size() - 2], "动态图集y更换完成。数量：2");
}

TEST_F(TexturePackerManagerTest, CallsBeforeInitRaiseNullReference) {
    // Made directly instead of through GetInstance, so it has not been through Init.
    auto separate = std::make_shared<TexturePackerManager>();
    EXPECT_FALSE(separate->initialised());
    EXPECT_THROW(separate->AddPath("ui", "a.png"), NullReferenceException);
    EXPECT_THROW(separate->CreateAssetPacker("ui"), NullReferenceException);
    EXPECT_THROW(separate->GetSprite("ui", "a"), NullReferenceException);
    // Init looks the object up by name, so renaming it has the same effect as not having one.
    SceneObject::Find("GameManager")->SetName("Other");
    EXPECT_THROW(separate->Init(), NullReferenceException);
}

TEST_F(TexturePackerManagerTest, TheCacheIsReadByTheFirstPackingOfALaterRunOnly) {
    // The last argument turns the cache on for this request; the atlas lands in a numbered folder
    // below the tag's own.
    mgr->AddPathAndComplete("ui", {"a.png", "b.png"}, Cb("first"), true);
    Frames();
    const std::string folder = (root / "persistent" / "TexturePacker" / "ui").string();
    ASSERT_TRUE(files::DirectoryExists(folder + "/1"));

    StartRun();
    // With the images gone, sprites in this run can come from nowhere but the cache.
    fs::remove_all(root / "data");
    mgr->AddPathAndComplete("ui", {"a.png", "b.png"}, Cb("later"), true);
    Frames();
    EXPECT_EQ(SpritesOf("ui"), (Strings{"a", "b"})) << "from the cache, the image files being gone";

    // The second packing within a run skips the cache and deletes it, so the missing files now
    // give an atlas without sprites.
    mgr->CreateAssetPacker("ui", Cb("again"));
    EXPECT_FALSE(files::Exists(folder)) << "a second packing deletes the tag's cache folder first";
    Frames();
    EXPECT_TRUE(SpritesOf("ui").empty()) << "packed from the files, which are gone";
}

// Tags are free text, so their folder names have to be encoded. Used as they stand, ".." would
// name the persistent folder itself and "../x" a folder beside TexturePacker, and the deletion
// before a repacking would reach them.
TEST_F(TexturePackerManagerTest, EveryTagPacksIntoItsOwnFolderBelowTexturePacker) {
    const std::string sentinel = (root / "persistent" / "keep.txt").string();
    files::CreateDirectory(files::DirectoryName(sentinel));
    files::WriteText(sentinel, "stays");
    const Strings tags = {"ui", "a/b", "a%2Fb", "..", "../x"};
    for (const auto& tag : tags) mgr->AddPathAndComplete(tag, {"a.png"}, Cb(tag), true);
    Frames();
    for (const auto& tag : tags) {
        EXPECT_TRUE(mgr->GetSprite(tag, "a")) << tag;
        EXPECT_EQ(fs::path(AtlasCache::Folder(tag)).parent_path(), root / "persistent" / "TexturePacker") << tag;
        EXPECT_TRUE(files::DirectoryExists(AtlasCache::Folder(tag) + "/1")) << tag;
    }
    // Escaping the slash alone would turn "a/b" into "a%2Fb" and make two tags share one folder.
    EXPECT_NE(AtlasCache::Folder("a/b"), AtlasCache::Folder("a%2Fb"));
    for (const auto& tag : tags) mgr->CreateAssetPacker(tag, Cb(tag), true);  // deletes each tag's folder
    Frames();
    EXPECT_TRUE(files::FileExists(sentinel)) << "no deletion reached above TexturePacker/";
    EXPECT_EQ(files::ListFiles((root / "persistent").string()), Strings{"keep.txt"});
}

TEST_F(TexturePackerManagerTest, ImagePathsOutsideTheDataFolderAreLeftOut) {
    Png("Icons/i.png", 3, 3, 9);
    // The file really exists outside the data folder, so its absence from the atlas is not due to
    // a missing image.
    qmtest::WritePng((root / "outside.png").string(), 3, 3, 1);
    const std::string absolute = (root / "data" / "Icons" / "i.png").string();
    Png(absolute.substr(1), 4, 4, 2);  // an absolute path is read below the data folder
    LogCapture log;
    // Four paths go in: two resolve to root/outside.png and are left out with a warning each, two
    // stay below the data folder and are packed.
    mgr->AddPathAndComplete("ui", {"Icons/i.png", "../outside.png", "Icons/../../outside.png", absolute}, Cb("ui"));
    EXPECT_EQ(mgr->PathsOf("ui")->at(1), Full("../outside.png")) << "stored as given, so RemovePath matches";
    Frames();
    EXPECT_EQ(calls, Strings{"ui:ui"});
    EXPECT_TRUE(mgr->GetSprite("ui", "i"));
    EXPECT_FALSE(mgr->GetSprite("ui", "outside"));
    auto warnings = log.Messages(LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("outside the application data folder") != std::string::npos; }), 2);
    EXPECT_EQ(mgr->PackerOf("ui")->files().size(), 2u);
    // The absolute path is appended to the data folder instead of replacing it, so it names the 4
    // x 4 copy made above.
    EXPECT_EQ(mgr->PackerOf("ui")->files()[1], (root / "data" / absolute.substr(1)).string());
}

}  // namespace
