/*
 * Checks which platform tests, folders, network answers and clock values the helpers give when the
 * engine's global application state is changed. The fixture resets that state before and after a
 * test and sets two distinct root folders, so an expected path shows which root it was built from.
 * The main test walks a table of platforms; the others cover the defaults, reachability, the clock
 * and reading text files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/AppConst.h"
#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

using DOVoruruvod::Util;
using engine::RuntimePlatform;

namespace {

class PlatformFacts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::App().persistentDataPath = "/p/data";
        engine::App().dataPath = "/install/app";
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
};

// The expected answers for one platform. A name of nullopt means that the platform has no name at
// all, which is not the same as an empty one.
struct PlatformRow {
    RuntimePlatform platform;
    bool editor, windows, iphone, android;
    std::optional<std::string> name;
    std::string dataPath, contentPath;
};

}  // namespace

TEST_F(PlatformFacts, TestsAndFoldersPerPlatformKind) {
    const std::string streaming = "/install/app/StreamingAssets/";
    // WindowsPlayer uses a fixed drive path, the two phone platforms use the persistent folder
    // plus "quillmoor/", and the remaining rows use the streaming folder. The editor column is
    // wider than its name: it is also true for the OSX, WebGL and Linux players, so in this table
    // it means neither Windows player, iPhone nor Android. WindowsEditor counts as editor and as
    // Windows at once.
    const PlatformRow rows[] = {
        {RuntimePlatform::WindowsPlayer, false, true, false, false, "Windows", "c:/quillmoor/", streaming},
        {RuntimePlatform::WindowsEditor, true, true, false, false, std::nullopt, streaming, streaming},
        {RuntimePlatform::OSXPlayer, true, false, false, false, "OSX", streaming, streaming},
        {RuntimePlatform::OSXEditor, true, false, false, false, std::nullopt, streaming, streaming},
        {RuntimePlatform::IPhonePlayer, false, false, true, false, "iOS", "/p/data/quillmoor/", "/install/app/Raw/"},
        {RuntimePlatform::Android, false, false, false, true, "Android", "/p/data/quillmoor/",
         "jar:file:///install/app!/assets/"},
        {RuntimePlatform::WebGLPlayer, true, false, false, false, "WebGL", streaming, streaming},
        {RuntimePlatform::LinuxPlayer, true, false, false, false, std::nullopt, streaming, streaming},
    };
    for (const auto& r : rows) {
        // The helpers read the platform on each call, so changing it here is enough and nothing
        // has to be reset between rows.
        engine::App().platform = r.platform;
        SCOPED_TRACE(engine::RuntimePlatformName(r.platform));
        EXPECT_EQ(PlatformUtil::IsRunInEditor(), r.editor);
        EXPECT_EQ(PlatformUtil::IsWindowsPlayer(), r.windows);
        EXPECT_EQ(PlatformUtil::IsIPhonePlayer(), r.iphone);
        EXPECT_EQ(PlatformUtil::IsAndroidPlayer(), r.android);
        EXPECT_EQ(PlatformUtil::GetPlatformName(), r.name);
        EXPECT_EQ(Util::DataPath(), r.dataPath);
        EXPECT_EQ(Util::AppContentPath(), r.contentPath);
        // These three answers are the same for every row, so they do not follow the platform set
        // above.
        EXPECT_FALSE(PlatformUtil::IsReleaseWindows());
        EXPECT_TRUE(PlatformUtil::IsReleaseAndroid());
        EXPECT_FALSE(PlatformUtil::IsReleaseIOS());
    }
}

TEST_F(PlatformFacts, RunnerDefaultsToAndroidPlayer) {
    EXPECT_TRUE(PlatformUtil::IsAndroidPlayer());
    // After a reset the platform is Android, which puts the data under the persistent folder. The
    // folder part is in lower case although AppName starts with a capital.
    EXPECT_EQ(Util::DataPath(), "/p/data/" + std::string("quillmoor") + "/");
    EXPECT_EQ(DOVoruruvod::AppConst::AppName, "Quillmoor");
    EXPECT_EQ(DOVoruruvod::AppConst::AssetDir, "StreamingAssets");
}

TEST_F(PlatformFacts, NetworkReachability) {
    struct Row { engine::NetworkReachability r; bool available, wifi; };
    // A carrier network counts as available but not as wifi, so the two answers must not be
    // swapped for each other.
    const Row rows[] = {
        {engine::NetworkReachability::NotReachable, false, false},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, false},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, true},
    };
    for (const auto& row : rows) {
        engine::App().internetReachability = row.r;
        EXPECT_EQ(Util::NetAvailable(), row.available);
        EXPECT_EQ(Util::IsWifi(), row.wifi);
    }
}

TEST_F(PlatformFacts, GetTimeFollowsUtcClock) {
    engine::GameClock().SetUtcSource([] { return int64_t{1999}; });  // 00:00:01.999
    // The source is in milliseconds and GetTime passes them on whole: 1999 stays 1999 and is not
    // cut to 1 second.
    EXPECT_EQ(Util::GetTime(), 1999);
    engine::GameClock().Reset();
    // With the real clock back, the exact value can't be known, so the result is held between a
    // reading taken before the call and one taken after it.
    const int64_t before = engine::GameClock().UtcNowMs();
    const int64_t now = Util::GetTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, engine::GameClock().UtcNowMs());
}

TEST_F(PlatformFacts, GetFileTextDecodesAndFailsOnMissingFile) {
    auto dir = std::filesystem::temp_directory_path() / ("qm_common_text_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "t.txt").string();
    // The first three bytes are the UTF-8 byte-order mark. GetFileText must drop them, leaving the
    // two characters "ok".
    const uint8_t bom[] = {0xEF, 0xBB, 0xBF, 'o', 'k'};
    engine::files::WriteBytes(path, bom, sizeof bom);
    EXPECT_EQ(Util::GetFileText(path), "ok");
    EXPECT_THROW(Util::GetFileText((dir / "missing.txt").string()), engine::IOException);
    std::filesystem::remove_all(dir);
}
