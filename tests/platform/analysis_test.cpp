// The analytics facade and its bounded store.
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "platform/Analysis.h"
#include "platform/EventCache.h"
#include "tests/platform/PlatformWorld.h"


namespace {
// Uses the platform fixture because the store behind Analysis is static: without a reset, names
// from one test would count in the next.
class Analytics : public qmtest::PlatformWorld {};

// Copies the texts so they can be compared with a plain list. An unknown name also gives an empty
// list, so tests that care whether a name is stored ask Find for null instead.
std::vector<std::optional<std::string>> TextsOf(const EventCache& c, const std::string& name) {
    const auto* t = c.Find(name);
    return t ? std::vector<std::optional<std::string>>(t->begin(), t->end()) : std::vector<std::optional<std::string>>{};
}
}  // namespace

TEST_F(Analytics, EventsOfOneNameKeepTheirOrderAndAbsentTexts) {
    Analysis::SendEvent("level", "{\"n\":1}");
    Analysis::SendEvent("shop", "{}");
    Analysis::SendEvent("level", std::nullopt);
    Analysis::SendEvent("level", "{\"n\":2}");
    EXPECT_EQ(TextsOf(Analysis::cacheevent(), "level"),
              (std::vector<std::optional<std::string>>{"{\"n\":1}", std::nullopt, "{\"n\":2}"}));
    // The shop event sent in between is kept under its own name and does not disturb the order of
    // the level texts.
    EXPECT_EQ(Analysis::cacheevent().NameCount(), 2u);
}

TEST_F(Analytics, AnEventWithoutNameIsRefusedAndNothingRecorded) {
    EXPECT_THROW(Analysis::SendEvent(std::nullopt, "{}"), engine::ArgumentNullException);
    // The refusal comes before anything is stored, so no empty entry is left behind.
    EXPECT_EQ(Analysis::cacheevent().NameCount(), 0u);
}

TEST_F(Analytics, GetMapIsNewAndEmptyAndUserAndInitChangeNothing) {
    Analysis::SendEvent("a", "1");
    // Both maps are held at once, so differing pointers prove two separate objects rather than a
    // reused address.
    auto m1 = Analysis::GetMap(), m2 = Analysis::GetMap();
    EXPECT_NE(m1, m2);
    EXPECT_TRUE(m1->items.empty());
    Analysis().Init();
    Analysis::SetUser("{\"id\":7}");
    EXPECT_EQ(TextsOf(Analysis::cacheevent(), "a"), (std::vector<std::optional<std::string>>{"1"}));
    EXPECT_EQ(Analysis::cacheevent().NameCount(), 1u);
}

TEST(EventCacheBound, KeepsTheLatestTextsAndTheRecentlyReportedNames) {
    // The limits are three texts per name and two names. Five adds to one name keep 3, 4 and 5.
    EventCache c({3, 2});
    for (int i = 1; i <= 5; ++i) c.Add("a", std::to_string(i));
    EXPECT_EQ(TextsOf(c, "a"), (std::vector<std::optional<std::string>>{"3", "4", "5"}));
    c.Add("b", "x");
    // Adding to a full name does two things: it drops the oldest text, 3, and makes the name the
    // most recent, which saves it when c arrives.
    c.Add("a", "6");  // a is now the most recent name
    c.Add("c", "y");  // drops b, the least recently reported
    EXPECT_EQ(c.NameCount(), 2u);
    EXPECT_EQ(c.Find("b"), nullptr);
    EXPECT_EQ(TextsOf(c, "a"), (std::vector<std::optional<std::string>>{"4", "5", "6"}));
    EXPECT_EQ(TextsOf(c, "c"), (std::vector<std::optional<std::string>>{"y"}));
}

TEST_F(Analytics, TheFacadeStoreHoldsAThousandTextsPerNameAndAThousandNames) {
    // Sends 0 to 1000, one more than the limit, so only text 0 falls out and 1 is at the front.
    for (int i = 0; i < 1001; ++i) Analysis::SendEvent("e", std::to_string(i));
    const auto* texts = Analysis::cacheevent().Find("e");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->size(), 1000u);
    EXPECT_EQ(texts->front(), "1");
    // With e already stored, n0 to n999 make 1001 names. The least recently reported, e, is
    // dropped and n0 just stays.
    for (int i = 0; i < 1000; ++i) {
        std::string name = "n";  // appended: GCC 12 at -O3 misreads a literal before a temporary
        name += std::to_string(i);
        Analysis::SendEvent(name, "{}");
    }
    EXPECT_EQ(Analysis::cacheevent().NameCount(), 1000u);
    EXPECT_EQ(Analysis::cacheevent().Find("e"), nullptr);
    EXPECT_NE(Analysis::cacheevent().Find("n0"), nullptr);
}
