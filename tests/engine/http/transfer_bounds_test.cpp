// What a hostile or dead server can make a transfer do: a body without end or larger than the
// request accepts, silence before or during the body, a reset, a short body. Each ends as a
// network error with what was kept bounded, while a slow but live transfer still finishes.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"
#include "tests/support/HttpTestServer.h"

using engine::http::HttpClient;
using engine::http::WebRequest;
using R = qmtest::Response;

namespace {

bool RunToEnd(WebRequest& r) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r.isDone() && std::chrono::steady_clock::now() < deadline) HttpClient::Get().Wait(10);
    return r.isDone();
}

// The stall bound shortened for the test, restored after.
class TransferBounds : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = HttpClient::Get().stallTimeout();
        HttpClient::Get().SetStallTimeout(1);
    }
    void TearDown() override { HttpClient::Get().SetStallTimeout(saved_); }
    int saved_ = 0;
};

}  // namespace

TEST_F(TransferBounds, HostileServersEndInANetworkErrorWithBoundedMemory) {
    qmtest::HttpTestServer server;
    const std::string mib(1 << 20, 'b');
    struct Case {
        const char* label;
        R response;
        uint64_t maxBody;
        bool ok;
        const char* error;  // part of the error text
        size_t atMost;      // bytes the receiver may hold
        const char* logged;  // part of the error line the bound writes; nullptr: none
    };
    const Case cases[] = {
        {"endless", R::Endless(std::string(64 << 10, 'e')), 1 << 20, false, "larger than 1048576 bytes", 1 << 20, "cut off"},
        {"announced-too-large", R::Status(200, mib + mib), 1 << 20, false, "larger than", 1 << 20, "cut off"},
        {"exactly-the-bound", R::Status(200, mib), 1 << 20, true, "", 1 << 20, nullptr},
        {"stall-before-answer", R::Stall(), 0, false, "", 0, "nothing received for 1 s"},
        {"stall-mid-body", R::StallAfter(mib, 4096), 0, false, "", 1 << 20, "nothing received for 1 s"},
        {"reset-mid-body", R::Reset(mib, 4096), 0, false, "", 1 << 20, nullptr},
        {"truncated", R::CutShort(mib, 4096), 0, false, "", 1 << 20, nullptr},
        {"slow-but-live", R::Trickle(std::string(2000, 's'), 250, 300), 0, true, "", 2000, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        server.Route(std::string("/") + c.label, c.response);
        auto r = WebRequest::Get(server.Url(std::string("/") + c.label));
        r->maxBodyBytes = c.maxBody;
        engine::LogCapture log;
        r->Send();
        ASSERT_TRUE(RunToEnd(*r)) << "no end";
        auto errors = log.Messages(engine::LogLevel::Error);
        if (c.logged) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.label), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(r->isNetworkError(), !c.ok) << r->error();
        EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        EXPECT_LE(r->downloadHandler->data().size(), c.atMost);
        EXPECT_LE(r->downloadedBytes(), c.atMost);
    }
}

TEST_F(TransferBounds, SilenceEndsATransferOnlyAfterTheStallTime) {
    qmtest::HttpTestServer server;
    server.Route("/silent", R::Stall());
    HttpClient::Get().SetStallTimeout(2);
    auto r = WebRequest::Get(server.Url("/silent"));
    const auto start = std::chrono::steady_clock::now();
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << r->error();
}
