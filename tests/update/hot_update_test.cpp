/*
 * Drives the stages of a hot update against a local HTTP server: comparing build versions,
 * comparing catalogues, downloading bundles and keeping bundles that were fetched elsewhere. A
 * test sets routes and records, starts a call on the manager and pumps frames until a callback
 * changes a local variable; where a failure has no callback, it pumps a fixed number of frames
 * instead. The manager holds a storage catalogue and a server catalogue, and a bundle counts as
 * STORAGE only once its file is written. Failures must therefore leave the earlier record in
 * place.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Md5.h"
#include "kernel/state/KernelState.h"
#include "resources/GLoaderQueue.h"
#include "tests/support/HttpTestServer.h"
#include "update/BuildVersion.h"
#include "update/GFileManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using R = qmtest::Response;

using testing::Record;

class HotUpdate : public testing::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        m = NewManager();
    }
    void TearDown() override {
        server.Stop();
        UpdateFixture::TearDown();
    }
    // Downloads append only the file name to a base, so Base("a") plus "x_2.ab" meets the route
    // "/a/Android/release/1.0/x_2.ab".
    std::string Base(const std::string& name) { return server.Url("/" + name + "/Android/release/1.0"); }

    qmtest::HttpTestServer server;
    std::shared_ptr<GFileManager> m;
};

// --- the build-version check ---

TEST_F(HotUpdate, VersionCheckComparesTheBuildPartOnly) {
    struct Case {
        const char* server;     // nullptr: the server answers 404
        const char* installed;  // nullptr: no data-folder file
        // Callbacks in the order they ran. Each version that cannot be read adds one "error", and
        // a result of 0 still follows, so a caller can wait for the result alone.
        std::vector<std::string> events;
        const char* cdnVersion;  // after the check; "kept" from before
    };
    const std::vector<Case> cases = {
        {"1.0.4.0", "1.0.3.9", {"result:1"}, "1.0.4.0"},
        {"2.0.3.0", "1.0.3.0", {"result:0"}, "2.0.3.0"},
        {"1.0.3", "1.0.3.0", {"result:0"}, "1.0.3"},
        {"1.2", "1.2.0.0", {"result:1"}, "1.2"},
        {" 01.0.3.12\n", "1.0.3.12", {"result:0"}, "1.0.3.12"},
        {nullptr, "1.0.3.12", {"error", "result:0"}, "kept"},
        {"not a version", "1.0.3.12", {"error", "result:0"}, "kept"},
        {"1.0.4.0", nullptr, {"error", "result:0"}, "1.0.4.0"},
        {nullptr, nullptr, {"error", "error", "result:0"}, "kept"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(n));
        const std::string path = "/v" + std::to_string(n++) + "/buildversion.txt";
        server.Route(path, c.server ? R::Status(200, c.server) : R::Status(404));
        // The folder is shared by all cases, so the file of the previous case must go before a
        // case without an installed version runs.
        std::filesystem::remove(DataFile("buildversion.txt"));
        if (c.installed) WriteData("buildversion.txt", c.installed);
        // A marker no server sends, which shows whether a failed read left the old value alone.
        m->cdnBuildVersion = "before";
        KernelState::onlineBuildVersion = "before";
        std::vector<std::string> events;
        m->CompareCDNBuildVersion(
            server.Url(path), [&](bool need) { events.push_back(std::string("result:") + (need ? "1" : "0")); },
            [&] { events.push_back("error"); });
        // Errors come before the result, so waiting for just any event could stop too early in the
        // failing cases.
        ASSERT_TRUE(PumpUntil([&] { return !events.empty() && events.back().rfind("result", 0) == 0; }));
        EXPECT_EQ(events, c.events);
        const std::string expected = std::string(c.cdnVersion) == "kept" ? "before" : c.cdnVersion;
        EXPECT_EQ(m->cdnBuildVersion, expected);
        EXPECT_EQ(KernelState::onlineBuildVersion, expected);
        // One expected event means that neither read failed, so the installed version must have
        // been stored too.
        if (c.installed && c.events.size() == 1) {
            EXPECT_EQ(m->storageBuildVersion, BuildVersion::Parse(c.installed)->Normalised());
        }
    }
}

// --- the server's catalogue ---

TEST_F(HotUpdate, CompareFilesTable) {
    // Storage: what the phone has; server: what the server lists (one line per case).
    for (const char* line : {"same.ab|same_1.ab|10|h1|2|old|0", "changed.ab|changed_1.ab|10|h1|2|old|0", "other.ab|other_1.ab|5|h|2|t|0"})
        m->UpdateStorageBundleInfo(Record(line));
    // Fields are name, file name, size, hash, location, tag and on-demand flag. Location 2 is the
    // data folder and 3 the server. The lines also cover both line endings, an empty line and a
    // last line without a newline.
    const std::string catalogue =
        "same.ab|same_1.ab|10|h1|2|new|0\n"          // same hash, new tag: no download, tag taken
        "changed.ab|changed_2.ab|1000|h2|2|new|0\n"  // new hash: download; storage keeps its hash
        "ondemand.ab|ondemand_1.ab|70|h|3|t|1\n"     // unknown on-demand on the server: known as CDN
        "ignored.ab|ignored_1.ab|80|h|1|t|1\n"       // unknown on-demand elsewhere: ignored
        "fresh.ab|fresh_1.ab|2000|h|1|t|0\r\n"       // unknown start-up bundle: download, as CDN
        "short|line\n"
        "evil.ab|../evil.ab|3000|h|3|t|0\n"          // a name that would leave the data folder
        "\n"
        "late.ab|late_1.ab|3000|h|2|t|0";
    server.Route("/cdn/bundleFiles.txt", R::Status(200, catalogue));
    std::vector<GFileBundleInfoPtr> list;
    // No real total is negative, so -1 marks that the callback has not run yet.
    float total = -1;
    engine::LogCapture log;
    m->CompareFiles(server.Url("/cdn/bundleFiles.txt"), [&](std::vector<GFileBundleInfoPtr> d, float t) {
        list = d;
        total = t;
    });
    ASSERT_TRUE(PumpUntil([&] { return total >= 0; }));
    std::vector<std::string> names;
    for (auto& d : list) {
        names.push_back(d->NameOrEmpty());
        // The location written in the server's line is not kept: changed.ab and late.ab say 2 and
        // fresh.ab says 1, yet all three are handed out as CDN because their files still have to
        // be fetched.
        EXPECT_EQ(d->location, BundleStorageLocation::CDN);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"changed.ab", "fresh.ab", "late.ab"}));
    // 1000 + 2000 + 3000 for the three listed files; the refused evil.ab adds nothing.
    EXPECT_EQ(total, 6000.0f);
    EXPECT_EQ(m->GetBundleInfo("same.ab")->bundleTag, "new");
    EXPECT_EQ(m->GetBundleInfo("changed.ab")->bundleTag, "new");
    // The old hash stays until the new file has arrived. Taking h2 here would make the next
    // comparison find equal hashes and skip a download that never finished.
    EXPECT_EQ(m->GetBundleInfo("changed.ab")->crcOrMD5Hash, "h1");
    EXPECT_EQ(m->GetBundleInfo("ondemand.ab")->location, BundleStorageLocation::CDN);
    EXPECT_EQ(m->GetBundleInfo("ondemand.ab"), m->GetCDNBundlesInfo()->Find("ondemand.ab"));  // one object, both catalogues
    EXPECT_EQ(m->GetBundleInfo("ignored.ab"), nullptr);
    // A start-up bundle enters the storage catalogue only through its download, unlike
    // ondemand.ab, which is entered at once as a CDN record.
    EXPECT_EQ(m->GetBundleInfo("fresh.ab"), nullptr);
    EXPECT_FALSE(m->GetCDNBundlesInfo()->Contains("evil.ab"));
    EXPECT_TRUE(log.Contains("../evil.ab"));
    EXPECT_TRUE(log.Contains("short|line"));
    EXPECT_TRUE(m->IsWriteBundleInfoDirty());
    EXPECT_TRUE(m->IsCDNBundlesInfoInitialized());
    EXPECT_EQ(m->GetBundleInfo("other.ab")->bundleTag, "t");  // records the server lacks stay
}

TEST_F(HotUpdate, AnUnreadableServerCatalogueIsReported) {
    server.Route("/cdn/bundleFiles.txt", R::Status(404));
    int errors = 0, results = 0;
    m->CompareFiles(server.Url("/cdn/bundleFiles.txt"), [&](std::vector<GFileBundleInfoPtr>, float) { ++results; }, [&] { ++errors; });
    ASSERT_TRUE(PumpUntil([&] { return errors > 0; }));
    // Further frames give a second error or a late result the chance to show up before the counts
    // are checked.
    PumpFrames(5);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(m->IsCDNBundlesInfoInitialized());
    // The call form without the error callback still works.
    m->CompareFiles(server.Url("/cdn/bundleFiles.txt"), [&](std::vector<GFileBundleInfoPtr>, float) { ++results; });
    // Without an error callback nothing signals the end, so the test can only wait a fixed number
    // of frames.
    PumpFrames(20);
    EXPECT_EQ(results, 0);
}

TEST_F(HotUpdate, CacheReadsTheServerCatalogueOnce) {
    server.Route("/cdn/bundleFiles.txt", R::Status(200, "a.ab|a_1.ab|1|h|3|t|1\nb.ab|b_1.ab|2|h|3|t|1\n"));
    server.Route("/bad/bundleFiles.txt", R::Status(500));
    int done = 0;
    // A failed read runs no callback and leaves the catalogue uninitialised, which is what lets
    // the next call read again.
    m->CacheCDNBundleInfo(server.Url("/bad/bundleFiles.txt"), [&] { ++done; });
    PumpFrames(30);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(m->IsCDNBundlesInfoInitialized());
    m->CacheCDNBundleInfo(server.Url("/cdn/bundleFiles.txt"), [&] { ++done; });
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(m->GetCDNBundlesInfo()->Names(), (std::vector<std::string>{"a.ab", "b.ab"}));
    m->CacheCDNBundleInfo(server.Url("/cdn/bundleFiles.txt"), [&] { ++done; });
    EXPECT_EQ(done, 2);  // at once, without a read
    EXPECT_EQ(server.RequestCount("/cdn/bundleFiles.txt"), 1u);
}

// A record passes if the server knows its name and either its location is CDN or its hash differs.
// So a.ab passes with equal hashes because it is not stored yet, b.ab with h1 is dropped as
// current, b.ab with h0 passes as outdated, and c.ab is dropped as unknown. The result holds the
// very objects passed in, in their order.
TEST_F(HotUpdate, DifferFromServerKeepsCdnRecordsAndDropsUnknownNames) {
    m->UpdateCDNBundleInfo(Record("a.ab|a_1.ab|1|h1|3|t|1"));
    m->UpdateCDNBundleInfo(Record("b.ab|b_1.ab|1|h1|3|t|1"));
    auto cdnSameHash = Record("a.ab|a_1.ab|1|h1|3|t|1");
    auto storedSameHash = Record("b.ab|b_1.ab|1|h1|2|t|1");
    auto storedNewHash = Record("b.ab|b_1.ab|1|h0|2|t|1");
    auto unknown = Record("c.ab|c_1.ab|1|h1|3|t|1");
    auto out = m->GetBundleInfoListDifferFromCDNBundleInfo({cdnSameHash, storedSameHash, storedNewHash, unknown});
    EXPECT_EQ(out, (std::vector<GFileBundleInfoPtr>{cdnSameHash, storedNewHash}));
}

// --- downloads ---

struct DownloadResult {
    bool ended = false;
    // -1 shows that the end callback never ran, which a count of 0 could not.
    int32_t loaded = -1, total = -1;
    int progress = 0;
};

class Downloads : public HotUpdate {
protected:
    // Starts a download and pumps frames until the end callback has run, then returns the queue's
    // final counts. It uses EXPECT_TRUE because googletest's ASSERT macros cannot be used in a
    // function that returns a value.
    DownloadResult Run(const std::vector<std::string>& bases, const std::vector<GFileBundleInfoPtr>& records) {
        DownloadResult r;
        m->DownloadFilesByBundleInfo(
            bases, records, [&](std::shared_ptr<GLoaderQueue>) { ++r.progress; },
            [&](std::shared_ptr<GLoaderQueue> q) {
                r.ended = true;
                r.loaded = q->GetCurrentLoadedCount();
                r.total = q->GetTotalLoadCount();
                // The catalogue is on disk before the end is reported.
                catalogueAtEnd = ReadData("bundleFiles.txt");
            });
        EXPECT_TRUE(PumpUntil([&] { return r.ended; }));
        return r;
    }
    std::string catalogueAtEnd;
};

TEST_F(Downloads, TheNextBaseIsTriedWhenAFileFails) {
    server.Route("/a/Android/release/1.0/x_2.ab", R::Status(404));
    server.Route("/b/Android/release/1.0/x_2.ab", R::Status(200, "bundle-x"));
    m->UpdateStorageBundleInfo(Record("x.ab|x_1.ab|3|h1|2|t|0"));
    // The record passed in says location 3; after the download the stored one has the new file
    // name, size and hash, and location 2.
    auto r = Run({Base("a"), Base("b")}, {Record("x.ab|x_2.ab|8|h2|3|t|0")});
    EXPECT_EQ(r.loaded, 1);
    EXPECT_EQ(r.total, 1);
    EXPECT_EQ(ReadData("x_2.ab"), "bundle-x");
    EXPECT_EQ(m->GetBundleInfo("x.ab")->Output(), "x.ab|x_2.ab|8|h2|2|t|0");
    EXPECT_EQ(catalogueAtEnd, "x.ab|x_2.ab|8|h2|2|t|0\n");
    // A failed base is asked once for the file, then the next base takes over without a retry.
    EXPECT_EQ(server.RequestCount("/a/Android/release/1.0/x_2.ab"), 1u);
}

// Two files are wanted and one fails on both bases, so the queue ends with one loaded out of two.
// The failed bundle keeps its old record and its old file, so it can still be loaded from x_1.ab.
TEST_F(Downloads, AFileThatFailsEverywhereLeavesItsRecordAndOldFile) {
    server.Route("/a/Android/release/1.0/ok_2.ab", R::Status(200, "ok"));
    server.Route("/a/Android/release/1.0/x_2.ab", R::Status(500));
    server.Route("/b/Android/release/1.0/x_2.ab", R::Drop());
    m->UpdateStorageBundleInfo(Record("x.ab|x_1.ab|3|h1|2|t|0"));
    WriteData("x_1.ab", "old");
    auto r = Run({Base("a"), Base("b")}, {Record("ok.ab|ok_2.ab|2|h|3|t|0"), Record("x.ab|x_2.ab|8|h2|3|t|0")});
    EXPECT_EQ(r.loaded, r.total - 1);
    EXPECT_EQ(m->GetBundleInfo("x.ab")->Output(), "x.ab|x_1.ab|3|h1|2|t|0");
    EXPECT_EQ(ReadData("x_1.ab"), "old");
    EXPECT_FALSE(engine::files::FileExists(DataFile("x_2.ab")));
    // The update did not arrive whole: the catalogue on disk stays on the old build, while the
    // record in memory and the side record know the file that did arrive.
    EXPECT_EQ(catalogueAtEnd, "x.ab|x_1.ab|3|h1|2|t|0\n");
    EXPECT_EQ(m->GetBundleInfo("ok.ab")->location, BundleStorageLocation::STORAGE);
    EXPECT_EQ(ReadData("ok_2.ab"), "ok");
    // The side record holds "arrived", the file name and then the bundle's full catalogue line,
    // already with location 2.
    EXPECT_EQ(ReadData("bundleFiles.pending.txt"), "arrived|ok_2.ab|ok.ab|ok_2.ab|2|h|2|t|0\n");
}

TEST_F(Downloads, AWrongSizeOrDigestFailsLikeAFailedRequest) {
    ResourcePathSource::Get().bundleHashIsMd5 = [] { return true; };
    const std::string good = "the real bundle";
    const std::string md5 = engine::text::Md5Hex(good);
    // One byte too many, 16 against the 15 in the record, so base "a" is rejected and base "b"
    // supplies the file.
    server.Route("/a/Android/release/1.0/size_1.ab", R::Status(200, good + "!"));
    server.Route("/b/Android/release/1.0/size_1.ab", R::Status(200, good));
    server.Route("/a/Android/release/1.0/hash_1.ab", R::Status(200, "the fake bundle"));  // same length
    server.Route("/b/Android/release/1.0/hash_1.ab", R::Status(200, good));
    server.Route("/a/Android/release/1.0/bad_1.ab", R::Status(200, "the fake bundle"));
    server.Route("/b/Android/release/1.0/bad_1.ab", R::Status(200, "the fake bundle"));
    const std::string size = std::to_string(good.size());
    engine::LogCapture log;
    // The first two records give the true size, 15. The third gives 0, which is not compared with
    // the received length, so only its digest can reject the fake, and it does so on both bases.
    // That leaves 2 files loaded out of 3.
    auto r = Run({Base("a"), Base("b")}, {Record("size.ab|size_1.ab|" + size + "|" + md5 + "|3|t|0"),
                                          Record("hash.ab|hash_1.ab|" + size + "|" + md5 + "|3|t|0"),
                                          Record("bad.ab|bad_1.ab|0|" + md5 + "|3|t|0")});
    EXPECT_EQ(r.loaded, 2);
    EXPECT_EQ(ReadData("size_1.ab"), good);
    EXPECT_EQ(ReadData("hash_1.ab"), good);
    EXPECT_FALSE(engine::files::FileExists(DataFile("bad_1.ab")));
    EXPECT_EQ(m->GetBundleInfo("bad.ab"), nullptr);
    EXPECT_TRUE(log.Contains("download change url:"));
}

TEST_F(Downloads, FifteenFilesGoInBatchesOfSix) {
    std::vector<GFileBundleInfoPtr> records;
    for (int i = 0; i < 15; ++i) {
        const std::string n = "f" + std::to_string(i);
        server.Route("/a/Android/release/1.0/" + n + "_1.ab", R::Status(200, n));
        // Size 0 lets each short body through without a length check.
        records.push_back(Record(n + ".ab|" + n + "_1.ab|0|h|3|t|0"));
    }
    // Requests the server had seen when each file was recorded.
    std::vector<size_t> seenAt;
    bool ended = false;
    m->DownloadFilesByBundleInfo(
        {Base("a")}, records,
        [&](std::shared_ptr<GLoaderQueue> q) {
            // Progress can be reported more than once for the same count, so a sample is taken
            // only when the count has passed the number of samples.
            if (static_cast<size_t>(q->GetCurrentLoadedCount()) > seenAt.size()) seenAt.push_back(server.Requests().size());
        },
        [&](std::shared_ptr<GLoaderQueue> q) {
            ended = true;
            EXPECT_EQ(q->GetCurrentLoadedCount(), 15);
        });
    ASSERT_TRUE(PumpUntil([&] { return ended; }));
    ASSERT_EQ(seenAt.size(), 15u);
    // A batch must be finished before the next is requested. Fifteen files make batches of 6, 6
    // and 3, so while files 0 to 5 are recorded the server has seen at most 6 requests, for files
    // 6 to 11 at most 12, and for the rest at most 15.
    for (size_t i = 0; i < 15; ++i) EXPECT_LE(seenAt[i], i < 6 ? 6u : i < 12 ? 12u : 15u) << i;
    EXPECT_EQ(m->GetStorageBundlesInfo()->Count(), 15u);
}

TEST_F(Downloads, NamesThatAreNotPlainAreRefused) {
    server.Route("/a/Android/release/1.0/ok_1.ab", R::Status(200, "ok"));
    engine::LogCapture log;
    auto r = Run({Base("a")}, {Record("a.ab|../a.ab|0|h|3|t|0"), Record("b.ab|/etc/b|0|h|3|t|0"), Record("ok.ab|ok_1.ab|0|h|3|t|0")});
    // Refused names are dropped before the queue is counted, so they neither reach the server nor
    // show up as failed downloads.
    EXPECT_EQ(r.total, 1);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
    EXPECT_EQ(m->GetBundleInfo("a.ab"), nullptr);
}

TEST_F(Downloads, AnEmptyListEndsAtOnceAndNoBaseIsAnError) {
    bool ended = false;
    // With nothing to fetch, the end callback runs before the call returns and the catalogue is
    // still written. The progress callback may be null.
    m->DownloadFilesByBundleInfo({Base("a")}, {}, nullptr, [&](std::shared_ptr<GLoaderQueue>) { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(engine::files::FileExists(DataFile("bundleFiles.txt")));
    EXPECT_THROW(m->DownloadFilesByBundleInfo({}, {Record("a.ab|a_1.ab|0|h|3|t|0")}, nullptr, nullptr), engine::ArgumentException);
}

TEST_F(Downloads, AFileThatCannotBeWrittenLeavesItsRecord) {
    server.Route("/a/Android/release/1.0/x_2.ab", R::Status(200, "x"));
    server.Route("/a/Android/release/1.0/y_2.ab", R::Status(200, "y"));
    // The download itself succeeds here; only the write fails, because a folder already has that
    // name. The other file must still be stored and the end still be reported.
    engine::files::CreateDirectory(DataFile("x_2.ab"));  // a folder where the file goes
    m->UpdateStorageBundleInfo(Record("x.ab|x_1.ab|3|h1|2|t|0"));
    auto r = Run({Base("a")}, {Record("x.ab|x_2.ab|0|h2|3|t|0"), Record("y.ab|y_2.ab|0|h2|3|t|0")});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(m->GetBundleInfo("x.ab")->Output(), "x.ab|x_1.ab|3|h1|2|t|0");
    EXPECT_EQ(m->GetBundleInfo("y.ab")->location, BundleStorageLocation::STORAGE);
}

// --- downloads by tag ---

TEST_F(HotUpdate, DownloadByTagReportsWhetherEveryFileArrived) {
    // Downloads by tag take no list of bases and ask this source for them. Each of the two files
    // is on one base only, so g1 has to move on from "a" to "b".
    ResourcePathSource::Get().assetBundlesCDNPath = [this] { return std::vector<std::string>{Base("a"), Base("b")}; };
    server.Route("/b/Android/release/1.0/g1_1.ab", R::Status(200, std::string(100, '1')));
    server.Route("/a/Android/release/1.0/g2_1.ab", R::Status(200, std::string(200, '2')));
    // Only g1 and g2 are to be fetched: g3 has another tag and g4 is already stored.
    for (const char* line : {"g1.ab|g1_1.ab|100|h|3|grp|1", "g2.ab|g2_1.ab|200|h|3|grp|1", "g3.ab|g3_1.ab|400|h|3|other|1",
                             "g4.ab|g4_1.ab|800|h|2|grp|1"})
        m->UpdateStorageBundleInfo(Record(line));
    std::vector<std::tuple<float, int32_t>> progress;
    std::optional<bool> result;
    m->DownloadBundleByTag(
        "grp", [&](float total, float, int32_t files, int32_t) { progress.emplace_back(total, files); }, [&](bool all) { result = all; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    ASSERT_FALSE(progress.empty());
    // The first report already covers the whole group: 100 + 200 bytes in 2 files.
    EXPECT_EQ(progress.front(), std::make_tuple(300.0f, 2));
    EXPECT_EQ(m->GetBundleInfo("g1.ab")->location, BundleStorageLocation::STORAGE);
    EXPECT_EQ(ReadData("g2_1.ab"), std::string(200, '2'));
    // Only files still to be fetched count towards a tag's size, so it falls to 0 once the group
    // is stored.
    EXPECT_EQ(m->GetSizeByTags("grp"), 0.0f);

    // A group whose files fail everywhere reports false; one already stored completes at once.
    m->UpdateStorageBundleInfo(Record("g5.ab|g5_1.ab|100|h|3|grp2|1"));
    result.reset();
    m->DownloadBundleByTag("grp2", nullptr, [&](bool all) { result = all; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_EQ(m->GetBundleInfo("g5.ab")->location, BundleStorageLocation::CDN);
    result.reset();
    // With the file gone, the check below proves that the catalogue is written even when nothing
    // has to be downloaded.
    std::filesystem::remove(DataFile("bundleFiles.txt"));
    const size_t requests = server.Requests().size();
    m->DownloadBundleByTag("grp", nullptr, [&](bool all) { result = all; });
    // No frames were pumped, so the callback must have run inside the call.
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_TRUE(engine::files::FileExists(DataFile("bundleFiles.txt")));
    EXPECT_EQ(server.Requests().size(), requests);
}

// --- bundles the resource manager fetched ---

TEST_F(HotUpdate, FetchedBundlesAreKeptOnlyForServerRecords) {
    m->UpdateCDNBundleInfo(Record("a.ab|a_9.ab|3|h|3|t|1"));
    // Location 2 in the server catalogue: the bytes of such a record are not kept, only those of
    // records with location 3.
    m->UpdateCDNBundleInfo(Record("s.ab|s_9.ab|3|h|2|t|1"));
    const std::vector<uint8_t> bytes{'a', 'b', 'c'};
    m->WriteBundleToStorageAndUpdateBundleInfo("a", bytes);     // the name without ".ab"
    m->WriteBundleToStorageAndUpdateBundleInfo("s.ab", bytes);  // not a server-only record
    EXPECT_EQ(m->GetStorageBundlesInfo()->Count(), 0u);
    EXPECT_FALSE(m->IsWriteBundleInfoDirty());
    m->WriteBundleToStorageAndUpdateBundleInfo("a.ab", bytes);
    EXPECT_EQ(m->GetBundleInfo("a.ab"), nullptr);  // not STORAGE before its file is durable
    ASSERT_TRUE(PumpUntil([&] { return m->GetBundleInfo("a.ab") != nullptr; }));
    // The file name comes from the server's record, not from the bundle name passed in.
    EXPECT_EQ(ReadData("a_9.ab"), "abc");
    EXPECT_EQ(m->GetBundleInfo("a.ab")->location, BundleStorageLocation::STORAGE);
    EXPECT_TRUE(m->IsWriteBundleInfoDirty());
    // The typed null selects the overload that takes a loader; the call has to accept it without a
    // loader to read from.
    m->WriteBundleToStorageAndUpdateBundleInfo("a.ab", std::shared_ptr<GAssetBundleLoader>());
    engine::App().platform = engine::RuntimePlatform::LinuxEditor;
    m->UpdateCDNBundleInfo(Record("e.ab|e_9.ab|3|h|3|t|1"));
    m->WriteBundleToStorageAndUpdateBundleInfo("e.ab", bytes);
    EXPECT_EQ(m->GetBundleInfo("e.ab"), nullptr);
}

TEST_F(HotUpdate, AFetchedBundleThatCannotBeWrittenStaysOnTheServer) {
    m->UpdateCDNBundleInfo(Record("a.ab|a_9.ab|3|h|3|t|1"));
    engine::files::CreateDirectory(DataFile("a_9.ab"));
    m->WriteBundleToStorageAndUpdateBundleInfo("a.ab", std::vector<uint8_t>{'a'});
    // The failed write has no callback, so the frames give it time to finish before the records
    // are checked.
    PumpFrames(100);
    EXPECT_EQ(m->GetBundleInfo("a.ab"), nullptr);
    EXPECT_EQ(m->GetCDNBundlesInfo()->Find("a.ab")->location, BundleStorageLocation::CDN);
    // Nothing in the storage catalogue changed, so there is nothing to write to disk.
    EXPECT_FALSE(m->IsWriteBundleInfoDirty());
}

}  // namespace
}  // namespace Rare
