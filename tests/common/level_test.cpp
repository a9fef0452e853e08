/*
 * Downloads levels through LevelHelper from an HTTP server inside the test process, then checks
 * the request, the written file and the log. The steps come in a fixed order: the id is checked,
 * the request is made, the id is logged, the file is written. A failure at one step leaves the
 * later ones undone, and the tests use that to tell where a download stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/LevelHelper.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "tests/support/HttpTestServer.h"

namespace fs = std::filesystem;

namespace {

class LevelDownload : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        // The process id keeps test runs that share the temp folder apart, and the removal clears
        // what an earlier process with the same id may have left.
        appData = fs::temp_directory_path() / ("qm_level_" + std::to_string(::getpid()));
        fs::remove_all(appData);
        // RequestLevel does not create this folder; without it the write fails, as the last part
        // of FailuresWriteNothing shows.
        fs::create_directories(appData / "Res" / "Levels");
        engine::App().dataPath = appData.string();
        // The base address is static and outlives the test, so it is set again here for the port
        // of this test's own server.
        LevelHelper::SetServerBaseAddress("http://127.0.0.1:" + std::to_string(server.Port()));
    }
    void TearDown() override {
        fs::remove_all(appData);
        engine::Player::Get().Reset();
    }
    std::string LevelFile(const std::string& id) const {
        return (appData / "Res" / "Levels" / ("Level" + id + ".txt")).string();
    }
    qmtest::HttpTestServer server;
    fs::path appData;
};

}  // namespace

TEST_F(LevelDownload, RequestsTheConfiguredServerAndWritesTheLevel) {
    server.Route("/Level/GetLevelData", qmtest::Response::Status(200, "{\"tiles\":[1,2]}"));
    engine::LogCapture log;
    LevelHelper().RequestLevel("12");
    EXPECT_EQ(engine::files::ReadText(LevelFile("12")), "{\"tiles\":[1,2]}");
    // The assertion ends the test when no request arrived, since indexing an empty list below
    // would be undefined.
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto req = server.Requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/Level/GetLevelData?Level=12");
    EXPECT_EQ(req.headers.at("content-type"), "text/html;charset=UTF-8");
    EXPECT_EQ(req.headers.count("user-agent"), 0u);
    EXPECT_EQ(log.Messages(engine::LogLevel::Info), std::vector<std::string>{"12"});
}

TEST_F(LevelDownload, IdIsEscapedInTheQueryAndMustBeAPlainName) {
    server.Route("/Level/GetLevelData", qmtest::Response::Status(200, "x"));
    LevelHelper().RequestLevel("a b&c=d");
    // Space, '&' and '=' become %20, %26 and %3D, so the id stays one query value and can't add a
    // parameter. The file name keeps the id unescaped.
    EXPECT_EQ(server.Requests().at(0).path, "/Level/GetLevelData?Level=a%20b%26c%3Dd");
    EXPECT_TRUE(engine::files::FileExists(LevelFile("a b&c=d")));
    // Path separators, the empty id and ".." are refused because the id becomes part of a file
    // path.
    for (const std::string bad : {"../../etc", "a/b", "", ".."})
        EXPECT_THROW(LevelHelper().RequestLevel(bad), engine::ArgumentException) << bad;
    EXPECT_EQ(server.Requests().size(), 1u) << "refused ids make no request";
}

TEST_F(LevelDownload, FailuresWriteNothing) {
    server.Route("/Level/GetLevelData", qmtest::Response::Status(404, "missing"));
    engine::LogCapture log;
    EXPECT_THROW(LevelHelper().RequestLevel("7"), engine::IOException);
    EXPECT_FALSE(engine::files::Exists(LevelFile("7")));

    // Routing the same path again replaces the 404 answer with one that never completes.
    server.Route("/Level/GetLevelData", qmtest::Response::Stall());
    try {
        LevelHelper().RequestLevel("8");
        ADD_FAILURE() << "a stalled server must time out";
    } catch (const engine::IOException& e) {
        EXPECT_EQ(e.Message(), "The operation has timed out.");
    }
    EXPECT_FALSE(engine::files::Exists(LevelFile("8")));
    // Covers both failures above, the 404 and the timeout.
    EXPECT_TRUE(log.Entries().empty()) << "nothing logged for a failed request";

    // Without the level folder the write fails after the download and the log line.
    server.Route("/Level/GetLevelData", qmtest::Response::Status(200, "x"));
    fs::remove_all(appData / "Res");
    EXPECT_THROW(LevelHelper().RequestLevel("9"), engine::IOException);
    EXPECT_TRUE(log.Contains("9"));
}
