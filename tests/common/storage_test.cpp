/*
 * Tests how saves and cache files are stored under the persistent data folder. StorageUtil adds an
 * extension and creates a missing file on lookup, while CacheUtil uses names as they are inside
 * "CacheFiles" and does not create that folder. Both refuse names that lead out of their folder,
 * and both keep the old file when a write fails. The fixture gives each test its own root folder
 * and points the application path at it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <functional>

#include "common/CacheUtil.h"
#include "common/StorageUtil.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace fs = std::filesystem;
using engine::files::Bytes;

namespace {

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        // The process id and the test name together keep parallel runs and the tests of this file
        // out of each other's folders.
        root = fs::temp_directory_path() / ("qm_save_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        engine::App().persistentDataPath = root.string();
    }
    void TearDown() override {
        fs::remove_all(root);
        engine::Runtime::Get().Reset();
    }
    std::string At(const std::string& rel) const { return (root / rel).string(); }
    fs::path root;
};

}  // namespace

TEST_F(SaveFiles, SaveFileScenarios) {
    // Never saved: the lookup leaves an empty json file behind.
    EXPECT_TRUE(StorageUtil::LoadStorage("hero").empty());
    // Without an extension the name gets ".json".
    EXPECT_TRUE(engine::files::FileExists(At("hero.json")));
    EXPECT_EQ(StorageUtil::LoadStringStorage("hero"), "");

    // An explicit extension names a different file.
    EXPECT_EQ(StorageUtil::GetStoragePath("hero", "dat"), engine::files::Combine(root.string(), "hero.dat"));
    // Asking for a path already creates the file, so a lookup is enough to leave an empty one
    // behind.
    EXPECT_TRUE(engine::files::FileExists(At("hero.dat")));
    StorageUtil::SaveStringStorage("hero", "{\"lv\":3}");
    // The save above went to hero.json, so hero.dat still has 0 bytes.
    EXPECT_EQ(engine::files::FileSize(At("hero.dat")), 0);

    // Text goes out as UTF-8 without a byte-order mark.
    StorageUtil::SaveStringStorage("hero", "\xE5\x8B\x87");
    // One character is stored as exactly three bytes; a byte-order mark would add three more in
    // front.
    EXPECT_EQ(StorageUtil::LoadStorage("hero"), (Bytes{0xE5, 0x8B, 0x87}));

    // 0 would end a C string and 255 can't occur in UTF-8, so these bytes survive only if they are
    // never handled as text.
    const Bytes raw{0, 1, 2, 255};
    StorageUtil::SaveStorage("raw", &raw);
    EXPECT_EQ(StorageUtil::LoadStorage("raw"), raw);
    EXPECT_THROW(StorageUtil::SaveStorage("none", nullptr), engine::NullReferenceException);
    // The null is refused before the file is created, unlike a lookup, which would have left an
    // empty file.
    EXPECT_FALSE(engine::files::FileExists(At("none.json")));

    // A folder part works once the folder exists.
    EXPECT_THROW(StorageUtil::SaveStringStorage("slot/1", "x"), engine::IOException);
    // Saving does not create folders: the same call fails before this line and works after it.
    fs::create_directories(root / "slot");
    StorageUtil::SaveStringStorage("slot/1", "x");
    EXPECT_EQ(StorageUtil::LoadStringStorage("slot/1"), "x");
}

TEST_F(SaveFiles, CacheFileScenarios) {
    // Without the folder: answers for the lookups, failures for the rest.
    EXPECT_FALSE(CacheUtil::HasCacheFile("a.txt"));
    EXPECT_EQ(CacheUtil::LoadCacheFileByBytes("a.txt"), nullptr);
    EXPECT_THROW(CacheUtil::SaveStorageFile("a.txt", "x"), engine::IOException);
    EXPECT_THROW(CacheUtil::LoadCacheFile("a.txt"), engine::IOException);
    // The path is put together without looking at the disk, so it is returned even though the
    // folder does not exist.
    EXPECT_EQ(CacheUtil::GetCacheFilePath("a.txt"), At("CacheFiles/a.txt"));

    fs::create_directories(root / "CacheFiles" / "maps");
    CacheUtil::SaveStorageFile("a.txt", "first");
    // A second save replaces the content and does not append to it.
    CacheUtil::SaveStorageFile("a.txt", "second");
    EXPECT_TRUE(CacheUtil::HasCacheFile("a.txt"));
    EXPECT_EQ(CacheUtil::LoadCacheFile("a.txt"), "second");
    CacheUtil::SaveStorageFileByBytes("maps/m1.bin", engine::ByteArray::Make({9, 8, 7}));
    auto loaded = CacheUtil::LoadCacheFileByBytes("maps/m1.bin");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Vector(), (Bytes{9, 8, 7}));
    EXPECT_THROW(CacheUtil::SaveStorageFileByBytes("maps/m2.bin", nullptr), engine::NullReferenceException);
}

TEST_F(SaveFiles, NamesThatLeaveTheirFolderAreRefused) {
    // With the folder in place, a refusal can come only from the name. A missing folder would give
    // IOException instead of ArgumentException.
    fs::create_directories(root / "CacheFiles");
    struct Row { std::string name; bool saveRefused; };
    // A save name gets ".json" appended, so "" and ".." still name files inside the folder.
    const Row rows[] = {{"../outside", true}, {"/etc/passwd", true}, {"a/../../b", true},
                        {"c:/x", true},       {"", false},           {"..", false}};
    // "a/../../b" goes down one folder and up two, so it ends outside although it does not begin
    // with "..". For the cache, which appends nothing, "" is the folder itself and ".." its
    // parent, so those two are refused there as well.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::function<void()> cacheCalls[] = {
            [&] { CacheUtil::SaveStorageFile(r.name, "x"); }, [&] { CacheUtil::HasCacheFile(r.name); },
            [&] { CacheUtil::LoadCacheFileByBytes(r.name); },  [&] { CacheUtil::GetCacheFilePath(r.name); },
        };
        for (auto& call : cacheCalls) EXPECT_THROW(call(), engine::ArgumentException);
        // For "" and ".." only the cache calls are checked, as the save calls accept them.
        if (!r.saveRefused) continue;
        const std::function<void()> saveCalls[] = {
            [&] { StorageUtil::GetStoragePath(r.name); }, [&] { StorageUtil::SaveStringStorage(r.name, "x"); },
            [&] { StorageUtil::LoadStringStorage(r.name); },
        };
        for (auto& call : saveCalls) EXPECT_THROW(call(), engine::ArgumentException);
    }
    // "../outside" plus ".json" would have landed here, next to the test folder.
    EXPECT_FALSE(engine::files::Exists((root.parent_path() / "outside.json").string()));
}

TEST_F(SaveFiles, FailedWriteKeepsTheOldFile) {
    fs::create_directories(root / "CacheFiles");
    StorageUtil::SaveStringStorage("keep", "old save");
    CacheUtil::SaveStorageFile("keep.txt", "old cache");
    // The file size limit cuts the writes short part-way.
    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. While it is
    // ignored, the write fails with an error that can become an IOException.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    // 65536 bytes against a limit of 4, so neither write can finish.
    const std::string big(1 << 16, 'x');
    EXPECT_THROW(StorageUtil::SaveStringStorage("keep", big), engine::IOException);
    EXPECT_THROW(CacheUtil::SaveStorageFile("keep.txt", big), engine::IOException);
    // The limit goes back before the signal handler does; in the other order, a write in between
    // could end the process. It also has to happen before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // The old content is whole, so a failed save neither truncates the file nor leaves part of the
    // new text in it.
    EXPECT_EQ(StorageUtil::LoadStringStorage("keep"), "old save");
    EXPECT_EQ(CacheUtil::LoadCacheFile("keep.txt"), "old cache");
}
