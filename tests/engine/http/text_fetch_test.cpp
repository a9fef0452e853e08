/*
 * Runs text fetches against an HTTP server on the loopback address and checks the UTF-8 that comes
 * back, the headers that arrive and the schemes that are refused, then the percent-encoding of URL
 * components, which needs no server.
 */
#include "engine/http/TextFetch.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "tests/support/HttpTestServer.h"

namespace {

qmtest::Response Redirect(const std::string& to) {
    auto r = qmtest::Response::Status(302);
    r.headers.push_back({"Location", to});
    return r;
}

}  // namespace

TEST(TextFetch, ReturnsTheTextAndSendsTheHeaders) {
    qmtest::HttpTestServer server;
    server.Route("/moved", Redirect("/text"));
    // The body opens with a UTF-8 byte order mark, which the result must lack, and ends in 0xFF,
    // which UTF-8 never uses and which must come back as U+FFFD (EF BF BD).
    server.Route("/text", qmtest::Response::Status(200, "\xEF\xBB\xBFok \xFF"));
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    EXPECT_EQ(engine::http::FetchText(base + "/moved", 5000, {"X-Probe: 1"}), "ok \xEF\xBF\xBD");
    // The redirect and its target are logged in turn, so index 1 shows that the header was sent
    // again after the redirect.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].headers.at("x-probe"), "1");
}

TEST(TextFetch, RefusesOtherSchemesAlsoAfterARedirect) {
    qmtest::HttpTestServer server;
    server.Route("/local", Redirect("file:///etc/hostname"));
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    for (const std::string& url : {std::string("file:///etc/hostname"), base + "/local"})
        EXPECT_THROW(engine::http::FetchText(url, 5000), engine::IOException) << url;
}

TEST(TextFetch, EscapesEveryReservedByte) {
    // The é is two bytes in UTF-8, C3 A9, and each is escaped by itself.
    EXPECT_EQ(engine::http::EscapeUrlComponent("a b&c=d/é-_.~"), "a%20b%26c%3Dd%2F%C3%A9-_.~");
}
