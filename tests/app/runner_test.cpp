// The runner as a program: exit codes and output for the flags that decide how a run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/PackedFixture.h"

namespace {

struct Result {
    int code;
    std::string out;
};

const std::string kRunner = std::string(QM_BINARY_DIR) + "/app/quillmoor";

Result RunRunner(const std::string& args) {
    std::string cmd = kRunner + " " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRunner)) GTEST_SKIP() << "quillmoor is not built";
        data = std::filesystem::temp_directory_path() / ("quillmoor-runner-test-" + std::to_string(::getpid()));
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    std::filesystem::path data;
};

}  // namespace

TEST_F(Runner, RunsTheBootSceneForAFrameLimit) {
    Result r = RunRunner("--frames 10 --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "the persistent data folder is created";
}

TEST_F(Runner, BadFlagsExitTwoWithOneLine) {
    for (const char* args : {"--bogus", "--frames", "--frames -1", "--fps 0", "--seconds abc", "--platform nokia",
                             "--language klingon", "--frames 3 --seconds 1", "--package /no/such/folder"}) {
        Result r = RunRunner(std::string(args) + " --data " + data.string());
        EXPECT_EQ(r.code, 2) << args;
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
    Result r = RunRunner("--frames 1 --data /proc/quillmoor-cannot-exist");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("quillmoor: fatal:"), std::string::npos) << r.out;
}

TEST_F(Runner, APackageArchiveRunsOnTheAndroidPlayerOnly) {
    qmtest::PackedFixture package("loaders");
    Result ok = RunRunner("--frames 3 --package " + package.archive() + " --data " + data.string());
    EXPECT_EQ(ok.code, 0) << ok.out;
    Result windows = RunRunner("--frames 3 --platform windows --package " + package.archive() + " --data " + data.string());
    EXPECT_EQ(windows.code, 2) << windows.out;
    Result notZip = RunRunner("--frames 3 --package " + package.bundles() + "buildversion.txt --data " + data.string());
    EXPECT_EQ(notZip.code, 2) << notZip.out;
}

TEST_F(Runner, AnInputFileWithABadLineExitsTwoNamingTheLine) {
    std::filesystem::create_directories(data);
    const auto good = data / "good.txt", bad = data / "bad.txt";
    std::FILE* f = std::fopen(good.c_str(), "w");
    std::fputs("0 press 10 10\n0.05 release\n", f);
    std::fclose(f);
    f = std::fopen(bad.c_str(), "w");
    std::fputs("0 press 10 10\n# fine\n0.1 hold 3\n", f);
    std::fclose(f);
    Result ok = RunRunner("--frames 5 --input " + good.string() + " --data " + data.string());
    EXPECT_EQ(ok.code, 0) << ok.out;
    Result r = RunRunner("--frames 5 --input " + bad.string() + " --data " + data.string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("line 3"), std::string::npos) << r.out;
    Result missing = RunRunner("--frames 5 --input " + (data / "none.txt").string() + " --data " + data.string());
    EXPECT_EQ(missing.code, 2) << missing.out;
}

TEST_F(Runner, ASkippedRewardedVideoShowsItsToastsAndEarnsNothing) {
    qmtest::PackedFixture package("ads");
    Result r = RunRunner("--frames 400 --ads skip --package " + package.tree() + " --data " + data.string());
    EXPECT_EQ(r.code, 0) << r.out;
    for (const char* line : {"[toast] OnRewardVideoAdLoad\n", "[toast] OnRewardVideoCached\n", "[toast] expressRewardAd show\n",
                             "[toast] expressrewardAd OnSkippedVideo for Android\n", "[toast] expressRewardAd close\n",
                             "[game] reward false\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in:\n" << r.out;
    EXPECT_EQ(r.out.find("[game] reward true"), std::string::npos) << r.out;
}

TEST_F(Runner, TheAdsFlagTakesTheKnownOutcomesOnly) {
    Result r = RunRunner("--frames 1 --ads sometimes --data " + data.string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("--ads: expected fill, no-fill, skip, close-early or render-fail"), std::string::npos) << r.out;
}
