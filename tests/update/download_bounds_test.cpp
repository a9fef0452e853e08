// Hot-update downloads against hostile or dead content-delivery servers: a bundle's body is cut
// off past its record's size and the next base is tried; texts stop at the text cap; a server
// that falls silent fails the transfer after the stall time. Nothing waits for ever.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "resources/GLoaderQueue.h"
#include "resources/GTextLoader.h"
#include "tests/support/HttpTestServer.h"
#include "update/GFileManager.h"
#include "update/GWebManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using R = qmtest::Response;
using testing::Record;

// The stall time and the text cap belong to the whole process, not to a manager. They are
// therefore lowered for each test and put back afterwards, or later tests would run with these
// tight limits.
class DownloadBounds : public testing::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        m = NewManager();
        // Both old values are read before either is changed.
        savedStall_ = engine::http::HttpClient::Get().stallTimeout();
        savedText_ = GTextLoader::GetMaxTextBytes();
        engine::http::HttpClient::Get().SetStallTimeout(1);
        // The cap is 1048576 bytes, small enough to be exceeded quickly by an endless answer.
        GTextLoader::SetMaxTextBytes(1 << 20);
    }
    void TearDown() override {
        server.Stop();
        engine::http::HttpClient::Get().SetStallTimeout(savedStall_);
        GTextLoader::SetMaxTextBytes(savedText_);
        UpdateFixture::TearDown();
    }
    // Both bases lie on one server and differ only in the first part of the path, so each can be
    // given its own behaviour for the same file.
    std::string Base(const std::string& name) { return server.Url("/" + name + "/Android/release/1.0"); }

    qmtest::HttpTestServer server;
    std::shared_ptr<GFileManager> m;
    int savedStall_ = 0;
    uint64_t savedText_ = 0;
};

// Every kind of bad answer from the first base must end in the same result: one file loaded, with
// the second base's bytes.
TEST_F(DownloadBounds, AHostileBaseFailsItsFileAndTheNextBaseServesIt) {
    const std::string bundle(100000, 'z');
    const std::string size = std::to_string(bundle.size());
    // The record promises 100000 bytes. The endless body passes that in its second block of 65536,
    // and the doubled one sends 200000.
    const struct {
        const char* label;
        R response;
    } cases[] = {
        {"endless", R::Endless(std::string(64 << 10, 'e'))},
        {"longer-than-its-record", R::Status(200, bundle + bundle)},
        {"silent", R::Stall()},
        {"silent-mid-body", R::StallAfter(bundle, 1000)},
        {"reset", R::Reset(bundle, 1000)},
        {"truncated", R::CutShort(bundle, 1000)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A file name for each case, so a bundle stored by an earlier round cannot pass for this
        // one's.
        const std::string file = std::string(c.label) + "_1.ab";
        server.Route("/a/Android/release/1.0/" + file, c.response);
        server.Route("/b/Android/release/1.0/" + file, R::Status(200, bundle));
        engine::LogCapture log;
        bool ended = false;
        // Starts at -1 so that a callback that never ran is not mistaken for one that loaded
        // nothing.
        int32_t loaded = -1;
        m->DownloadFilesByBundleInfo({Base("a"), Base("b")}, {Record(std::string(c.label) + ".ab|" + file + "|" + size + "|h|3|t|0")},
                                     nullptr, [&](std::shared_ptr<GLoaderQueue> q) {
                                         ended = true;
                                         loaded = q->GetCurrentLoadedCount();
                                     });
        // The stall bound averages over a few seconds: silence after a burst takes longer to show.
        ASSERT_TRUE(PumpUntil([&] { return ended; }, 15000)) << "the download never ended";
        EXPECT_EQ(loaded, 1);
        // Nothing that the first base sent may remain in the stored file.
        EXPECT_EQ(ReadData(file), bundle);
        // The logged change of address proves that the first base was tried and given up, not
        // skipped.
        EXPECT_TRUE(log.Contains("download change url:" + Base("b") + "/" + file));
    }
}

// The same address is read in two ways, by CompareFiles and by the web manager. Each must report
// failure through its own callback and must not hand over a partial text as a result.
TEST_F(DownloadBounds, TextsStopAtTheCapAndSilenceIsAFailure) {
    const struct {
        const char* label;
        R response;
    } cases[] = {
        {"endless", R::Endless(std::string(64 << 10, 'e'))},
        {"over-the-cap", R::Status(200, std::string((1 << 20) + 1, 'c'))},
        {"silent", R::Stall()},
        {"silent-mid-body", R::StallAfter(std::string(5000, 'c'), 100)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = std::string("/") + c.label + "/bundleFiles.txt";
        server.Route(path, c.response);
        int errors = 0, results = 0;
        m->CompareFiles(server.Url(path), [&](std::vector<GFileBundleInfoPtr>, float) { ++results; }, [&] { ++errors; });
        bool webFailed = false, webDone = false;
        GWebManager::GetInstance()->RequestTextAsync(server.Url(path), [&](std::string) { webDone = true; },
                                                     [&](std::shared_ptr<GBaseLoader>) { webFailed = true; });
        // Waits for both requests, as their callbacks write to variables of this round.
        ASSERT_TRUE(PumpUntil([&] { return errors > 0 && webFailed; }, 15000)) << "no failure reported";
        EXPECT_EQ(results, 0);
        EXPECT_FALSE(webDone);
    }
    // Up to the cap is fine.
    server.Route("/cap/bundleFiles.txt", R::Status(200, std::string(1 << 20, '\n')));
    bool compared = false;
    m->CompareFiles(server.Url("/cap/bundleFiles.txt"), [&](std::vector<GFileBundleInfoPtr>, float) { compared = true; });
    EXPECT_TRUE(PumpUntil([&] { return compared; }));
}

}  // namespace
}  // namespace Rare
