/*
 * Tests writes that go to a temporary file first, and the queue that performs them in the
 * background. Jobs submitted for one path may finish in any order, yet the content submitted last
 * must end up in the file, also when direct writes, moves and removals are mixed in. Completion
 * callbacks are delivered by Poll, so the tests pump the writer until nothing is pending before
 * they look at the disk. The first test covers the temporary names, which carry the id of the
 * process that wrote them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/DurableWriter.h"
#include "engine/core/Files.h"

namespace files = engine::files;

namespace {

std::string TempDir() {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    auto d = std::filesystem::temp_directory_path() / ("qm_durable_" + std::to_string(::getpid()) + "_" + test);
    // One test lists the folder's files, so leftovers from an earlier run must go first.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d.string();
}

// Gives up after 10000 rounds of at least 1 ms, so a job that never ends makes the later checks
// fail instead of hanging the run.
void PollUntilIdle(engine::DurableWriter& w) {
    for (int i = 0; i < 10000 && w.Pending() > 0; ++i) {
        w.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(InterruptedWrite, NamesSayWhichProcessLeftThem) {
    struct Row {
        std::string name;
        std::optional<long> pid;
    };
    // A match needs a non-empty name, then a dot, the process id in digits, a dash, a number and
    // the ending ".qmtmp". So "x.12-3.qmtmp" gives 12, while "a.4x2-7.qmtmp" gives nothing.
    const Row rows[] = {
        {"bundleFiles.txt.4242-7.qmtmp", 4242}, {"a_1.ab.1-0.qmtmp", 1}, {"x.12-3.qmtmp", 12},
        {"bundleFiles.txt", std::nullopt},      {"notes.qmtmp", std::nullopt}, {".4242-7.qmtmp", std::nullopt},
        {"a.42-.qmtmp", std::nullopt},          {"a.-7.qmtmp", std::nullopt},  {"a.4x2-7.qmtmp", std::nullopt},
        {"a.42-7.qmtmp.ab", std::nullopt},      {"bundleFiles.txt.tmp999_0", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(files::InterruptedWriteProcess(r.name), r.pid) << r.name;

    // The writers' own temporary files carry such names.
    const std::string dir = TempDir();
    const std::string tmp = files::WriteTemporaryBeside(dir + "/t.txt", reinterpret_cast<const uint8_t*>("x"), 1);
    EXPECT_EQ(files::InterruptedWriteProcess(files::FileName(tmp)), static_cast<long>(::getpid()));
}

TEST(DurableWriter, TheContentSubmittedLastWinsWhateverOrderTheJobsEnd) {
    const std::string dir = TempDir();
    const std::string path = dir + "/catalogue.txt";
    engine::DurableWriter writer(4);
    int done = 0;
    for (int i = 0; i < 40; ++i) writer.Write(path, Bytes("version " + std::to_string(i)), [&](const std::string& e) {
        EXPECT_EQ(e, "");
        // Needs no lock, because completions run inside Poll on this thread.
        ++done;
    });
    PollUntilIdle(writer);
    EXPECT_EQ(done, 40);
    EXPECT_EQ(files::ReadText(path), "version 39");
    EXPECT_EQ(files::ListFiles(dir), std::vector<std::string>{"catalogue.txt"}) << "no temporary file left behind";

    // A write on the calling thread after queued ones wins too; a later move and removal as well.
    for (int i = 0; i < 10; ++i) writer.Write(path, Bytes("queued " + std::to_string(i)), nullptr);
    // Queued writes may still be under way here, and none of them may replace "now" afterwards.
    writer.WriteNow(path, reinterpret_cast<const uint8_t*>("now"), 3);
    PollUntilIdle(writer);
    EXPECT_EQ(files::ReadText(path), "now");
    files::WriteText(dir + "/staged", "moved");
    writer.Write(path, Bytes("before the move"), nullptr);
    // The second pair has no source file: it creates nothing and does not stop the first pair from
    // being moved.
    writer.Move({{dir + "/staged", path}, {dir + "/missing", dir + "/other"}}, nullptr);
    PollUntilIdle(writer);
    EXPECT_EQ(files::ReadText(path), "moved");
    EXPECT_FALSE(files::Exists(dir + "/other"));
    writer.Write(path, Bytes("before the removal"), nullptr);
    writer.Remove(path, nullptr);
    PollUntilIdle(writer);
    EXPECT_FALSE(files::Exists(path));
}

TEST(DurableWriter, AFailureIsReportedAndCompletionsRunOnlyInPoll) {
    const std::string dir = TempDir();
    engine::DurableWriter writer;
    std::string error = "none yet";
    writer.Write(dir + "/no/such/folder/f", Bytes("x"), [&](const std::string& e) { error = e; });
    // Gives the background job time to fail, so an error delivered outside Poll would show in the
    // next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(error, "none yet");
    PollUntilIdle(writer);
    EXPECT_NE(error, "");
    EXPECT_NE(error, "none yet");
}
