/*
 * Checks the same copy calls where they read through loaders and finish in later frames, and also
 * the download of a single file into the data folder. Tests pump frames until the completion count
 * changes. Here a failed read does not throw: a copy logs it and still completes, while a failed
 * download never runs its callback.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/HttpTestServer.h"
#include "update/GFileManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using R = qmtest::Response;

// The Android player reads the package through loaders, one request per file.
class LoaderCopies : public testing::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        m = NewManager();
        WritePackageFiles();
    }
    std::shared_ptr<GFileManager> m;
};

TEST_F(LoaderCopies, CopyFileReturnsBeforeTheReadAndCompletesAfterTheWrite) {
    int completions = 0;
    m->CopyFile(m->GetBundlesInfoConfigStreamingAssetsPath(), DataFolder(), [&] { ++completions; });
    // Still 0 straight after the call; a caller that needs the file must wait for the callback.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(PumpUntil([&] { return completions == 1; }));
    EXPECT_EQ(ReadData("bundleFiles.txt"), "a.ab|a|1|h|1|t|0\n");
}

TEST_F(LoaderCopies, AFailedReadIsReportedAndStillCompletes) {
    engine::LogCapture log;
    int completions = 0;
    m->CopyFile(PackageFile("missing.txt"), DataFolder(), [&] { ++completions; });
    ASSERT_TRUE(PumpUntil([&] { return completions == 1; }));
    EXPECT_FALSE(engine::files::FileExists(DataFile("missing.txt")));
    // With no exception and a normal completion, the log and the absent file are the only signs of
    // the failure.
    EXPECT_TRUE(log.Contains("cannot read " + PackageFile("missing.txt")));
}

TEST_F(LoaderCopies, CopyFilesReportsEachFileAndTheEndAfterFailuresToo) {
    int completions = 0, items = 0;
    m->CopyFiles({PackageFile("bundles_table.txt"), PackageFile("missing.txt"), PackageFile("buildversion.txt")}, DataFolder(), [&] { ++completions; },
                 [&] { ++items; });
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(PumpUntil([&] { return completions == 1; }));
    // The per-item callback runs for the two files that were read and not for the missing one, so
    // callers cannot take it as a count of all files; only completion marks the end.
    EXPECT_EQ(items, 2);
    EXPECT_EQ(ReadData("bundles_table.txt"), "table");
    EXPECT_EQ(ReadData("buildversion.txt"), "1.0.3.1");
    completions = 0;
    m->CopyFiles({}, DataFolder(), [&] { ++completions; });
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderCopies, DownLoadFileKeepsTheBytesUnderAPlainName) {
    qmtest::HttpTestServer server;
    // The double slash is what the call asks for: it puts its own "/" between base and name, even
    // when the base already ends in one.
    server.Route("/levels//level1.json", R::Status(200, "{\"a\":1}"));
    engine::ByteArrayPtr received;
    m->DownLoadFile(server.Url("/levels/"), "level1.json", [&](engine::ByteArrayPtr b) { received = b; });
    ASSERT_TRUE(PumpUntil([&] { return received != nullptr; }));
    EXPECT_TRUE(m->HasCacheFile("level1.json"));
    EXPECT_EQ(m->ReadCacheFile("level1.json")->Vector(), received->Vector());
    engine::LogCapture log;
    bool called = false;
    // The name is refused before any request is made, so the server's count stays at the 1 from
    // the first download, and one error is logged.
    m->DownLoadFile(server.Url("/levels"), "../level1.json", [&](engine::ByteArrayPtr) { called = true; });
    PumpFrames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    server.Route("/levels/gone.json", R::Status(404));
    m->DownLoadFile(server.Url("/levels"), "gone.json", [&](engine::ByteArrayPtr) { called = true; });
    // A 404 runs no callback, so the test waits a fixed number of frames and then checks that no
    // file was left behind.
    PumpFrames(30);
    EXPECT_FALSE(called);
    EXPECT_FALSE(m->HasCacheFile("gone.json"));
}

}  // namespace
}  // namespace Rare
