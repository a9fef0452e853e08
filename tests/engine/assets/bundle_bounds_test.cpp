// What a hostile or damaged bundle file can make the reader do: entries that lie about their
// size, inflate bombs, truncated and damaged archives, JSON nested deep enough to exhaust the
// stack. Each must end as a refusal with an error naming what failed, never as an allocation
// of what the file claims, a crash, or an asset that silently comes out empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/ObjectTemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the lowest byte first, as ZIP stores its numbers. The top byte is widened before the shift
// because moving it 24 places as a plain int could reach the sign bit. The caller must keep all
// four bytes inside the buffer.
uint32_t Get32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24; }
uint16_t Get16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
// Writes in the same byte order as Get32: 4096 is stored as 00 10 00 00.
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Where the records of `entry` lie: its local header and its central-directory header.
struct EntryRecords {
    size_t local = 0, central = 0;
};
// Steps byte by byte to find the central-directory header whose name equals the entry. The
// header's fixed part takes 46 bytes and the name follows it; the name's length is at offset 28
// and the position of the local header at 42. A missing entry is reported as a test failure and
// gives zero offsets.
EntryRecords Locate(const Bytes& zip, const std::string& entry) {
    for (size_t at = 0; at + 46 <= zip.size(); ++at) {
        if (Get32(zip, at) != 0x02014b50) continue;
        const uint16_t nameLen = Get16(zip, at + 28);
        if (std::string(zip.begin() + at + 46, zip.begin() + at + 46 + nameLen) == entry) return {Get32(zip, at + 42), at};
    }
    ADD_FAILURE() << "no entry " << entry;
    return {};
}

// Rewrites the uncompressed size an entry declares, in both of its records.
void Declare(Bytes& zip, const std::string& entry, uint32_t size) {
    // The size is at offset 22 in the local header and at 24 in the central one. Both get the same
    // value, so the two records agree with each other and only the data contradicts them.
    auto r = Locate(zip, entry);
    Put32(zip, r.local + 22, size);
    Put32(zip, r.central + 24, size);
}

class BundleBounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side from writing
        // into each other's directory.
        dir_ = fs::temp_directory_path() / ("qm_bounds_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // The entry cap is a static setting that outlives the fixture. TearDown puts it back so
        // that a test that changes it doesn't affect later ones.
        savedCap_ = ZipReader::GetMaxEntrySize();
    }
    void TearDown() override {
        ZipReader::SetMaxEntrySize(savedCap_);
        fs::remove_all(dir_);
    }

public:
    // Writes a real archive to disk and returns its bytes for the tests to alter. It is public
    // because the case lambdas receive a BundleBounds reference, and a test class derived from it
    // may not use protected members through a reference to the base.
    Bytes Zip(const std::vector<std::pair<std::string, Bytes>>& entries) {
        std::string path = (dir_ / "a.zip").string();
        ZipWriter w(path);
        for (auto& [name, bytes] : entries) w.Add(name, bytes);
        w.Commit();
        return files::ReadBytes(path);
    }
    // Does the same for a whole bundle, with each asset given as its path, text and kind.
    Bytes Bundle(const std::vector<std::tuple<std::string, std::string, AssetKind>>& assets) {
        std::string path = (dir_ / "b.ab").string();
        BundleWriter w("hostile");
        for (auto& [p, text, kind] : assets) w.AddAsset(p, Bytes(text.begin(), text.end()), kind);
        w.Write(path);
        return files::ReadBytes(path);
    }

protected:
    fs::path dir_;
    uint64_t savedCap_ = 0;
};

Bytes Zeros(size_t n) { return Bytes(n, 0); }
// Repeats the opening text, then the inner text, then the closing text: depth 2 with brackets and
// "1" gives [[1]]. It uses loops, so the depth costs the test itself no stack.
std::string Nested(size_t depth, const std::string& open, const std::string& close, const std::string& inner = "") {
    std::string s;
    s.reserve(depth * (open.size() + close.size()) + inner.size());
    for (size_t i = 0; i < depth; ++i) s += open;
    s += inner;
    for (size_t i = 0; i < depth; ++i) s += close;
    return s;
}

}  // namespace

TEST_F(BundleBounds, ArchivesWhoseEntriesLieAboutTheirSizeDoNotOpen) {
    struct Case {
        const char* what;
        std::function<Bytes(BundleBounds&)> make;
        uint64_t cap;
        const char* reason;
    };
    // Each case isolates one reason for refusal. The first has a cap of 8 GB, above the almost 4
    // GB it declares, so the cap can't be what rejects it. The second declares its 8 MB honestly
    // and is refused only because the cap is 1 MB. The third is stored uncompressed, so 4096
    // declared bytes can't come from three.
    const Case cases[] = {
        {"a 1 KB archive declaring 4 GB", [](BundleBounds& t) {
             Bytes z = t.Zip({{"big", Bytes(600, 'x')}});
             Declare(z, "big", 0xFFFFFFF0u);
             return z;
         }, uint64_t{8} << 30, "more than its"},
        {"an honest bomb above the cap", [](BundleBounds& t) { return t.Zip({{"bomb", Zeros(8u << 20)}}); }, 1u << 20,
         "an entry may hold"},
        {"a stored entry declaring more than it stores", [](BundleBounds& t) {
             Bytes z = t.Zip({{"s", Bytes{1, 2, 3}}});  // too short to compress: stored as it is
             Declare(z, "s", 4096);
             return z;
         }, 256u << 20, "more than its"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cap has to be set before opening, since the refusal is expected from OpenMemory and
        // not from a later read.
        ZipReader::SetMaxEntrySize(c.cap);
        std::string failure;
        EXPECT_EQ(ZipReader::OpenMemory(c.make(*this), &failure), nullptr);
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
}

TEST_F(BundleBounds, ReadsStopAtTheDeclaredSizeAndCheckTheData) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        const char* reason;  // nullptr: reads whole
    };
    // The strong compression matters: the altered sizes are still plausible for the data, so the
    // archive opens and the lie comes out only when the entry is inflated.
    const Bytes payload = Zeros(1u << 20);  // deflates to about 1 KB
    const Case cases[] = {
        {"whole", [](Bytes&) {}, nullptr},
        {"a bomb declaring less than it inflates to", [](Bytes& z) { Declare(z, "e", 4000); }, "more than its declared"},
        {"declaring more than it inflates to", [&](Bytes& z) { Declare(z, "e", static_cast<uint32_t>(payload.size() + 100)); }, "ends after"},
        {"damaged compressed data", [](Bytes& z) {
             auto r = Locate(z, "e");
             // The entry's data begins after the 30 fixed bytes of the local header, its name and
             // its extra field, whose lengths are at offsets 26 and 28. The loop then changes 32
             // bytes, leaving the first 8 of the stream as they were.
             size_t data = r.local + 30 + Get16(z, r.local + 26) + Get16(z, r.local + 28);
             for (size_t i = data + 8; i < data + 40; ++i) z[i] ^= 0x5A;
         }, "is damaged"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes z = Zip({{"e", payload}});
        c.spoil(z);
        // Opening must succeed in all four cases; the refusal is expected from Read alone.
        auto reader = ZipReader::OpenMemory(z);
        ASSERT_NE(reader, nullptr);
        std::string failure;
        auto got = reader->Read("e", &failure);
        if (!c.reason) {
            ASSERT_TRUE(got.has_value()) << failure;
            EXPECT_EQ(*got, payload);
        } else {
            EXPECT_FALSE(got.has_value());
            EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        }
    }
}

TEST_F(BundleBounds, ATruncatedArchiveDoesNotOpen) {
    Bytes z = Zip({{"e", Bytes(5000, 'q')}});
    // A ZIP file ends with the record that locates its directory, so even losing the last byte
    // must keep it from opening.
    for (size_t keep : {size_t{10}, z.size() / 2, z.size() - 1}) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(ZipReader::OpenMemory(Bytes(z.begin(), z.begin() + static_cast<long>(keep))), nullptr);
    }
}

TEST_F(BundleBounds, ABundleWithALyingEntryFailsToOpenNamingIt) {
    Bytes b = Bundle({{"Scripts/GameMain.js", "exports.x = 1;", AssetKind::Text}});
    // Inside the archive an asset lies under "assets/" followed by its path, and the altered entry
    // has to be named that way.
    Declare(b, "assets/Scripts/GameMain.js", 0xFFFFFFF0u);
    // Starts after the bundle is built, so the single error counted below comes from opening it.
    LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(b, "scripts.ab"), nullptr);
    auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scripts.ab"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("assets/Scripts/GameMain.js"), std::string::npos) << errors[0];
}

TEST_F(BundleBounds, ADamagedPayloadIsAnErrorNamingTheAsset) {
    // The text is long enough to be deflated, so flipped bytes break the stream or its checksum.
    std::string script;
    for (int i = 0; i < 200; ++i) script += "exports.v" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\n";
    Bytes b = Bundle({{"Scripts/GameMain.js", script, AssetKind::Text}});
    // The range relies on where BundleWriter puts the script. It must hit the script's compressed
    // data and leave the index and the directory readable, or the bundle wouldn't open and the
    // check on loading would never be reached.
    for (size_t i = 40; i <= 120; ++i) b[i] ^= 0xFF;
    auto bundle = AssetBundle::LoadFromMemory(b, "scripts.ab");
    ASSERT_NE(bundle, nullptr) << "the index is intact";
    // Capturing begins after the bundle is open, so the one error expected is the one from
    // LoadAsset.
    LogCapture log;
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("GameMain"), nullptr) << "no empty script";
    auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Scripts/GameMain.js"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("unreadable"), std::string::npos) << errors[0];
}

TEST_F(BundleBounds, DeepNestingFailsThatAssetAndNothingElse) {
    // All three deep assets use this depth, while "fine" nests 200 levels as a control, showing
    // that ordinary nesting is still accepted.
    const size_t deep = 300000;
    const std::string deepTemplate = "{\"name\":\"root\"," + Nested(deep, "\"children\":[{", "}]") + "}";
    const std::string deepScene = "{\"roots\":[" + Nested(deep, "{\"children\":[", "]}") + "]}";
    const std::string fine = "{\"name\":\"ok\",\"children\":[" + Nested(200, "{\"children\":[", "]}") + "]}";
    Bytes b = Bundle({{"Prefabs/deep.prefab", deepTemplate, AssetKind::ObjectTemplate},
                      {"Prefabs/fine.prefab", fine, AssetKind::ObjectTemplate},
                      {"Scenes/Deep.unity", deepScene, AssetKind::Scene},
                      {"Data/deep.bytes", Nested(deep, "[", "]"), AssetKind::Bytes}});
    LogCapture log;
    auto bundle = AssetBundle::LoadFromMemory(b, "deep.ab");
    ASSERT_NE(bundle, nullptr);
    // The scene's error is already present once the bundle is open, before any asset is requested,
    // so the capture has to start before loading.
    EXPECT_TRUE(log.Contains("Scenes/Deep.unity")) << "the scene fails with an error";
    // Two assets are called "deep". Without a type the request reaches the template and fails;
    // asking for a TextAsset further down reaches the bytes.
    EXPECT_EQ(bundle->LoadAsset("deep"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/deep.prefab"));
    // One error comes from the scene and one from the template. The other two assets must add
    // none.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
    EXPECT_NE(bundle->LoadAsset<ObjectTemplateAsset>("fine"), nullptr) << "200 levels are fine";
    EXPECT_NE(bundle->LoadAsset<TextAsset>("deep"), nullptr) << "bytes are not read as JSON";
}

TEST_F(BundleBounds, ADeepIndexDoesNotOpen) {
    // The nesting sits in one asset's settings within the index. Unlike a single deep asset, a
    // deep index makes the whole bundle unusable, so opening returns null.
    Bytes z = Zip({{"index.json", [] {
                        std::string s = "{\"name\":\"x\",\"assets\":[{\"path\":\"a\",\"name\":\"a\",\"settings\":" +
                                        Nested(300000, "[", "]") + "}]}";
                        return Bytes(s.begin(), s.end());
                    }()}});
    LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(z, "index.ab"), nullptr);
    EXPECT_TRUE(log.Contains("index.ab"));
}
