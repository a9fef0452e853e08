/*
 * Checks the small file server and then uses it as the far end of a hot update. Resolve maps a
 * request target to a status and body without any socket, so the path rules are tested directly.
 * The other tests run the server on a thread of its own, and there Stop has to come before join,
 * because Run returns only once the server is stopped.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <thread>

#include "engine/text/Md5.h"
#include "resources/GLoaderQueue.h"
#include "tools/quillmoor-cdn/CdnServer.h"
#include "UpdateFixture.h"

namespace Rare {
namespace {

using quillmoor::cdn::CdnServer;
using CdnServerTest = testing::UpdateFixture;

// Resolve answers from the folder given as root and from nothing above it.
TEST_F(CdnServerTest, ServesOnlyPlainPathsBelowTheFolder) {
    const std::string root = Root() + "/cdn";
    engine::files::CreateDirectory(root + "/Android/release/1.0");
    engine::files::WriteText(root + "/Android/release/1.0/buildversion.txt", "1.0.3.1\n");
    // This file really exists just outside the served folder, so a target that climbed out would
    // find something to return.
    engine::files::WriteText(Root() + "/secret.txt", "secret");
    struct Case {
        const char* target;
        int status;
        const char* body;
    };
    // The query is dropped and escapes are decoded before the path is judged: %72 is a plain r and
    // is served, while %2e%2e and ..%2f become parent steps and get 400. A malformed escape is
    // also 400. A missing file and a folder are both 404.
    for (const Case& c : {Case{"/Android/release/1.0/buildversion.txt", 200, "1.0.3.1\n"},
                          Case{"/Android/release/1.0/buildversion.txt?x=1", 200, "1.0.3.1\n"},
                          Case{"/Android/%72elease/1.0/buildversion.txt", 200, "1.0.3.1\n"},
                          Case{"/../secret.txt", 400, nullptr}, Case{"/Android/%2e%2e/../secret.txt", 400, nullptr},
                          Case{"/Android/..%2f..%2fsecret.txt", 400, nullptr}, Case{"/Android/release/1.0/missing.txt", 404, nullptr},
                          Case{"/Android", 404, nullptr}, Case{"/%zz", 400, nullptr}}) {
        auto a = CdnServer::Resolve(root, c.target);
        EXPECT_EQ(a.status, c.status) << c.target;
        if (c.body) {
            EXPECT_EQ(a.body, c.body) << c.target;
        }
    }
}

TEST_F(CdnServerTest, AnswersGetOverLoopback) {
    engine::files::WriteText(Root() + "/a.txt", "hello");
    // Port 0 lets the system choose a free port, which Port() then reports.
    CdnServer server(Root(), 0);
    std::thread runner([&] { server.Run(); });
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), server.Port()});
    asio::write(s, asio::buffer(std::string("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n")));
    asio::streambuf buf;
    asio::error_code ec;
    // The error code overload does not throw, so a connection closed early shows up in the checks
    // on the reply below.
    asio::read_until(s, buf, "hello", ec);
    std::string reply(asio::buffers_begin(buf.data()), asio::buffers_end(buf.data()));
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("Content-Length: 5\r\n"), std::string::npos);
    server.Stop();  // the client's keep-alive connection is still open
    runner.join();
}

// The two calls build on each other: CompareFiles reports which served records need fetching, and
// that list is what the download is given.
TEST_F(CdnServerTest, AHotUpdateRunsAgainstTheServedFolder) {
    // A folder in the server layout: base + "Android/release/" + version.
    const std::string folder = Root() + "/cdn/Android/release/1.0";
    engine::files::CreateDirectory(folder);
    const std::string bundle = "bundle bytes";
    engine::files::WriteText(folder + "/ui_4f2a.ab", bundle);
    // Size and hash are computed from the bundle's real bytes. Location 3 marks it as still on the
    // server; after the download the manager's own record says STORAGE.
    engine::files::WriteText(folder + "/bundleFiles.txt", "ui.ab|ui_4f2a.ab|" + std::to_string(bundle.size()) + "|" +
                                                              engine::text::Md5Hex(bundle) + "|3|ui|0\n");
    ResourcePathSource::Get().bundleHashIsMd5 = [] { return true; };
    CdnServer server(Root() + "/cdn", 0);
    std::thread runner([&] { server.Run(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port()) + "/Android/release/1.0";
    auto m = NewManager();
    std::vector<GFileBundleInfoPtr> list;
    bool compared = false, downloaded = false;
    m->CompareFiles(base + "/bundleFiles.txt", [&](std::vector<GFileBundleInfoPtr> d, float) {
        list = d;
        compared = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return compared; }));
    // The data folder has no copy of the bundle yet, so the single served record is in the list.
    ASSERT_EQ(list.size(), 1u);
    m->DownloadFilesByBundleInfo({base}, list, nullptr, [&](std::shared_ptr<GLoaderQueue>) { downloaded = true; });
    EXPECT_TRUE(PumpUntil([&] { return downloaded; }));
    EXPECT_EQ(ReadData("ui_4f2a.ab"), bundle);
    EXPECT_EQ(m->GetBundleInfo("ui.ab")->location, BundleStorageLocation::STORAGE);
    server.Stop();
    runner.join();
}

}  // namespace
}  // namespace Rare
