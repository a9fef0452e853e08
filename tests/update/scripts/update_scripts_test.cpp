// Script-level tests of the catalogue bindings.
#include "tests/support/HttpTestServer.h"
#include "tests/update/UpdateFixture.h"
#include "tests/update/scripts/UpdateScripts.h"

namespace Rare {
namespace {

using UpdateScripts = testing::UpdateFixture;

TEST_F(UpdateScripts, BundleInfo) { testing::ExpectUpdateScriptPasses("bundle_info.js"); }

TEST_F(UpdateScripts, FileManager) {
    engine::App().platform = engine::RuntimePlatform::IPhonePlayer;  // copies in the file system
    engine::files::CreateDirectory(DataFolder());
    engine::files::CreateDirectory(PackageBundleFolder());
    engine::files::WriteText(PackageBundleFolder() + "/buildversion.txt", "1.0.3.1");
    qmtest::HttpTestServer server;
    server.Route("/cdn/bundleFiles.txt", qmtest::Response::Status(200, "c.ab|c_1.ab|3|h|3|x|0\n"));
    server.Route("/cdn/a_1.ab", qmtest::Response::Status(200, "0123456789"));
    ResourcePathSource::Get().assetBundlesCDNPath = [&] { return std::vector<std::string>{server.Url("/cdn")}; };
    // The prelude is JavaScript source with each value inside single quotes, so a folder path
    // holding a quote or a backslash would change the script. The pump has to be passed: without
    // it the helper counts zero steps and skips whatever the script left in globalThis.steps.
    testing::ExpectUpdateScriptPasses("file_manager.js", "globalThis.dataFolder = '" + DataFolder() + "'; globalThis.packageFolder = '" +
                                                             PackageBundleFolder() + "'; globalThis.serverUrl = '" + server.Url("/cdn") + "';",
                                      [this](const std::function<bool()>& done) { return PumpUntil(done); });
}

TEST_F(UpdateScripts, WebManager) {
    qmtest::HttpTestServer server;
    server.Route("/web/hello", qmtest::Response::Status(200, "hi"));
    testing::ExpectUpdateScriptPasses("web_manager.js", "globalThis.serverUrl = '" + server.Url("/web") + "';",
                                      [this](const std::function<bool()>& done) { return PumpUntil(done); });
    bool sentHeader = false;
    // Checked on the server's side, after the script has ended, because only the recorded requests
    // show what was really sent. One matching POST among them is enough; the header name is looked
    // up in lower case.
    for (auto& r : server.Requests()) sentHeader |= r.method == "POST" && r.headers["x-game"] == "quillmoor";
    EXPECT_TRUE(sentHeader);
}

}  // namespace
}  // namespace Rare
