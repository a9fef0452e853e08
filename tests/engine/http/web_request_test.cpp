/*
 * Drives web requests through the process-wide HTTP client and checks how each kind of ending is
 * reported: HTTP status, network failure, abort, or a read from a local file or archive. A request
 * makes progress only while the client is polled, so the tests send it, pump the client until the
 * request is done, and then read its result. Remote cases talk to a local test server, local ones
 * to files made in a temporary directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/ZipArchive.h"
#include "engine/core/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebForm.h"
#include "engine/http/WebRequest.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TcpTestServer.h"

using engine::http::HttpClient;
using engine::http::WebRequest;

namespace {

// Pumps the shared client in short waits until the request is done. The 20 second deadline turns a
// transfer that never ends into a false result instead of a hung test run.
bool RunToEnd(WebRequest& r) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r.isDone() && std::chrono::steady_clock::now() < deadline) HttpClient::Get().Wait(10);
    return r.isDone();
}

using R = qmtest::Response;

// One row of the status table; the label serves both as the URL path and as the trace text on
// failure. A row with a network error and code 0 leaves the response code unchecked.
struct StatusCase {
    const char* label;
    qmtest::Response response;
    int timeout;
    long code;
    bool networkError;
    bool httpError;
    std::string body;
};

TEST(WebRequest, StatusTable) {
    qmtest::HttpTestServer server;
    // Statuses 204 and 304 count as success with an empty body, while 404 and 500 are HTTP errors
    // that still deliver theirs. The stalled row sets a timeout of 1, since without one its
    // request would not end before the deadline.
    const std::vector<StatusCase> cases = {
        {"ok", R::Status(200, "hello"), 0, 200, false, false, "hello"},
        {"created", R::Status(201, "made"), 0, 201, false, false, "made"},
        {"no-content", R::Status(204), 0, 204, false, false, ""},
        {"not-modified", R::Status(304), 0, 304, false, false, ""},
        {"not-found", R::Status(404, "missing"), 0, 404, false, true, "missing"},
        {"server-error", R::Status(500, "boom"), 0, 500, false, true, "boom"},
        {"time-out", R::Stall(), 1, 0, true, false, ""},
        {"cut-short", R::CutShort(std::string(1000, 'x'), 10), 0, 200, true, false, std::string(10, 'x')},
        {"dropped", R::Drop(), 0, 0, true, false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        server.Route(std::string("/") + c.label, c.response);
        auto r = WebRequest::Get(server.Url(std::string("/") + c.label));
        r->timeout = c.timeout;
        r->Send();
        ASSERT_TRUE(RunToEnd(*r));
        EXPECT_EQ(r->isNetworkError(), c.networkError) << r->error();
        EXPECT_EQ(r->isHttpError(), c.httpError);
        // The cut-short row is a network error that still reports 200, because the status line
        // came before the body broke off.
        if (!c.networkError || c.code) {
            EXPECT_EQ(r->responseCode(), c.code);
        }
        // The receiver must be done after failures too, holding what had arrived: the cut-short
        // row promises 1000 bytes and keeps the 10 that were sent.
        EXPECT_EQ(r->downloadHandler->isDone(), true);
        std::string got(r->downloadHandler->data().begin(), r->downloadHandler->data().end());
        EXPECT_EQ(got, c.body);
        EXPECT_EQ(r->error().empty(), !c.networkError && !c.httpError);
    }
    // No connection is ever made here, so there is no status line to take a code from and it stays
    // 0.
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(qmtest::TcpTestServer::RefusingPort()) + "/x");
    refused->Send();
    ASSERT_TRUE(RunToEnd(*refused));
    EXPECT_TRUE(refused->isNetworkError());
    EXPECT_EQ(refused->responseCode(), 0);
}

TEST(WebRequest, HttpErrorTextNamesTheStatusLine) {
    qmtest::HttpTestServer server;
    auto r = WebRequest::Get(server.Url("/nothing-here"));
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->error(), "HTTP/1.1 404 Not Found");
}

TEST(WebRequest, TextFollowsTheResponseCharset) {
    qmtest::HttpTestServer server;
    // The four bytes are two characters in the charset that the header names; text() must convert
    // them to UTF-8, three bytes each.
    auto gbkResponse = R::Status(200, "\xC4\xE3\xBA\xC3");
    gbkResponse.headers = {{"Content-Type", "text/plain; charset=gb2312"}};
    server.Route("/gbk", gbkResponse);
    server.Route("/plain", R::Status(200, "caf\xC3\xA9"));
    auto gbk = WebRequest::Get(server.Url("/gbk"));
    auto plain = WebRequest::Get(server.Url("/plain"));
    // Both requests are sent before the first wait, so they are in flight together in the one
    // client.
    gbk->Send();
    plain->Send();
    ASSERT_TRUE(RunToEnd(*gbk) && RunToEnd(*plain));
    EXPECT_EQ(gbk->downloadHandler->text(), "\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好
    EXPECT_EQ(plain->downloadHandler->text(), "caf\xC3\xA9");
}

TEST(WebRequest, PostSendsBodyAndHeaders) {
    qmtest::HttpTestServer server;
    server.Route("/form", R::Status(200, "ok"));
    engine::http::WebForm form;
    form.AddField("name", "a b&c");
    form.AddField("n", 3);
    auto r = WebRequest::Post(server.Url("/form"), form);
    r->SetRequestHeader("X-Token", "t1");
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    // The space becomes %20, not a plus sign, and the & inside the value becomes %26, so that it
    // can't be read as the separator between two fields.
    EXPECT_EQ(log[0].body, "name=a%20b%26c&n=3");
    EXPECT_EQ(log[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(log[0].headers["x-token"], "t1");
}

TEST(WebRequest, AbortEndsWithANetworkErrorAndDisposeReleasesTheReceiver) {
    qmtest::HttpTestServer server;
    server.Route("/stall", qmtest::Response::Stall());
    auto r = WebRequest::Get(server.Url("/stall"));
    r->Send();
    // One poll gives the transfer a chance to start; the stalled route then keeps it unfinished,
    // so that the abort meets a live request.
    HttpClient::Get().Poll();
    EXPECT_FALSE(r->isDone());
    r->Abort();
    // Abort takes effect at once, without another poll. The count of 0 also relies on earlier
    // tests having left no transfer running in the shared client.
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(HttpClient::Get().activeCount(), 0u);
    r->Dispose();
    EXPECT_EQ(r->downloadHandler, nullptr);
}

// Reads through file and jar URLs. Each test gets a fresh directory holding a text file and a zip
// with one entry, removed again afterwards.
class LocalReads : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("qm_local_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::files::WriteText((dir_ / "a.txt").string(), "alpha");
        engine::ZipWriter zip((dir_ / "pkg.zip").string());
        zip.Add("assets/inner/b.txt", std::string("beta"));
        zip.Commit();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Fetches the URL and returns its text; the code and failure flag are written only where a
    // pointer is given. It uses EXPECT because the ASSERT macros return without a value and so
    // can't stand in a function that returns one.
    std::string Read(const std::string& url, long* code = nullptr, bool* failed = nullptr) {
        auto r = WebRequest::Get(url);
        r->Send();
        EXPECT_TRUE(RunToEnd(*r));
        if (code) *code = r->responseCode();
        if (failed) *failed = r->isNetworkError();
        return r->downloadHandler->text();
    }
    std::filesystem::path dir_;
};

TEST_F(LocalReads, FileAndJarUrlsReport200WhateverTheSchemeCase) {
    long code = 0;
    EXPECT_EQ(Read("file://" + (dir_ / "a.txt").string(), &code), "alpha");
    EXPECT_EQ(code, 200);
    EXPECT_EQ(Read("FILE://" + (dir_ / "a.txt").string()), "alpha");
    // In a jar URL the part before the ! names the archive and the part after it the entry, whose
    // leading slash is not in the stored name.
    EXPECT_EQ(Read("jar:file://" + (dir_ / "pkg.zip").string() + "!/assets/inner/b.txt", &code), "beta");
    EXPECT_EQ(code, 200);
    EXPECT_EQ(Read("JAR:FILE://" + (dir_ / "pkg.zip").string() + "!/assets/inner/b.txt"), "beta");
}

TEST_F(LocalReads, MissingFilesAndEntriesAreNetworkErrors) {
    // In turn: a missing file, a missing entry in an archive that exists, a missing archive, and
    // an unsupported scheme.
    for (std::string url : {"file://" + (dir_ / "none.txt").string(), "jar:file://" + (dir_ / "pkg.zip").string() + "!/assets/none",
                            "jar:file://" + (dir_ / "none.zip").string() + "!/a", std::string("gopher://x/y")}) {
        SCOPED_TRACE(url);
        // Starting values that differ from the expected ones show that the request's results were
        // really read.
        long code = -1;
        bool failed = false;
        Read(url, &code, &failed);
        EXPECT_TRUE(failed);
        EXPECT_EQ(code, 0);
    }
}

}  // namespace
