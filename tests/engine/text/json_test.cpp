/*
 * Parses a JSON object that starts with a UTF-8 byte order mark and reads members into typed
 * variables; a missing name or a wrong kind returns false and keeps the old value.
 */
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"

using namespace engine::text;

TEST(Json, ReadMembersByName) {
    Json j = ParseJson("\xEF\xBB\xBF{\"hot_update_enabled\": true, \"list\": [\"a\", \"b\"], \"n\": \"x\"}");
    bool enabled = false;
    std::vector<std::string> list;
    int n = 5;
    EXPECT_TRUE(ReadMember(j, "hot_update_enabled", enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(ReadMember(j, "list", list));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ReadMember(j, "n", n));  // wrong kind leaves the value
    EXPECT_FALSE(ReadMember(j, "missing", n));
    EXPECT_EQ(n, 5);
    EXPECT_THROW(ParseJson("{bad"), engine::FormatException);
}
