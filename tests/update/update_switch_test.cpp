// A start-up update keeps the data folder on its old build until its last file is durable, then
// switches catalogue, build version and bundle table; what arrived is kept for the next launch;
// the start-up tidy finishes a switch cut short and removes what interrupted writes left.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/text/Md5.h"
#include "resources/GLoaderQueue.h"
#include "tests/support/HttpTestServer.h"
#include "update/GFileManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using R = qmtest::Response;
using testing::Record;

// The old build on disk: one bundle stored in the data folder, its build version and table.
const std::string kOldCatalogue =
    "a.ab|a.ab|5|" + engine::text::Md5Hex("old-a") + "|2|t|0\n"
    "buildversion.txt|buildversion.txt|7|" + engine::text::Md5Hex("1.0.0.1") + "|2||0\n"
    "bundles_table.txt|bundles_table.txt|9|" + engine::text::Md5Hex("old table") + "|2||0\n";

class UpdateSwitch : public testing::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        OldBuild();
    }
    void OldBuild() {
        ResourcePathSource::Get().bundleHashIsMd5 = [] { return true; };
        WriteData("bundleFiles.txt", kOldCatalogue);
        WriteData("a.ab", "old-a");
        WriteData("buildversion.txt", "1.0.0.1");
        WriteData("bundles_table.txt", "old table");
        // The new build: "a.ab" under the same file name, so it must wait beside the old one.
        Serve("a.ab", "new-a");
        Serve("b_1.ab", "new-b");
        Serve("buildversion.txt", "1.0.0.2");
        Serve("bundles_table.txt", "new table");
    }
    void TearDown() override {
        server.Stop();
        UpdateFixture::TearDown();
    }
    void Serve(const std::string& file, const std::string& body, int delayMs = 0) {
        auto r = R::Status(200, body);
        r.delayMs = delayMs;
        server.Route("/cdn/" + file, r);
        bodies[file] = body;
    }
    std::vector<GFileBundleInfoPtr> NewBuild() {
        std::vector<GFileBundleInfoPtr> list;
        for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
                 {"a.ab", "a.ab"}, {"b.ab", "b_1.ab"}, {"buildversion.txt", "buildversion.txt"}, {"bundles_table.txt", "bundles_table.txt"}}) {
            const std::string body = name == "a.ab" ? "new-a" : name == "b.ab" ? "new-b" : name == "buildversion.txt" ? "1.0.0.2" : "new table";
            list.push_back(Record(name + "|" + file + "|" + std::to_string(body.size()) + "|" + engine::text::Md5Hex(body) + "|3|t|0"));
        }
        return list;
    }
    // One launch's update: a fresh manager over the catalogue on disk.
    std::shared_ptr<GFileManager> Update() {
        auto m = NewManager();
        m->LoadBundlesInfo();
        bool ended = false;
        m->DownloadFilesByBundleInfo({server.Url("/cdn")}, NewBuild(), nullptr, [&](std::shared_ptr<GLoaderQueue>) { ended = true; });
        EXPECT_TRUE(PumpUntil([&] { return ended; }));
        return m;
    }
    std::vector<std::string> Files() const { return engine::files::ListFiles(DataFolder()); }

    qmtest::HttpTestServer server;
    std::map<std::string, std::string> bodies;
};

TEST_F(UpdateSwitch, TheDataFolderSwitchesOnlyOnceEveryFileArrived) {
    struct Case {
        const char* failing;  // a file the server answers 404 for; nullptr: none
        bool switched;
    };
    for (const Case& c : {Case{"bundles_table.txt", false}, Case{"b_1.ab", false}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.failing ? c.failing : "none");
        UpdateFixture::TearDown();
        UpdateFixture::SetUp();
        OldBuild();
        if (c.failing) server.Route(std::string("/cdn/") + c.failing, R::Status(404));
        auto m = Update();
        EXPECT_EQ(m->GetBundleInfo("a.ab")->location, BundleStorageLocation::STORAGE);
        if (c.switched) {
            EXPECT_EQ(ReadData("a.ab"), "new-a");
            EXPECT_EQ(ReadData("b_1.ab"), "new-b");
            EXPECT_EQ(ReadData("buildversion.txt"), "1.0.0.2");
            EXPECT_EQ(ReadData("bundles_table.txt"), "new table");
            EXPECT_NE(ReadData("bundleFiles.txt").find("b.ab|b_1.ab|5|"), std::string::npos);
            EXPECT_EQ(Files(), (std::vector<std::string>{"a.ab", "b_1.ab", "buildversion.txt", "bundleFiles.txt", "bundles_table.txt"}));
        } else {
            // The old build, whole; the new files that came wait beside it, named by the side record.
            EXPECT_EQ(ReadData("bundleFiles.txt"), kOldCatalogue);
            EXPECT_EQ(ReadData("a.ab"), "old-a");
            EXPECT_EQ(ReadData("buildversion.txt"), "1.0.0.1");
            EXPECT_EQ(ReadData("bundles_table.txt"), "old table");
            EXPECT_EQ(ReadData("a.ab.staged"), "new-a");
            EXPECT_NE(ReadData("bundleFiles.pending.txt").find("arrived|a.ab.staged|a.ab|a.ab|5|"), std::string::npos);
        }
    }
}

TEST_F(UpdateSwitch, TheNextLaunchResumesWithoutFetchingWhatArrivedWhole) {
    server.Route("/cdn/bundles_table.txt", R::Status(404));
    Update();
    ASSERT_TRUE(engine::files::FileExists(DataFile("bundleFiles.pending.txt")));
    // A stored file damaged since (same size, other digest) is fetched again.
    WriteData("b_1.ab", "bad-b");
    Serve("bundles_table.txt", "new table");
    const size_t a = server.RequestCount("/cdn/a.ab"), b = server.RequestCount("/cdn/b_1.ab"),
                 v = server.RequestCount("/cdn/buildversion.txt");
    Update();
    EXPECT_EQ(server.RequestCount("/cdn/a.ab"), a);
    EXPECT_EQ(server.RequestCount("/cdn/buildversion.txt"), v);
    EXPECT_EQ(server.RequestCount("/cdn/b_1.ab"), b + 1);
    EXPECT_EQ(server.RequestCount("/cdn/bundles_table.txt"), 2u);
    EXPECT_EQ(ReadData("a.ab"), "new-a");
    EXPECT_EQ(ReadData("b_1.ab"), "new-b");
    EXPECT_EQ(ReadData("buildversion.txt"), "1.0.0.2");
    EXPECT_EQ(ReadData("bundles_table.txt"), "new table");
    EXPECT_FALSE(engine::files::FileExists(DataFile("bundleFiles.pending.txt")));
}

TEST_F(UpdateSwitch, TheWriteBackKeepsTheOldBuildUntilTheSwitch) {
    Serve("bundles_table.txt", "new table", 1500);
    auto m = NewManager();
    m->LoadBundlesInfo();
    bool ended = false;
    m->DownloadFilesByBundleInfo({server.Url("/cdn")}, NewBuild(), nullptr, [&](std::shared_ptr<GLoaderQueue>) { ended = true; });
    ASSERT_TRUE(PumpUntil([&] { return m->GetBundleInfo("b.ab") != nullptr; }));
    EXPECT_EQ(m->GetBundleInfo("a.ab")->location, BundleStorageLocation::STORAGE);
    engine::GameClock().SetTime(engine::GameClock().Time() + 16);
    m->OnTick();  // a write-back check with the catalogue marked dirty
    EXPECT_FALSE(m->IsWriteBundleInfoDirty());
    EXPECT_EQ(ReadData("bundleFiles.txt"), kOldCatalogue);
    m->WriteStorageBundlesInfoToFilesTxt();
    EXPECT_EQ(ReadData("bundleFiles.txt"), kOldCatalogue);
    ASSERT_TRUE(PumpUntil([&] { return ended; }));
    EXPECT_EQ(ReadData("bundles_table.txt"), "new table");
    EXPECT_NE(ReadData("bundleFiles.txt"), kOldCatalogue);
}

TEST_F(UpdateSwitch, ARecordThatCannotBeWrittenOrWouldReplaceTheCatalogueStoresNoFile) {
    auto unwritable = NewBuild()[1];
    unwritable->bundleTag = "two\nlines";
    auto m = NewManager();
    for (const auto& d : {unwritable, Record("c.ab|bundleFiles.txt|0|h|3|t|0"), Record("d.ab|bundleFiles.pending.txt|0|h|3|t|0"),
                          Record("e.ab|e.ab.staged|0|h|3|t|0")}) {
        SCOPED_TRACE(d->nameWithHash);
        Serve(d->nameWithHash, "bundle");
        engine::LogCapture log;
        bool ended = false;
        m->DownloadFilesByBundleInfo({server.Url("/cdn")}, {d}, nullptr, [&](std::shared_ptr<GLoaderQueue>) { ended = true; });
        ASSERT_TRUE(PumpUntil([&] { return ended; }));
        EXPECT_EQ(server.RequestCount("/cdn/" + d->nameWithHash), 0u);
        EXPECT_NE(ReadData("bundleFiles.txt"), "bundle");
        EXPECT_FALSE(engine::files::FileExists(DataFile(d->nameWithHash)) && ReadData(d->nameWithHash) == "bundle");
        EXPECT_TRUE(log.Contains(d->NameOrEmpty()));
    }
    // The same for a bundle the resource manager fetched.
    auto fetched = Record("c.ab|c_1.ab|1|h|3|t|1");
    fetched->bundleTag = "a\rb";
    m->UpdateCDNBundleInfo(fetched);
    m->WriteBundleToStorageAndUpdateBundleInfo("c.ab", std::vector<uint8_t>{'c'});
    PumpFrames(50);
    EXPECT_FALSE(engine::files::FileExists(DataFile("c_1.ab")));
    EXPECT_EQ(m->GetBundleInfo("c.ab"), nullptr);
}

TEST_F(UpdateSwitch, TheStartUpTidyFinishesASwitchAndRemovesLitter) {
    // A switch cut short after the catalogue: the side record names the renames left.
    WriteData("bundleFiles.txt.staged", "new catalogue");
    WriteData("buildversion.txt.staged", "1.0.0.2");
    WriteData("bundleFiles.pending.txt",
              "move|bundleFiles.txt.staged|bundleFiles.txt\nmove|buildversion.txt.staged|buildversion.txt\n"
              "move|bundles_table.txt.staged|bundles_table.txt\n");
    const std::string own = "x.ab." + std::to_string(::getpid()) + "-3.qmtmp";
    for (const std::string& name : {std::string("a.ab.999999-0.qmtmp"), own, std::string("b.ab.staged"), std::string("notes.qmtmp")})
        WriteData(name, "x");
    auto m = NewManager();
    m->TidyDataFolder();
    EXPECT_EQ(ReadData("bundleFiles.txt"), "new catalogue");
    EXPECT_EQ(ReadData("buildversion.txt"), "1.0.0.2");
    EXPECT_EQ(ReadData("bundles_table.txt"), "old table");  // its rename had been done: nothing staged
    // Another process's temporary file and a staged file no side record names go; this
    // process's own write in progress and files that only look alike stay.
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.ab", "buildversion.txt", "bundleFiles.txt", "bundles_table.txt", "notes.qmtmp", own}));

    // Staged files of an update still downloading stay for it to resume.
    WriteData("a.ab.staged", "new-a");
    WriteData("bundleFiles.pending.txt", "arrived|a.ab.staged|a.ab|a.ab|5|h|2|t|0\n");
    m->TidyDataFolder();
    EXPECT_EQ(ReadData("a.ab.staged"), "new-a");
    EXPECT_EQ(ReadData("bundleFiles.txt"), "new catalogue");
}

}  // namespace
}  // namespace Rare
