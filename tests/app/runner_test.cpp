// The runner as a program: exit codes and output for the flags that decide how a run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/PackageBuilder.h"
#include "tests/support/PackedFixture.h"
#include "tests/support/TcpTestServer.h"

namespace {

// One finished run: `out` holds standard output and standard error mixed, and `code` is -1 when no
// exit code could be had.
struct Result {
    int code;
    std::string out;
};

const std::string kRunner = std::string(QM_BINARY_DIR) + "/app/quillmoor";

// Runs the program through the shell and waits for it to end. `args` goes into the command line
// unquoted, so paths in it must hold no spaces or shell characters.
Result RunRunner(const std::string& args) {
    // A run may end with a request still in flight (a version check retried without end), whose
    // loader queue then holds itself until the process is gone: the runner's own exit code is
    // what these tests read, so a sanitizer build's leak report must not replace it.
    std::string cmd = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + kRunner + " " + args + " 2>&1";
    // The -1 stands if the pipe cannot be opened, and matches none of the codes the tests expect.
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // The output was read to its end first: closing the pipe early could stop a runner that is
    // still writing and change the status read here.
    int status = pclose(p);
    // The raw status is not the exit code; it must be unpacked, and only a normal exit carries
    // one.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Gives each test a data path of its own, not yet created, and removes whatever a run left there.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns before `data` is set. TearDown still runs then, and removing an empty
        // path does nothing.
        if (!std::filesystem::exists(kRunner)) GTEST_SKIP() << "quillmoor is not built";
        // The process id keeps test processes that run side by side out of each other's folder.
        data = std::filesystem::temp_directory_path() / ("quillmoor-runner-test-" + std::to_string(::getpid()));
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    std::filesystem::path data;
};

}  // namespace

TEST_F(Runner, RunsTheBootSceneForAFrameLimit) {
    // A package without hot update reaches its scripts within the limit: a run that ends
    // before them exits 3.
    qmtest::PackedFixture package("loaders");
    Result r = RunRunner("--frames 30 --package " + package.tree() + " --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    // SetUp only names the folder, so finding it here shows that the runner made it.
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "the persistent data folder is created";
}

TEST_F(Runner, BadFlagsExitTwoWithOneLine) {
    // The --data flag follows each of these, so the bare --frames case meets "--data" where its
    // number belongs. The last two cases are two run limits given together and a folder that does
    // not exist.
    for (const char* args : {"--bogus", "--frames", "--frames -1", "--fps 0", "--seconds abc", "--platform nokia",
                             "--language klingon", "--frames 3 --seconds 1", "--package /no/such/folder"}) {
        Result r = RunRunner(std::string(args) + " --data " + data.string());
        EXPECT_EQ(r.code, 2) << args;
        // Exactly one newline: the complaint alone, with no usage text after it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

TEST_F(Runner, HelpListsTheFlags) {
    Result r = RunRunner("--help");
    EXPECT_EQ(r.code, 0);
    for (const char* flag : {"--package", "--data", "--platform", "--language", "--app-version", "--offline", "--frames",
                             "--seconds", "--fps"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

TEST_F(Runner, AnUnwritableDataFolderIsFatal) {
    // Nothing can create a folder under /proc, not even root, so this fails whoever runs the
    // tests.
    Result r = RunRunner("--frames 1 --data /proc/quillmoor-cannot-exist");
    // Exit code 1 marks a failure while running, apart from the 2 that wrong flags give.
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("quillmoor: fatal:"), std::string::npos) << r.out;
}

// The first run names no platform and must accept the archive; the second differs in naming
// Windows and must refuse the same file.
TEST_F(Runner, APackageArchiveRunsOnTheAndroidPlayerOnly) {
    qmtest::PackedFixture package("loaders");
    // Enough frames for start-up to reach the scripts: a run that ends before them is no success.
    Result ok = RunRunner("--frames 30 --package " + package.archive() + " --data " + data.string());
    EXPECT_EQ(ok.code, 0) << ok.out;
    Result windows = RunRunner("--frames 3 --platform windows --package " + package.archive() + " --data " + data.string());
    EXPECT_EQ(windows.code, 2) << windows.out;
    // This file exists but is no archive, so the refusal comes from its content and not from a
    // missing path. The name is appended directly, which relies on bundles() ending in a
    // separator.
    Result notZip = RunRunner("--frames 3 --package " + package.bundles() + "buildversion.txt --data " + data.string());
    EXPECT_EQ(notZip.code, 2) << notZip.out;
}

TEST_F(Runner, AnInputFileWithABadLineExitsTwoNamingTheLine) {
    // The input files are written before any run, so the test has to create the folder itself.
    std::filesystem::create_directories(data);
    const auto good = data / "good.txt", bad = data / "bad.txt";
    std::FILE* f = std::fopen(good.c_str(), "w");
    std::fputs("0 press 10 10\n0.05 release\n", f);
    std::fclose(f);
    f = std::fopen(bad.c_str(), "w");
    std::fputs("0 press 10 10\n# fine\n0.1 hold 3\n", f);
    std::fclose(f);
    // A package that reaches its scripts within the frames: a run that ends before them exits 3.
    qmtest::PackedFixture package("loaders");
    // The good file is tried first, to show that the format itself is accepted and that the later
    // failure is due to the bad line.
    Result ok = RunRunner("--frames 30 --package " + package.tree() + " --input " + good.string() + " --data " + data.string());
    EXPECT_EQ(ok.code, 0) << ok.out;
    Result r = RunRunner("--frames 5 --input " + bad.string() + " --data " + data.string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("line 3"), std::string::npos) << r.out;
    // A file that is not there ends with the same code as one that cannot be parsed.
    Result missing = RunRunner("--frames 5 --input " + (data / "none.txt").string() + " --data " + data.string());
    EXPECT_EQ(missing.code, 2) << missing.out;
}

namespace {

using Change = std::function<void(const std::filesystem::path&)>;

// The loaders fixture's source, copied and changed by `change`, packed into a tree, which
// `spoil` then changes (the packer takes only sound sources).
std::string PackChanged(const std::filesystem::path& root, const Change& change, const Change& spoil) {
    namespace fs = std::filesystem;
    fs::path src = root / "src", out = root / "package";
    fs::create_directories(src);
    fs::copy(std::string(QM_SOURCE_DIR) + "/tests/fixtures/loaders", src, fs::copy_options::recursive);
    // An empty function means no change at this step, which is how the table below leaves either
    // one out.
    if (change) change(src);
    engine::PackPackage({src.string(), out.string(), ""});
    // This edits the packed output, so it can make damage that would not get through packing.
    if (spoil) spoil(out);
    return out.string();
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
// text is written out before packing or a run reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// Tells three endings apart: 0 when the scripts ran, 4 when the entry module failed or was not
// found, and 3 when start-up stopped before it. A configuration with 1e999, too large for a
// double, is reported as invalid JSON, yet the run still ends with 0.
TEST_F(Runner, ExitCodesTellWhetherTheScriptsRan) {
    namespace fs = std::filesystem;
    const fs::path main = "bundles/scripts/Scripts/GameMain.js";
    // `change` edits the source before packing and `spoil` the package after it. The line is
    // checked beside the code because several causes share code 4.
    struct Case {
        const char* what;
        Change change;
        Change spoil;
        const char* flags;
        int code;
        const char* line;  // a line the run must print
    } cases[] = {
        {"the scripts ran", {}, {}, "", 0, "JsEnv do jscode!"},
        {"GameMain throws", [&](const fs::path& s) { Write(s / main, "throw new Error('no luck');"); }, {}, "", 4,
         "quillmoor: the entry module GameMain failed"},
        {"no GameMain", [&](const fs::path& s) { fs::remove(s / main); }, {}, "", 4, "not find =>Scripts/GameMain"},
        {"a damaged scripts bundle",
         [&](const fs::path& s) {
             std::string script;  // long enough that the damaged bytes fall inside its data
             // The shortest line has 16 characters, so 300 of them make at least 4800 bytes of
             // script.
             for (int i = 0; i < 300; ++i) script += "exports.v" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\n";
             Write(s / main, script);
         },
         [](const fs::path& t) {
             // Opening for both reading and writing keeps the existing content; opening for
             // writing alone would empty the bundle.
             std::fstream f(t / "AssetBundles/Android/scripts.ab", std::ios::in | std::ios::out | std::ios::binary);
             // The 81 bytes written next replace offsets 40 to 120 and leave the file's length as
             // it was.
             f.seekp(40);
             f << std::string(81, '\xA5');
         },
         "", 4, "the payload of 'Scripts/GameMain.js' is unreadable"},
        {"a configuration number out of range", {},
         [](const fs::path& t) { Write(t / "app_config.json", R"({"hot_update_enabled": true, "x": 1e999})"); }, "", 0,
         "app_config.json is no valid JSON object"},
        {"a content-delivery server that is never reached", {},
         [](const fs::path& t) {
             Write(t / "app_config.json", "{\"hot_update_enabled\": true, \"hot_update_cdn_release\": [\"http://127.0.0.1:" +
                                              std::to_string(qmtest::TcpTestServer::RefusingPort()) + "/\"]}");
         },
         "--no-dialogs", 3, "quillmoor: start-up stopped before the scripts ran"},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // These folders stand beside `data`, not inside it, so TearDown does not remove them and
        // the loop has to. The number gives each case a fresh package and data folder.
        fs::path root = data.string() + "-case" + std::to_string(n++);
        fs::remove_all(root);
        std::string tree = PackChanged(root, c.change, c.spoil);
        Result r = RunRunner("--frames 40 --package " + tree + " --data " + (root / "data").string() + " " + c.flags);
        // A failed expectation does not leave the loop, so the folder is still removed and the
        // later cases still run.
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        fs::remove_all(root);
    }
}

TEST_F(Runner, FramesAsFastAsTheyCanStillWaitForTheDataFolderWrites) {
    // The demo's first launch stores a hot update through the writer threads; frames that run
    // ahead of them must not end the run before the scripts start.
    if (!std::filesystem::exists(std::string(QM_BINARY_DIR) + "/demo-package")) GTEST_SKIP() << "no demo package";
    // No --package is given, so this relies on the package the runner picks by itself, as do the
    // two demo tests below.
    Result r = RunRunner("--frames 600 --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("updated from the content-delivery server"), std::string::npos) << r.out;
}

TEST_F(Runner, TheDemoLogsItsLongPressButtonHeldFromAnInputFile) {
    if (!std::filesystem::exists(std::string(QM_BINARY_DIR) + "/demo-package")) GTEST_SKIP() << "no demo package";
    Result r = RunRunner("--frames 600 --input " + std::string(QM_SOURCE_DIR) + "/examples/demo/input/hold.txt --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    for (const char* line : {"[demo] long-press button ready", "[demo] long-press button: held past 0.6 s",
                             "[demo] long-press button: released after the long press", "[demo] all done after"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in:\n" << r.out;
    // The word must be missing from the whole output: the release that ends the hold must not
    // count as a click as well.
    EXPECT_EQ(r.out.find("tapped"), std::string::npos) << "a long press does not click";
}

TEST_F(Runner, TheDemoLogsItsJoystickDraggedLeftFromAnInputFile) {
    if (!std::filesystem::exists(std::string(QM_BINARY_DIR) + "/demo-package")) GTEST_SKIP() << "no demo package";
    Result r = RunRunner("--frames 600 --input " + std::string(QM_SOURCE_DIR) + "/examples/demo/input/stick.txt --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    // The newline pins the whole number, so "angle 900" or "angle 90.5" would not pass.
    EXPECT_NE(r.out.find("[demo] joystick: angle 90\n"), std::string::npos) << r.out;
    // With no newline here, the search also catches values that only begin with 0, such as 0.5.
    EXPECT_EQ(r.out.find("[demo] joystick: angle 0"), std::string::npos) << "a press on the centre has no direction";
    EXPECT_NE(r.out.find("[demo] all done after"), std::string::npos) << r.out;
}

TEST_F(Runner, ASkippedRewardedVideoShowsItsToastsAndEarnsNothing) {
    qmtest::PackedFixture package("ads");
    Result r = RunRunner("--frames 100100 --ads skip --package " + package.tree() + " --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    // The closing newlines make these match up to the line's end, so a longer message with the
    // same start fails.
    for (const char* line : {"[toast] OnRewardVideoAdLoad\n", "[toast] OnRewardVideoCached\n", "[toast] expressRewardAd show\n",
                             "[toast] expressrewardAd OnSkippedVideo for Android\n", "[toast] expressRewardAd close\n",
                             "[game] reward false\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in:\n" << r.out;
    // Finding "reward false" does not rule out a second, paid result, so that is checked
    // separately.
    EXPECT_EQ(r.out.find("[game] reward true"), std::string::npos) << r.out;
}

TEST_F(Runner, TheAdsFlagTakesTheKnownOutcomesOnly) {
    Result r = RunRunner("--frames 1 --ads sometimes --data " + data.string());
    EXPECT_EQ(r.code, 2) << r.out;
    // The message has to list the accepted outcomes; "sometimes" is not one of them.
    EXPECT_NE(r.out.find("--ads: expected fill, no-fill, skip, close-early or render-fail"), std::string::npos) << r.out;
}
