/*
 * Drives GWebManager against a local HTTP server and checks which callback a request ends in and
 * what the server received. Request turns the callback style into a plain return value: it starts
 * a GET, form POST or JSON POST, pumps frames until a callback fills a shared string, and hands
 * that string back. The prefixes "complete:" and "error:" keep an empty but successful body apart
 * from a request that never reported. Tests that need custom headers, a null body or an empty URL
 * call the manager directly.
 */
#include <gtest/gtest.h>

#include "resources/GBinaryLoader.h"
#include "tests/support/HttpTestServer.h"
#include "update/GWebManager.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using R = qmtest::Response;

class WebRequests : public testing::UpdateFixture {
protected:
    void TearDown() override {
        server.Stop();
        UpdateFixture::TearDown();
    }
    enum Method { Get, Form, Json };
    // One request; the outcome is "complete:<text>", "error:<error text>", or "" when none came.
    std::string Request(Method method, const std::string& path, int frames = 400) {
        // Shared: a request still waiting when this returns may report later.
        auto outcome = std::make_shared<std::string>();
        auto done = [outcome](std::string text) { *outcome = "complete:" + text; };
        auto failed = [outcome](std::shared_ptr<GBaseLoader> l) {
            *outcome = "error:" + std::static_pointer_cast<GBinaryLoader>(l)->GetError();
        };
        auto web = GWebManager::GetInstance();
        const std::string url = server.Url(path);
        if (method == Get) web->RequestTextAsync(url, done, failed);
        if (method == Form) {
            auto form = std::make_shared<engine::http::WebForm>();
            form->AddField("k", "v");
            web->RequestTextAsyncByPost(url, form, done, failed);
        }
        if (method == Json) web->RequestTextAsyncByPostJson(url, "{\"k\":1}", done, failed);
        // The frame count is the only limit on the wait, so a request that reports nothing gives
        // "" instead of hanging the test.
        PumpUntil([&] { return !outcome->empty(); }, frames);
        return *outcome;
    }
    qmtest::HttpTestServer server;
};

TEST_F(WebRequests, StatusTableForEveryMethod) {
    server.Route("/200", R::Status(200, "hello"));
    server.Route("/201", R::Status(201, ""));
    server.Route("/204", R::Status(204));
    server.Route("/404", R::Status(404, "no"));
    for (Method method : {Get, Form, Json}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(Request(method, "/200"), "complete:hello");
        // An empty body still counts as success with 201, whereas 204 below ends in the error
        // callback although it is a 2xx status too.
        EXPECT_EQ(Request(method, "/201"), "complete:");
        EXPECT_EQ(Request(method, "/204").rfind("error:", 0), 0u);
        const std::string notFound = Request(method, "/404");
        EXPECT_EQ(notFound.rfind("error:", 0), 0u);
        EXPECT_NE(notFound.find("404"), std::string::npos) << notFound;
    }
}

TEST_F(WebRequests, PostsTimeOutAndAGetHasNoTimeOutOfItsOwn) {
    server.Route("/stall", R::Stall());
    // Static, so it is set before the requests it should govern. The 3000 frames given to the
    // posts have to outlast this one second, or Request would return "" before the time-out is
    // reported.
    GWebManager::postTimeOutSeconds = 1;
    EXPECT_EQ(Request(Form, "/stall", 3000).rfind("error:", 0), 0u);
    EXPECT_EQ(Request(Json, "/stall", 3000).rfind("error:", 0), 0u);
    EXPECT_EQ(Request(Get, "/stall", 150), "");  // still waiting after well over a second
}

TEST_F(WebRequests, JsonBodyAndHeaders) {
    server.Route("/json", R::Status(200, "ok"));
    std::string outcome;
    GWebManager::GetInstance()->RequestTextAsyncByPostJson(server.Url("/json"), "{\"a\":\"é\"}", [&](std::string t) { outcome = t; });
    ASSERT_TRUE(PumpUntil([&] { return !outcome.empty(); }));
    // Without this the next wait would end at once on the first request's answer.
    outcome.clear();
    // A Content-Type given by the caller replaces the default application/json, and the other
    // header is sent along with it.
    GWebManager::GetInstance()->RequestTextAsyncByPostJson(server.Url("/json"), "[]", [&](std::string t) { outcome = t; }, nullptr,
                                                           HeaderMap{{{"Content-Type", "text/plain"}, {"X-Game", "1"}}});
    ASSERT_TRUE(PumpUntil([&] { return !outcome.empty(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "{\"a\":\"é\"}");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[1].headers["content-type"], "text/plain");
    EXPECT_EQ(requests[1].headers["x-game"], "1");
    // A null body throws in the call itself; the count taken after a few more frames shows that no
    // third request went out.
    EXPECT_THROW(GWebManager::GetInstance()->RequestTextAsyncByPostJson(server.Url("/json"), std::nullopt), engine::ArgumentNullException);
    PumpFrames(5);
    EXPECT_EQ(server.Requests().size(), 2u);
}

// Both an empty and a null URL are dropped silently: neither the success nor the error callback
// runs.
TEST_F(WebRequests, AnEmptyUrlSendsNothing) {
    bool called = false;
    GWebManager::GetInstance()->RequestTextAsync(std::string(), [&](std::string) { called = true; }, [&](std::shared_ptr<GBaseLoader>) { called = true; });
    GWebManager::GetInstance()->RequestTextAsync(std::nullopt, [&](std::string) { called = true; });
    PumpFrames(5);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Rare
