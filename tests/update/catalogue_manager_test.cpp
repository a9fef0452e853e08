/*
 * Checks the manager's catalogue in memory and its text file in the data folder. Loading parses
 * the file line by line into a map, queries read that map, and writing replaces the file with the
 * map's writable records. Changes reach the disk late: a caller updates a record, marks the
 * catalogue dirty, and a later OnTick writes it once the interval on the game clock has passed.
 * Updating a record does not set the mark, so both calls are needed. The fixture gives each test
 * its own folders and sets the platform to Android, without which nothing is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "update/GFileManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using CatalogueManager = testing::UpdateFixture;

using testing::Record;

// The data folder's path already ends in a slash and the package folder's does not. Join adds one
// only where it is missing, so both kinds give a single slash.
TEST_F(CatalogueManager, PathsJoinThePackageAndDataFolders) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    EXPECT_EQ(m.GetBundlesInfoConfigStreamingAssetsPath(), PackageBundleFolder() + "/bundleFiles.txt");
    EXPECT_EQ(m.GetBuildVersionConfigPersistentDataPath(), DataFolder() + "buildversion.txt");
    EXPECT_EQ(m.GetBundlesTableConfigStreamingAssetsPath(), PackageBundleFolder() + "/bundles_table.txt");
    EXPECT_EQ(m.GetAppConfigJSONPath(), engine::App().streamingAssetsPath + "/app_config.json");
    EXPECT_EQ(GFileManager::Join("a/", "b"), "a/b");
    EXPECT_EQ(GFileManager::Join("a", "b"), "a/b");
}

// The text mixes all three line ends, an empty line, a line of two fields and a name that occurs
// twice. Only the usable lines become records; the short one is logged and loading goes on.
TEST_F(CatalogueManager, LoadPutsFreshRecordsAndKeepsOtherNames) {
    WriteData("bundleFiles.txt", "a.ab|a_1.ab|10|h1|2|ui|0\r\nshort|line\rb.ab|b_1.ab|20|h2|1|UI|0\n\na.ab|a_2.ab|11|h3|2|ui|0");
    auto owner = NewManager();
    GFileManager& m = *owner;
    auto kept = Record("k.ab|k_1.ab|1|hk|3|ui|1");
    m.UpdateStorageBundleInfo(kept);
    engine::LogCapture log;
    m.LoadBundlesInfo();
    EXPECT_TRUE(log.Contains("short|line"));
    // The record put before the load stays first, and a.ab keeps the place of its first line
    // although its second line supplies the values.
    EXPECT_EQ(m.GetStorageBundlesInfo()->Names(), (std::vector<std::string>{"k.ab", "a.ab", "b.ab"}));
    EXPECT_EQ(m.GetBundleInfo("a.ab")->nameWithHash, "a_2.ab");  // the later line wins
    EXPECT_EQ(m.GetBundleInfo("k.ab"), kept);
    auto before = m.GetBundleInfo("b.ab");
    m.LoadBundlesInfo();
    // Loading puts new objects in the map instead of copying into the old ones. A pointer taken
    // before a reload therefore no longer belongs to the catalogue.
    EXPECT_NE(m.GetBundleInfo("b.ab"), before);
}

// The file is there and valid, so the empty map comes from the platform alone. The fixture's SetUp
// puts Android back for the next test.
TEST_F(CatalogueManager, LoadInTheEditorReadsNothing) {
    WriteData("bundleFiles.txt", "a.ab|a_1.ab|10|h1|2|ui|0\n");
    engine::App().platform = engine::RuntimePlatform::LinuxEditor;
    auto owner = NewManager();
    GFileManager& m = *owner;
    m.LoadBundlesInfo();
    EXPECT_EQ(m.GetStorageBundlesInfo()->Count(), 0u);
}

TEST_F(CatalogueManager, MissingCatalogueIsReportedAndLeavesTheMapAlone) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    engine::LogCapture log;
    m.LoadBundlesInfo();
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(m.GetStorageBundlesInfo()->Count(), 0u);
}

// The sizes are distinct powers of two, so a sum shows exactly which records went into it. Tags
// are compared with regard to case: ui has five records and UI two.
TEST_F(CatalogueManager, QueriesByNameTagAndLocation) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    for (const char* line : {"n.ab|n|1|h|0|ui|0", "s.ab|s|2|h|1|ui|0", "d.ab|d|4|h|2|ui|0", "c.ab|c|8|h|3|ui|1", "c2.ab|c2|16|h|3|ui|1",
                             "x.ab|x|32|h|7|UI|0", "y.ab|y|64|h|3|UI|1"})
        m.UpdateStorageBundleInfo(Record(line));
    // Only locations 1 and 2 count as being on storage. 0, 3, the unknown 7 and a name without a
    // record do not.
    std::vector<std::pair<std::string, bool>> stored{{"n.ab", false}, {"s.ab", true}, {"d.ab", true}, {"c.ab", false}, {"x.ab", false}, {"none", false}};
    for (auto& [name, expected] : stored) EXPECT_EQ(m.HasBundleInfoOnStorage(name), expected) << name;
    EXPECT_EQ(m.GetBundlesByTags("ui").size(), 5u);
    EXPECT_EQ(m.GetStorageBundleInfoListBySubpackage("UI").size(), 2u);
    auto cdn = m.GetCDNBundlesByTags("ui");
    ASSERT_EQ(cdn.size(), 2u);
    EXPECT_EQ(cdn[0]->NameOrEmpty(), "c.ab");
    // Sizes cover only the records at location 3: 8 + 16 = 24 for ui. For UI the 32 of x.ab is
    // left out because its location is 7, which leaves 64.
    EXPECT_EQ(m.GetSizeByTags("ui"), 24.0f);
    EXPECT_EQ(m.GetSizeByTags("UI"), 64.0f);
    EXPECT_EQ(m.GetSizeByTags("none"), 0.0f);
    EXPECT_TRUE(m.GetCDNBundlesByTags("none").empty());
    EXPECT_EQ(m.GetBundleInfo("none"), nullptr);
}

// The first update under a name keeps the caller's own object, so later changes to it show in the
// catalogue. The next one copies its values into that object, and pointers handed out earlier stay
// valid and current.
TEST_F(CatalogueManager, UpdateStoresANewObjectAndCopiesIntoAKnownOne) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    auto first = Record("a.ab|a_1.ab|1|h1|2|ui|0");
    m.UpdateStorageBundleInfo(first);
    first->bundleTag = "changed";
    EXPECT_EQ(m.GetBundleInfo("a.ab")->bundleTag, "changed");
    m.UpdateStorageBundleInfo(Record("a.ab|a_2.ab|2|h2|2|ui|0"));
    EXPECT_EQ(m.GetBundleInfo("a.ab"), first);
    EXPECT_EQ(first->nameWithHash, "a_2.ab");
    EXPECT_FALSE(m.IsWriteBundleInfoDirty());
    EXPECT_THROW(m.UpdateStorageBundleInfo(nullptr), engine::NullReferenceException);
}

// An empty map still produces a file, an empty one. A record that cannot form one line is left out
// with an error naming it, and the records after it are still written.
TEST_F(CatalogueManager, WriteReplacesTheFileAndSkipsUnwritableRecords) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    m.WriteStorageBundlesInfoToFilesTxt();
    EXPECT_EQ(ReadData("bundleFiles.txt"), "");
    m.UpdateStorageBundleInfo(Record("a.ab|a_1.ab|1|h1|2|ui|0"));
    auto bad = Record("b.ab|b_1.ab|1|h1|2|ui|0");
    bad->bundleTag = "two\nlines";
    m.UpdateStorageBundleInfo(bad);
    m.UpdateStorageBundleInfo(Record("c.ab|c_1.ab|-3|h3|7|x|1"));
    engine::LogCapture log;
    m.WriteStorageBundlesInfoToFilesTxt();
    EXPECT_EQ(ReadData("bundleFiles.txt"), "a.ab|a_1.ab|1|h1|2|ui|0\nc.ab|c_1.ab|-3|h3|7|x|1\n");
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("b.ab"), std::string::npos);
}

TEST_F(CatalogueManager, ACrashBeforeTheRenameLeavesTheOldCatalogueWhole) {
    // The writer's temporary file lies beside the catalogue; a crash before its rename leaves it
    // behind, and the catalogue itself is still the old, complete text.
    const std::string old = "a.ab|a_1.ab|1|h1|2|ui|0\n";
    WriteData("bundleFiles.txt", old);
    // The leftover has a name of its own and holds only four of the seven fields. Loading opens
    // the exact catalogue name, so the new values in it are never seen.
    WriteData("bundleFiles.txt.tmp999_0", "a.ab|a_2.ab|1|h");  // what a crash would leave
    auto owner = NewManager();
    GFileManager& m = *owner;
    m.LoadBundlesInfo();
    EXPECT_EQ(m.GetBundleInfo("a.ab")->nameWithHash, "a_1.ab");
    EXPECT_EQ(ReadData("bundleFiles.txt"), old);
}

// The mark may be cleared only after a successful write, or the change would be lost when the disk
// refuses it once. Here the next due check writes it without being marked again.
TEST_F(CatalogueManager, AFailedWriteKeepsTheDirtyMark) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    m.UpdateStorageBundleInfo(Record("a.ab|a_1.ab|1|h1|2|ui|0"));
    m.SetWriteBundleInfoDirty();
    engine::files::CreateDirectory(DataFile("bundleFiles.txt"));  // a folder where the file goes
    // The first check is due once game time has passed 15.
    engine::GameClock().SetTime(16);
    engine::LogCapture log;
    m.OnTick();
    EXPECT_TRUE(m.IsWriteBundleInfoDirty());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    std::filesystem::remove(DataFile("bundleFiles.txt"));
    // 15.5 after the failed check, so the next one is due.
    engine::GameClock().SetTime(31.5f);
    m.OnTick();
    EXPECT_FALSE(m.IsWriteBundleInfoDirty());
    EXPECT_EQ(ReadData("bundleFiles.txt"), "a.ab|a_1.ab|1|h1|2|ui|0\n");
}

TEST_F(CatalogueManager, WriteBackTimingOnTheGameClock) {
    // Each step: game time, whether a change is marked just before the tick, whether the tick
    // runs a check (logs), and whether it writes the file.
    struct Step {
        float time;
        bool markBefore;
        bool checks;
        bool writes;
    };
    // A check needs more than 15 since the last one, not exactly 15: after the check at 15.5, 30.5
    // is too early and 30.75 is not. A mark set in between waits for that check, and at 46 the
    // check runs but writes nothing because no mark is left.
    const Step steps[] = {
        {3, true, false, false},   {15.0f, false, false, false},  {15.5f, false, true, true},
        {16, true, false, false},  {30.5f, false, false, false},  {30.75f, false, true, true},
        {46, false, true, false},  {61.0f, false, false, false},  {61.25f, false, true, false},
    };
    auto owner = NewManager();
    GFileManager& m = *owner;
    m.UpdateStorageBundleInfo(Record("a.ab|a_1.ab|1|h1|2|ui|0"));
    int writes = 0;
    for (const Step& s : steps) {
        engine::GameClock().SetTime(s.time);
        if (s.markBefore) m.SetWriteBundleInfoDirty();
        // With the file removed before each tick, finding it afterwards proves that this very tick
        // wrote it.
        std::filesystem::remove(DataFile("bundleFiles.txt"));
        engine::LogCapture log;
        m.OnTick();
        EXPECT_EQ(log.Contains("GFileManger.OnTick"), s.checks) << "t=" << s.time;
        EXPECT_EQ(engine::files::FileExists(DataFile("bundleFiles.txt")), s.writes) << "t=" << s.time;
        writes += s.writes;
    }
    EXPECT_EQ(writes, 2);
}

// Queries go to the map that was set last. Null is refused with an exception, since every later
// lookup would need a map.
TEST_F(CatalogueManager, ReplacingAMapRedirectsLookupsAndNullIsRefused) {
    auto owner = NewManager();
    GFileManager& m = *owner;
    auto other = std::make_shared<BundleInfoMap>();
    other->Put("z.ab", Record("z.ab|z|1|h|2|t|0"));
    m.SetStorageBundlesInfo(other);
    EXPECT_TRUE(m.HasBundleInfoOnStorage("z.ab"));
    EXPECT_THROW(m.SetStorageBundlesInfo(nullptr), engine::ArgumentNullException);
}

}  // namespace
}  // namespace Rare

namespace Rare {
namespace {

// Loading also registers the manager for ticks, and a second load must not add a second entry. The
// runner is shared by the whole process, hence the count relative to the one before.
TEST_F(CatalogueManager, LoadJoinsTheTickListOnceAndTheListRunsTheCheck) {
    WriteData("bundleFiles.txt", "a.ab|a_1.ab|10|h1|2|ui|0\n");
    auto m = NewManager();
    auto runner = TickRunner::GetInstance();
    const size_t before = runner->TickerEntryCount();
    m->LoadBundlesInfo();
    m->LoadBundlesInfo();
    EXPECT_TRUE(runner->HasTicker(m));
    EXPECT_EQ(runner->TickerEntryCount(), before + 1);
    m->SetWriteBundleInfoDirty();
    // Removed so that its return can only come from the tick that the runner passes on.
    std::filesystem::remove(DataFile("bundleFiles.txt"));
    engine::GameClock().SetTime(20);
    runner->Update();
    EXPECT_EQ(ReadData("bundleFiles.txt"), "a.ab|a_1.ab|10|h1|2|ui|0\n");
}

}  // namespace
}  // namespace Rare
