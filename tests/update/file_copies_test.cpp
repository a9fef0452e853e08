/*
 * Checks the manager's copy and cache-read calls on the path where a copy is done inside the call
 * itself. The fixture makes a manager, the data folder and a few small package files, and the copy
 * tests read their results back straight away, without pumping frames. Completion callbacks are
 * counted: a copy that succeeds, or is refused because source and target are one file, runs its
 * callback once, while a failed one throws and runs none.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "update/GFileManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

// The direct path: every platform but the Android player copies in the file system at once.
class DirectCopies : public testing::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        // The base set-up leaves the platform on which LoaderCopies sees deferred copies, so it
        // has to change before a test copies anything.
        engine::App().platform = engine::RuntimePlatform::IPhonePlayer;
        m = NewManager();
        engine::files::CreateDirectory(DataFolder());
        WritePackageFiles();
    }
    std::shared_ptr<GFileManager> m;
};

TEST_F(DirectCopies, AFolderDestinationKeepsTheSourceNameAndAFileDestinationIsTaken) {
    // Old text at the target makes the check below prove an overwrite, not just a new file.
    WriteData("bundleFiles.txt", "old");
    int completions = 0;
    m->CopyFile(m->GetBundlesInfoConfigStreamingAssetsPath(), DataFolder(), [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ReadData("bundleFiles.txt"), "a.ab|a|1|h|1|t|0\n");
    m->CopyFile(PackageFile("bundles_table.txt"), DataFile("renamed.txt"));
    EXPECT_EQ(ReadData("renamed.txt"), "table");
}

TEST_F(DirectCopies, CopyFilesCompletesOnceAndNeverPerItem) {
    int completions = 0, items = 0;
    m->CopyFiles({PackageFile("bundles_table.txt"), PackageFile("buildversion.txt")}, DataFolder(), [&] { ++completions; }, [&] { ++items; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(items, 0);
    EXPECT_EQ(ReadData("buildversion.txt"), "1.0.3.1");
    m->CopyFiles({PackageFile("bundles_table.txt"), PackageFile("buildversion.txt")}, DataFile("one.txt"));
    EXPECT_EQ(ReadData("one.txt"), "1.0.3.1");  // the last copy stays
}

TEST_F(DirectCopies, EmptyListCompletesAtOnceOnEveryPlatform) {
    for (auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::Android}) {
        engine::App().platform = platform;
        int completions = 0;
        m->CopyFiles({}, DataFolder(), [&] { ++completions; });
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(DirectCopies, MissingSourceOrFolderIsAnErrorOfTheCall) {
    int completions = 0;
    EXPECT_THROW(m->CopyFile(PackageFile("missing.txt"), DataFolder(), [&] { ++completions; }), engine::IOException);
    EXPECT_THROW(m->CopyFile(PackageFile("buildversion.txt"), DataFolder() + "nofolder/", [&] { ++completions; }), engine::IOException);
    // The good file stands first, so it is already copied when the missing one throws.
    EXPECT_THROW(m->CopyFiles({PackageFile("buildversion.txt"), PackageFile("missing.txt")}, DataFolder(), [&] { ++completions; }),
                 engine::IOException);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ReadData("buildversion.txt"), "1.0.3.1");  // copies before the failure stay
}

TEST_F(DirectCopies, ACopyOntoItsOwnSourceIsRefusedAndTheSourceSurvives) {
    engine::LogCapture log;
    int completions = 0;
    m->CopyFile(PackageFile("buildversion.txt"), PackageBundleFolder() + "/", [&] { ++completions; });
    // The "/./" spells the source's path differently, so comparing the two strings as they stand
    // would miss that they name one file.
    m->CopyFiles({PackageFile("buildversion.txt")}, PackageBundleFolder() + "/./buildversion.txt", [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
    EXPECT_EQ(engine::files::ReadText(PackageFile("buildversion.txt")), "1.0.3.1");
}

TEST_F(DirectCopies, CacheFilesTakeOnlyPlainNames) {
    WriteData("level.json", "{}");
    EXPECT_TRUE(m->HasCacheFile("level.json"));
    EXPECT_FALSE(m->HasCacheFile("missing.json"));
    EXPECT_EQ(m->ReadCacheFile("level.json")->Vector(), (engine::files::Bytes{'{', '}'}));
    EXPECT_THROW(m->ReadCacheFile("missing.json"), engine::FileNotFoundException);
    // A real file outside the data folder, so a refused "../outside.json" cannot be put down to an
    // absent file.
    engine::files::WriteText(Root() + "/persistent/outside.json", "x");
    engine::LogCapture log;
    for (const char* name : {"../outside.json", "/etc/passwd", "a/b", "..", ""}) {
        EXPECT_FALSE(m->HasCacheFile(name)) << name;
        EXPECT_THROW(m->ReadCacheFile(name), engine::ArgumentException) << name;
    }
    // Five names, each refused and logged by both calls: 5 * 2 = 10.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 10u);
}

}  // namespace
}  // namespace Rare
