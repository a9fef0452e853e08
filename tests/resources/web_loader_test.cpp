/*
 * Drives the binary, text and texture loaders against a local HTTP server and checks which answers
 * complete, how mirrors are tried, and what is left of a loader afterwards. A test sets the
 * server's routes, creates the loader as a shared pointer, attaches handlers and settings, and
 * calls Load last. Reports arrive while frames run, so the tests wait with RunUntil before they
 * check an outcome. Auto-dispose is on unless a test turns it off, and it clears the results after
 * the end handlers, which is why results are copied out inside them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "resources/GBinaryLoader.h"
#include "resources/GTextLoader.h"
#include "resources/GTextureLoader.h"
#include "tests/resources/LoaderTestKit.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TcpTestServer.h"

using qmtest::HttpTestServer;
using R = qmtest::Response;

namespace {

class WebLoader : public loadertest::World {};

TEST_F(WebLoader, UrlPrefixTable) {
    struct Case {
        std::string url, expected;
    };
    const std::vector<Case> cases = {
        {"C:/data/x.txt", "file://C:/data/x.txt"},
        {"/tmp/none.txt", "file:///tmp/none.txt"},
        {"http://127.0.0.1:1/x", "http://127.0.0.1:1/x"},
        {"https://127.0.0.1:1/x", "https://127.0.0.1:1/x"},
        {"jar:file:///a.apk!/assets/x", "jar:file:///a.apk!/assets/x"},
        {"file:///tmp/x", "file:///tmp/x"},
        {"HTTP://127.0.0.1:1/x", "HTTP://127.0.0.1:1/x"},  // schemes compare without case
        {"File:///tmp/x", "File:///tmp/x"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto l = std::make_shared<GBinaryLoader>();
        l->SetUrl(c.url);
        l->Load();
        // The prefix is in place as soon as Load returns, so no frame has to run. The address is
        // read before Dispose.
        EXPECT_EQ(l->GetUrl().value_or(""), c.expected);
        l->Dispose();
    }
    // Without an address Load does nothing: the loader is neither loading nor on the tick list.
    auto none = std::make_shared<GBinaryLoader>();
    none->Load();
    EXPECT_FALSE(none->GetIsLoading());
    EXPECT_FALSE(Registered(none));
}

// Success is narrower than the 2xx range: 204 ends in an error, and so does 304. A body that stops
// early fails too, although its status is 200: the "/cut" route announces 4096 bytes and sends
// 100.
TEST_F(WebLoader, OnlyTwoHundredAndTwoHundredOneComplete) {
    HttpTestServer server;
    struct Case {
        const char* path;
        R response;
        int timeout;
        bool completes;
    };
    const std::vector<Case> cases = {
        {"/ok", R::Status(200, "body"), 0, true},
        {"/created", R::Status(201, "made"), 0, true},
        {"/no-content", R::Status(204), 0, false},
        {"/not-modified", R::Status(304), 0, false},
        {"/missing", R::Status(404, "x"), 0, false},
        {"/broken", R::Status(500, "x"), 0, false},
        {"/stall", R::Stall(), 1, false},
        {"/cut", R::CutShort(std::string(4096, 'c'), 100), 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.Route(c.path, c.response);
        auto l = std::make_shared<GTextLoader>();
        loadertest::Reports reports;
        reports.Attach(*l);
        std::optional<std::string> text;
        l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) { text = l->GetText(); };
        l->SetUrl(server.Url(c.path));
        // Only the stalled route sets a limit. The server never answers there, so without one the
        // wait would have no end.
        l->SetTimeOut(c.timeout);
        l->Load();
        ASSERT_TRUE(RunUntil([&] { return reports.Ended(); }));
        EXPECT_EQ(reports.Count("complete"), c.completes ? 1u : 0u);
        EXPECT_EQ(reports.Count("error"), c.completes ? 0u : 1u);
        EXPECT_FALSE(Registered(l)) << "a finished loader leaves the tick list";
        if (c.completes) {
            // The text is an optional, so a completion that delivered nothing fails here too.
            EXPECT_EQ(text, c.response.body);
        }
    }
    auto refused = std::make_shared<GBinaryLoader>();
    loadertest::Reports reports;
    reports.Attach(*refused);
    // Nothing listens on this port, so there is no status to judge. The failed connection must
    // still end in one error report.
    refused->SetUrl("http://127.0.0.1:" + std::to_string(qmtest::TcpTestServer::RefusingPort()) + "/x");
    refused->Load();
    ASSERT_TRUE(RunUntil([&] { return reports.Ended(); }));
    EXPECT_EQ(reports.events.back(), "error");
}

TEST_F(WebLoader, ErrorDetailsAreReadableInTheHandlerAndGoneAfter) {
    HttpTestServer server;
    auto l = std::make_shared<GBinaryLoader>();
    bool http = false;
    std::string error;
    l->OnLoadError = [&](std::shared_ptr<GBaseLoader>) {
        http = l->GetIsHttpError();
        error = l->GetError();
    };
    // The server has no such route and answers 404, and its status line becomes the error text.
    l->SetUrl(server.Url("/none"));
    l->SetName("label");
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return !l->GetIsLoading(); }));
    EXPECT_TRUE(http);
    EXPECT_EQ(error, "HTTP/1.1 404 Not Found");
    // Once the handler has returned, the error and the address are cleared while the name stays.
    EXPECT_EQ(l->GetError(), "");
    EXPECT_EQ(l->GetName(), "label");
    EXPECT_FALSE(l->GetUrl());
}

TEST_F(WebLoader, MirrorWalkGoesForwardByPositionAndFailsAfterTheLast) {
    // Addresses on a stand-in port; each case rebases them onto its own server.
    const std::string A = "http://127.0.0.1:9/a", B = "http://127.0.0.1:9/b", C = "http://127.0.0.1:9/c",
                      G = "http://127.0.0.1:9/good";
    struct Case {
        const char* label;
        std::string url;
        std::vector<std::string> mirrors;
        std::vector<std::string> asked;  // paths the server saw, in order
        bool completes;
    };
    // The walk starts at the loader's own address and takes the entries after it. An address
    // outside the list is tried first and then the list from its beginning. In the last case the
    // walk must remember its position: looking up "/a" by its text at the third entry would find
    // the first one again and the requests would never end.
    const std::vector<Case> cases = {
        {"from the first", A, {A, B, C}, {"/a", "/b", "/c"}, false},
        {"from the middle", B, {A, B, C}, {"/b", "/c"}, false},
        {"from the last", C, {A, B, C}, {"/c"}, false},
        {"no mirrors", A, {}, {"/a"}, false},
        {"a later mirror answers", A, {A, B, G}, {"/a", "/b", "/good"}, true},
        {"outside the list", C, {A, B}, {"/c", "/a", "/b"}, false},
        {"repeated entries", A, {A, B, A, B}, {"/a", "/b", "/a", "/b"}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        HttpTestServer fresh;  // the log starts empty
        fresh.Route("/good", R::Status(200, "good"));
        auto rebase = [&](std::string u) { return fresh.Url(u.substr(u.find('/', 8))); };
        std::vector<std::string> mirrors;
        for (auto& m : c.mirrors) mirrors.push_back(rebase(m));
        // The capture has to exist before Load, as the messages are logged during the walk.
        engine::LogCapture logs;
        auto l = std::make_shared<GBinaryLoader>();
        loadertest::Reports reports;
        reports.Attach(*l);
        l->SetUrl(rebase(c.url));
        l->SetFallbackUrl(mirrors);
        l->Load();
        ASSERT_TRUE(RunUntil([&] { return reports.Ended(); }));
        std::vector<std::string> asked;
        for (auto& r : fresh.Requests()) asked.push_back(r.path);
        // Comparing the whole list checks order and repeats as well as the final outcome.
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(reports.Count(c.completes ? "complete" : "error"), 1u);
        // This holds for the completing case too, because its first address has no route and fails
        // before the good mirror is reached.
        EXPECT_TRUE(logs.Contains(rebase(c.url) + "-error "));
        // With a single request there was no change of address, so no such message is expected.
        if (c.asked.size() > 1) {
            EXPECT_TRUE(logs.Contains("download change url:" + fresh.Url(c.asked[1])));
        }
    }
}

// The first address has no route and fails, the second answers. Both requests must carry the same
// method, body, content type and extra header, whether the body was a form or raw bytes.
TEST_F(WebLoader, RetriedPostReplaysBodyAndHeaders) {
    for (bool form : {true, false}) {
        SCOPED_TRACE(form ? "form" : "bytes");
        HttpTestServer fresh;
        fresh.Route("/b", R::Status(200, "ok"));
        auto l = std::make_shared<GTextLoader>();
        loadertest::Reports reports;
        reports.Attach(*l);
        l->SetUrl(fresh.Url("/a"));
        l->SetFallbackUrl({fresh.Url("/a"), fresh.Url("/b")});
        HeaderMap headers{{{"X-Session", "s1"}}};
        if (form) {
            auto f = std::make_shared<engine::http::WebForm>();
            f->AddField("k", "v");
            l->Load("POST", f, headers);
        } else {
            l->Load("POST", std::vector<uint8_t>{'{', '}'}, headers);
        }
        ASSERT_TRUE(RunUntil([&] { return reports.Ended(); }));
        EXPECT_EQ(reports.Count("complete"), 1u);
        auto log = fresh.Requests();
        // Stops the test on a wrong count; with an empty log the loop below would pass without
        // checking anything.
        ASSERT_EQ(log.size(), 2u);
        for (auto& r : log) {
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.body, form ? "k=v" : "{}");
            EXPECT_EQ(r.headers["content-type"], form ? "application/x-www-form-urlencoded" : "application/json");
            // The server stores header names in lower case, so they are looked up that way
            // although the loader sent "X-Session".
            EXPECT_EQ(r.headers["x-session"], "s1");
        }
    }
}

TEST_F(WebLoader, LoadingAgainRestartsTheRequest) {
    HttpTestServer server;
    server.Route("/x", R::Status(200, "x"));
    auto l = std::make_shared<GTextLoader>();
    // Auto-dispose would clear the address after the first completion and leave nothing for the
    // second Load to ask for.
    l->SetAutoDispose(false);
    int completes = 0;
    l->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { ++completes; };
    l->SetUrl(server.Url("/x"));
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return completes == 1; }));
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return completes == 2; }));
    EXPECT_EQ(server.RequestCount("/x"), 2u) << "each completion answers a request of its own";
}

TEST_F(WebLoader, UnknownMethodSendsNothing) {
    auto l = std::make_shared<GBinaryLoader>();
    l->SetUrl("http://127.0.0.1:1/x");
    // The outcome is known when Load returns: there is no request object and no loading state, so
    // no frame is run.
    l->Load("PUT", std::vector<uint8_t>{}, HeaderMap{});
    EXPECT_FALSE(l->request());
    EXPECT_FALSE(l->GetIsLoading());
}

// A refused body is handled like a failed request: a 200 answer with the wrong content moves on to
// the next mirror, and with no mirror left it ends in an error.
TEST_F(WebLoader, ContentCheckRefusalCountsAsAFailedRequest) {
    HttpTestServer server;
    server.Route("/bad", R::Status(200, "tampered"));
    server.Route("/good", R::Status(200, "genuine"));
    auto l = std::make_shared<GTextLoader>();
    loadertest::Reports reports;
    reports.Attach(*l);
    std::optional<std::string> text;
    l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) { text = l->GetText(); };
    l->SetContentCheck([](const GBinaryLoader& b) {
        auto bytes = b.GetContentBytes();
        // The bytes are optional, so their presence is tested before they are read.
        return bytes && std::string(bytes->begin(), bytes->end()) == "genuine";
    });
    l->SetUrl(server.Url("/bad"));
    l->SetFallbackUrl({server.Url("/bad"), server.Url("/good")});
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return reports.Ended(); }));
    EXPECT_EQ(text, "genuine");

    auto refused = std::make_shared<GTextLoader>();
    loadertest::Reports r2;
    r2.Attach(*refused);
    std::string error;
    refused->OnLoadError += [&](std::shared_ptr<GBaseLoader>) { error = refused->GetError(); };
    // No mirrors are set here, so the first refusal is final. The error text names the content
    // check, since the HTTP status itself was good.
    refused->SetContentCheck([](const GBinaryLoader&) { return false; });
    refused->SetUrl(server.Url("/good"));
    refused->Load();
    ASSERT_TRUE(RunUntil([&] { return r2.Ended(); }));
    EXPECT_EQ(r2.Count("error"), 1u);
    EXPECT_EQ(error, "The response failed its content check");
}

TEST_F(WebLoader, HandlersRunInOrderAndAssignmentReplaces) {
    HttpTestServer server;
    server.Route("/x", R::Status(200, "x"));
    auto l = std::make_shared<GTextLoader>();
    std::vector<std::string> order;
    l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader> who) {
        order.push_back("first");
        // The handler receives the very loader that finished, as a shared pointer.
        EXPECT_EQ(who, l);
    };
    l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) { order.push_back("second"); };
    l->SetUrl(server.Url("/x"));
    l->SetAutoDispose(false);
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return !l->GetIsLoading(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    auto m = std::make_shared<GTextLoader>();
    order.clear();
    m->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) { order.push_back("dropped"); };
    // Assignment drops the handlers added before it, while += appends to them. Only this one may
    // run.
    m->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { order.push_back("only"); };
    m->SetUrl(server.Url("/x"));
    m->Load();
    ASSERT_TRUE(RunUntil([&] { return !m->GetIsLoading(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"only"}));
}

TEST_F(WebLoader, ResultsAreTakenInsideTheCompletionWithAutoDispose) {
    HttpTestServer server;
    server.Route("/data", R::Status(200, std::string(3000, 'd')));
    auto l = std::make_shared<GTextLoader>();
    std::optional<std::string> inside;
    uint64_t bytesInside = 0;
    // A negative start value shows whether a progress report came at all. Each report overwrites
    // it, so the last one remains.
    float progressBefore = -1;
    l->OnLoadProgress += [&](std::shared_ptr<GBaseLoader>) { progressBefore = l->GetProgress(); };
    l->OnLoadComplete += [&](std::shared_ptr<GBaseLoader>) {
        inside = l->GetText();
        bytesInside = l->GetLoadedBytes();
        // Inside the handler the loader already counts as finished and no longer as loading, yet
        // its content is still there.
        EXPECT_FALSE(l->GetIsLoading());
        EXPECT_TRUE(l->GetIsFinished());
        EXPECT_TRUE(l->GetContentBytes());
    };
    l->SetUrl(server.Url("/data"));
    l->SetFallbackUrl({server.Url("/data")});
    l->SetTimeOut(5);
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return inside.has_value(); }));
    EXPECT_EQ(inside->size(), 3000u);
    EXPECT_EQ(bytesInside, 3000u);
    EXPECT_FLOAT_EQ(progressBefore, 1.0f) << "the last progress report precedes the completion";
    // Disposal has run by now: text, bytes and the finished flag are gone, while the mirror list,
    // the timeout and the load time survive.
    EXPECT_FALSE(l->GetText());
    EXPECT_FALSE(l->GetContentBytes());
    EXPECT_FALSE(l->GetIsFinished());
    EXPECT_EQ(l->GetError(), "");
    EXPECT_EQ(l->GetFallbackUrl().size(), 1u);
    EXPECT_EQ(l->GetTimeOut(), 5);
    EXPECT_GT(l->GetLoadTime(), 0);
}

TEST_F(WebLoader, CloseCancelsSilently) {
    HttpTestServer server;
    server.Route("/stall", R::Stall());
    auto l = std::make_shared<GBinaryLoader>();
    loadertest::Reports reports;
    reports.Attach(*l);
    l->SetUrl(server.Url("/stall"));
    l->Load();
    // One frame runs before the cancel, so Close meets a loader that has already been ticked.
    Frame();
    l->Close();
    // These frames would bring out a late report. Close must cause neither an error nor a
    // completion.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(reports.events.empty());
    EXPECT_FALSE(Registered(l));
    float t = l->GetLoadTime();
    // A second Close changes nothing; the load time stays as the first one left it.
    l->Close();
    EXPECT_EQ(l->GetLoadTime(), t);
    // A loader that never loaded has a rate of exactly 0, not a NaN.
    EXPECT_EQ(GBinaryLoader().GetLoadRate(), 0.0f);
}

TEST_F(WebLoader, TextureLoaderDecodesTheBody) {
    HttpTestServer server;
    // A 1x1 PNG, opaque red.
    const unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
                                 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53,
                                 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00,
                                 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E,
                                 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed because the image contains zero bytes, and a string built from the
    // pointer alone would end at the first.
    server.Route("/red.png", R::Status(200, std::string(reinterpret_cast<const char*>(png), sizeof png)));
    auto l = std::make_shared<GTextureLoader>();
    std::shared_ptr<engine::Texture2D> tex;
    // The pointer is copied here because the loader lets go of its texture once the handler has
    // returned; the copy keeps the texture alive.
    l->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { tex = l->texture; };
    l->SetUrl(server.Url("/red.png"));
    l->Load();
    ASSERT_TRUE(RunUntil([&] { return !l->GetIsLoading(); }));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 1);
    EXPECT_TRUE(tex->isReadable());
    EXPECT_EQ(tex->GetPixel(0, 0).r, 255);
    EXPECT_FALSE(l->texture);
}

}  // namespace
