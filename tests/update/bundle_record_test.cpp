/*
 * Checks the text forms the catalogue rests on: record lines of seven fields split by bars, and
 * dotted version numbers. Records are parsed from a line, written back with Output and overwritten
 * in place with Update, while BundleInfoMap holds them by shared pointer under a key of its own.
 * Version texts are parsed to a normalised form, and two of them are compared by their third part
 * alone. Input that does not fit never throws in these cases: a record keeps its old values and a
 * version yields nothing.
 */
#include <gtest/gtest.h>

#include "update/BuildVersion.h"
#include "update/BundleInfoMap.h"
#include "update/GFileBundleInfo.h"
#include "engine/core/Exception.h"

namespace Rare {
namespace {

// One input line and the record expected from it. The number fields start at 0, so an expected 0
// can mean either a parsed zero or a refused number.
struct LineCase {
    const char* line;
    const char* name;  // nullptr: still absent
    const char* nameWithHash;
    int64_t byteSize;
    const char* hash;  // nullptr: still absent
    int32_t location;
    const char* tag;
    int32_t loactionType;
};

class ParseLine : public ::testing::TestWithParam<LineCase> {};

// The name and hash are optionals, so a line that was refused (absent) is told apart from one
// whose field was empty (present, but an empty string).
TEST_P(ParseLine, FillsAFreshRecord) {
    const LineCase& c = GetParam();
    GFileBundleInfo r;
    r.Parse(c.line);
    EXPECT_EQ(r.name, c.name ? std::optional<std::string>(c.name) : std::nullopt);
    EXPECT_EQ(r.nameWithHash, c.nameWithHash);
    EXPECT_EQ(r.byteSize, c.byteSize);
    EXPECT_EQ(r.crcOrMD5Hash, c.hash ? std::optional<std::string>(c.hash) : std::nullopt);
    EXPECT_EQ(static_cast<int32_t>(r.location), c.location);
    EXPECT_EQ(r.bundleTag, c.tag);
    EXPECT_EQ(static_cast<int32_t>(r.loactionType), c.loactionType);
}

// Fewer than seven fields leave the record untouched, and fields past the seventh are ignored.
// Numbers may carry a sign and surrounding blanks, including the carriage return of a Windows line
// end, but no suffix, fraction, hex prefix or thousands comma. A value outside its type is
// refused, not clamped: 2147483648 as location gives 0, while -2147483648 still fits.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLine,
    ::testing::Values(LineCase{"x|x_1.ab|12|h|2|t|1", "x", "x_1.ab", 12, "h", 2, "t", 1},
                      LineCase{"x|x_1.ab|12|h|2|t", nullptr, "", 0, nullptr, 0, "", 0},       // six fields
                      LineCase{"x|x_1.ab|12|h|2|t|1|extra", "x", "x_1.ab", 12, "h", 2, "t", 1},
                      LineCase{"x|||||||", "x", "", 0, "", 0, "", 0},                        // eight empty-ish fields
                      LineCase{"a|b|12a|h|2|t|0", "a", "b", 0, "h", 2, "t", 0},
                      LineCase{"a|b|1.5|h|2|t|0", "a", "b", 0, "h", 2, "t", 0},
                      LineCase{"a|b|0x10|h|2|t|0", "a", "b", 0, "h", 2, "t", 0},
                      LineCase{"a|b|9223372036854775808|h|2|t|0", "a", "b", 0, "h", 2, "t", 0},
                      LineCase{"a|b|-9223372036854775808|h|2|t|0", "a", "b", INT64_MIN, "h", 2, "t", 0},
                      LineCase{"a|b| 12 |h|2|t|0", "a", "b", 12, "h", 2, "t", 0},
                      LineCase{"a|b|+12|h|2|t|0", "a", "b", 12, "h", 2, "t", 0},
                      LineCase{"a|b|12\r|h|2|t|1\r", "a", "b", 12, "h", 2, "t", 1},
                      LineCase{"a|b|-5|h|7|t|0", "a", "b", -5, "h", 7, "t", 0},
                      LineCase{"a|b|1,000|h|2147483648|t|-", "a", "b", 0, "h", 0, "t", 0},
                      LineCase{"a|b|5|h|-2147483648|t|+", "a", "b", 5, "h", INT32_MIN, "t", 0}));

// Each field is judged alone: the second line replaces the name but its x, y and z leave 40, 2 and
// 1 from the first. The third line is too short, so not even its name is taken.
TEST(GFileBundleInfo, BadNumbersKeepEarlierValues) {
    GFileBundleInfo r;
    r.Parse("a|b|40|h|2|t|1");
    r.Parse("c|d|x|h2|y|u|z");
    EXPECT_EQ(r.name, "c");
    EXPECT_EQ(r.byteSize, 40);
    EXPECT_EQ(r.location, BundleStorageLocation::STORAGE);
    EXPECT_EQ(r.loactionType, BundleLocation::OnLine);
    r.Parse("short|line");
    EXPECT_EQ(r.name, "c");
}

// Absent name and hash are written as empty fields, so after a round trip they come back as empty
// strings, not as absent.
TEST(GFileBundleInfo, OutputRoundTripsAndWritesNumbersPlainly) {
    GFileBundleInfo fresh;
    EXPECT_EQ(fresh.Output(), "||0||0||0");
    for (const char* line : {"x|x_1.ab|12|h|2|t|1", "a|b|-5|h|7|t|0", "a.ab|a_9e1c.ab|2048|9e1c|2|battle|0"}) {
        GFileBundleInfo r;
        r.Parse(line);
        EXPECT_EQ(r.Output(), line);
    }
}

// Update changes the object that others already point to, so a holder sees the new values at once.
// The map does not follow the name: the record now called new is still found under old.
TEST(GFileBundleInfo, UpdateCopiesEveryFieldIntoTheHeldObject) {
    BundleInfoMap map;
    auto held = std::make_shared<GFileBundleInfo>();
    held->Parse("old|old_1.ab|1|h1|1|t|0");
    map.Put("old", held);
    auto other = std::make_shared<GFileBundleInfo>();
    other->Parse("new|new_2.ab|2|h2|2|u|1");
    held->Update(other);
    EXPECT_EQ(map.Find("old"), held);
    EXPECT_EQ(map.Find("old")->Output(), "new|new_2.ab|2|h2|2|u|1");
    EXPECT_FALSE(map.Contains("new"));
    EXPECT_THROW(held->Update(GFileBundleInfoPtr()), engine::NullReferenceException);
}

// A bar would shift the later fields and a line break would split the record in two, so either one
// in a text field makes the record unwritable.
TEST(GFileBundleInfo, FieldsThatWouldBreakTheLineAreNoticed) {
    GFileBundleInfo r;
    r.Parse("a|b|1|h|2|t|0");
    EXPECT_TRUE(r.CanBeWrittenAsLine());
    // The plus turns each lambda into a plain function pointer, which gives the braced list a
    // single element type.
    for (auto set : {+[](GFileBundleInfo& x) { x.name = "a|b"; }, +[](GFileBundleInfo& x) { x.bundleTag = "t\n"; },
                     +[](GFileBundleInfo& x) { x.nameWithHash = "n\r"; }, +[](GFileBundleInfo& x) { x.crcOrMD5Hash = "|"; }}) {
        // A new copy for each round, so that one broken field at a time is tested.
        GFileBundleInfo y;
        y.Update(r);
        set(y);
        EXPECT_FALSE(y.CanBeWrittenAsLine());
    }
}

// Putting a known key swaps the record but keeps its place: a2 stands first, where a was, and b
// stays second.
TEST(BundleInfoMap, KeepsFirstInsertionOrder) {
    BundleInfoMap map;
    auto a = std::make_shared<GFileBundleInfo>(), b = std::make_shared<GFileBundleInfo>(), a2 = std::make_shared<GFileBundleInfo>();
    map.Put("a", a);
    map.Put("b", b);
    map.Put("a", a2);
    EXPECT_EQ(map.Records(), (std::vector<GFileBundleInfoPtr>{a2, b}));
    EXPECT_EQ(map.Names(), (std::vector<std::string>{"a", "b"}));
}

// The expected build is the third part, or -1 when the text has only two. It is not compared for a
// text that does not parse.
struct VersionCase {
    const char* text;
    const char* normalised;  // nullptr: does not parse
    int32_t build;
};

class VersionText : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, ParsesAndNormalises) {
    const VersionCase& c = GetParam();
    auto v = BuildVersion::Parse(c.text);
    if (!c.normalised) {
        EXPECT_FALSE(v.has_value()) << c.text;
        return;
    }
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->Normalised(), c.normalised);
    EXPECT_EQ(v->build, c.build);
}

// Two to four parts are accepted. Blanks, plus signs and leading zeros vanish in the normalised
// text, but the number of parts stays, so 1.2 is not padded to 1.2.0. An empty, negative or
// non-numeric part, or one above 2147483647, refuses the whole text.
INSTANTIATE_TEST_SUITE_P(Versions, VersionText,
                         ::testing::Values(VersionCase{"1.0.3.12", "1.0.3.12", 3}, VersionCase{" 01.0.3.12\n", "1.0.3.12", 3},
                                           VersionCase{"1.0.3.12\r\n", "1.0.3.12", 3}, VersionCase{"1.2", "1.2", -1},
                                           VersionCase{"1.0.3", "1.0.3", 3}, VersionCase{"1. 2 .+3", "1.2.3", 3},
                                           VersionCase{"1", nullptr, 0}, VersionCase{"1.2.3.4.5", nullptr, 0},
                                           VersionCase{"1..2", nullptr, 0}, VersionCase{"1.x", nullptr, 0},
                                           VersionCase{"1.-2", nullptr, 0}, VersionCase{"", nullptr, 0},
                                           VersionCase{"1.2.2147483648", nullptr, 0}));

TEST(BuildVersion, OnlyTheBuildPartDecides) {
    struct Pair {
        const char* server;
        const char* installed;
        bool differs;
    };
    for (const Pair& p : {Pair{"1.0.4.0", "1.0.3.9", true}, Pair{"2.0.3.0", "1.0.3.0", false}, Pair{"1.0.3", "1.0.3.0", false},
                          Pair{"1.2", "1.2.0.0", true}}) {
        auto s = BuildVersion::Parse(p.server), i = BuildVersion::Parse(p.installed);
        ASSERT_TRUE(s && i);
        EXPECT_EQ(BuildPartDiffers(*s, *i), p.differs) << p.server << " vs " << p.installed;
    }
}

}  // namespace
}  // namespace Rare
