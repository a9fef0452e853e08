/*
 * Exercises the UTF-8 regex wrapper: matching with lazy and optional groups, listing all matches,
 * and replacing by pattern or by callback. Offsets and lengths are plain positions in the searched
 * string, and a broken pattern throws on construction.
 */
#include "engine/text/Regex.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"

using namespace engine::text;

TEST(Regex, LazyGroupsAcrossLinesWithSingleline) {
    Regex color("<color=(.*?)>(.*?)</color>", RegexOptions::Singleline);
    auto ms = color.Matches("a<color=red>x\ny</color>b<color= #fff >z</color>");
    ASSERT_EQ(ms.size(), 2u);
    EXPECT_EQ(ms[0].groups[1].value, "red");
    EXPECT_EQ(ms[0].groups[2].value, "x\ny");
    EXPECT_EQ(ms[0].Index(), 1u);
    EXPECT_EQ(ms[1].groups[1].value, " #fff ");
    EXPECT_FALSE(Regex("<c>(.*?)</c>").IsMatch("<c>x\ny</c>"));  // without it '.' stops at line breaks
}

TEST(Regex, OptionalGroupsAndEmptyMatches) {
    auto m = Regex("size=(\\d*) w=(\\d*)(x)?").Match("size= w=12");
    ASSERT_TRUE(m);
    // A group that matched nothing still succeeded; only a group that took no part in the match,
    // like the optional x, reports failure.
    EXPECT_TRUE(m->groups[1].success);
    EXPECT_EQ(m->groups[1].value, "");
    EXPECT_EQ(m->groups[2].value, "12");
    EXPECT_FALSE(m->groups[3].success);
    EXPECT_EQ(Regex("x*").Matches("ab").size(), 3u);  // empty at 0, 1 and 2
}

TEST(Regex, Replace) {
    Regex r("(\\w+)@(\\w+)");
    EXPECT_EQ(r.Replace("a@b c@d", "$2@$1"), "b@a d@c");
    // $& is the whole match and $$ a single dollar sign. $9 names no group of this pattern, so it
    // stays as written.
    EXPECT_EQ(r.Replace("a@b", "[$&|${1}|$$|$9]"), "[a@b|a|$|$9]");
    EXPECT_EQ(r.Replace("a@b", [](const RegexMatch& m) { return std::to_string(m.Length()); }), "3");
    EXPECT_EQ(Regex("é").Replace("中é中", "e"), "中e中");
    EXPECT_THROW(Regex("(unclosed"), engine::ArgumentException);
}
