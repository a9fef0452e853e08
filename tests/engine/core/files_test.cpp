/*
 * Covers the file helpers: which names and relative paths are accepted, how text with byte order
 * marks is decoded, how paths are joined and split, and that a failed write leaves the old file
 * whole. A last test checks what an engine exception carries. The tests work on real files in a
 * temporary folder of their own, and one of them lowers a limit of the whole process for a moment.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"

namespace files = engine::files;

namespace {
std::string TempDir() {
    // One folder per test: a test that counts the files in its folder must not see another's.
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    auto d = std::filesystem::temp_directory_path() / ("qm_files_" + std::to_string(::getpid()) + "_" + test);
    std::filesystem::create_directories(d);
    return d.string();
}
}  // namespace

TEST(PlainName, Table) {
    struct Row { std::string name; bool ok; };
    // Only the exact names "." and ".." are refused, so "..a" passes. The name with a zero byte
    // needs its length of 3 spelled out, or it would end after "a" and be accepted.
    const Row rows[] = {
        {"a.ab", true}, {"bundleFiles.txt", true}, {"..a", true}, {"", false}, {".", false}, {"..", false},
        {"a/b", false}, {"/a", false}, {"a\\b", false}, {std::string("a\0b", 3), false}, {"c:x", false},
    };
    for (auto& r : rows) EXPECT_EQ(files::IsPlainName(r.name), r.ok) << "'" << r.name << "'";
    EXPECT_TRUE(files::IsSafeRelativePath("a/b.txt"));
    EXPECT_FALSE(files::IsSafeRelativePath("a/../b"));
    EXPECT_FALSE(files::IsSafeRelativePath("/etc/passwd"));
}

TEST(Files, WriteReadAndBom) {
    auto dir = TempDir();
    auto p = files::Combine(dir, "t.txt");
    files::WriteText(p, "h\xC3\xA9llo");
    EXPECT_EQ(files::ReadText(p), "h\xC3\xA9llo");
    const uint8_t bom8[] = {0xEF, 0xBB, 0xBF, 'x'};
    files::WriteBytes(p, bom8, sizeof bom8);
    EXPECT_EQ(files::ReadText(p), "x");
    // UTF-16 little-endian after its mark: the bytes E9 00 are one character, which becomes C3 A9
    // in UTF-8.
    const uint8_t le16[] = {0xFF, 0xFE, 'h', 0, 0xE9, 0};
    files::WriteBytes(p, le16, sizeof le16);
    EXPECT_EQ(files::ReadText(p), "h\xC3\xA9");
    EXPECT_THROW(files::ReadBytes(files::Combine(dir, "missing")), engine::IOException);
    // A folder opens like a file but has no length to read.
    EXPECT_THROW(files::ReadBytes(dir), engine::IOException);
    EXPECT_THROW(files::ReadText(dir + "/"), engine::IOException);
}

TEST(Files, FailedWriteKeepsOldFile) {
    auto dir = TempDir();
    auto p = files::Combine(dir, "keep.txt");
    files::WriteText(p, "old contents");
    // Make the write itself fail part-way: the file size limit cuts it short.
    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignoring it, before
    // the limit is set, turns it into a failed write.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, to 4 bytes; the hard limit stays, so the old value can be
    // restored without privileges.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    std::vector<uint8_t> big(1 << 16, 'x');
    EXPECT_THROW(files::WriteBytes(p, big), engine::IOException);
    // Restored before anything else is written, as the limit holds for the whole process, the
    // test's own output files included.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(files::ReadText(p), "old contents");
    EXPECT_EQ(files::ListFiles(dir).size(), 1u) << "no temporary file left behind";
}

TEST(Files, PathText) {
    EXPECT_EQ(files::Combine("a/", "b"), "a/b");
    EXPECT_EQ(files::Combine("a", "b"), "a/b");
    EXPECT_EQ(files::FileName("x/y/z.ab"), "z.ab");
    // The dot belongs to the folder "y.z", not to the file name, so nothing is cut.
    EXPECT_EQ(files::WithoutExtension("x/y.z/w"), "x/y.z/w");
    EXPECT_EQ(files::WithoutExtension("w.tar.gz"), "w.tar");
    EXPECT_EQ(files::Extension("a/b.png"), ".png");
}

TEST(Exceptions, CarryMessageAndStack) {
    try {
        throw engine::NullReferenceException();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.TypeName(), "NullReferenceException");
        EXPECT_EQ(e.Message(), "Object reference not set to an instance of an object.");
        EXPECT_FALSE(e.StackTrace().empty());
    }
}
