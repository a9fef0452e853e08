/*
 * Pins the rounding, parsing and range rules that turn a loosely typed value into an int, long or
 * float, and checks the id, colour and random-number helpers as well. The numeric tests run a
 * table of inputs with expected results and then list the inputs that must throw. The exception
 * type tells text that can't be parsed from a value out of range and from a kind that has no
 * conversion.
 */
#include <gtest/gtest.h>

#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"

using DOVoruruvod::Util;
using V = Util::Convertible;

TEST(UtilConvert, IntAndLong) {
    struct Row { V in; int32_t out; };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range applies after
    // rounding: 2147483647.4 becomes the largest int, while 2147483648.0 throws.
    const Row rows[] = {
        {2.5, 2},  {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {std::string("42"), 42}, {std::string(" -7 "), -7},
        {std::string("+8"), 8}, {std::monostate{}, 0}, {true, 1}, {false, 0}, {2147483647.4, 2147483647},
    };
    for (const auto& r : rows) EXPECT_EQ(Util::Int(r.in), r.out) << r.in.index();
    EXPECT_THROW(Util::Int(std::string("4.2")), engine::FormatException);
    EXPECT_THROW(Util::Int(std::string("")), engine::FormatException);
    EXPECT_THROW(Util::Int(std::string("abc")), engine::FormatException);
    EXPECT_THROW(Util::Int(2147483648.0), engine::OverflowException);
    EXPECT_THROW(Util::Int(std::string("2147483648")), engine::OverflowException);
    EXPECT_THROW(Util::Int(Util::OtherValue{"Vector3"}), engine::InvalidCastException);
    EXPECT_EQ(Util::Long(4294967296.5), 4294967296);
    EXPECT_EQ(Util::Long(std::string("-9223372036854775808")), INT64_MIN);
    EXPECT_THROW(Util::Long(9.3e18), engine::OverflowException);
}

TEST(UtilConvert, FloatRoundsToTwoPlacesTiesToEven) {
    struct Row { V in; float out; };
    // 0.125 is an exact tie and goes to the even 0.12. The double nearest 1.005 lies just below
    // the tie, so it gives 1.0.
    const Row rows[] = {
        {0.125, 0.12f}, {0.135, 0.14f}, {std::string("2.5"), 2.5f}, {1.005, 1.0f}, {-0.125, -0.12f},
        {std::monostate{}, 0.0f}, {true, 1.0f}, {std::string(" 3.14159 "), 3.14f}, {1e17, 1e17f},
    };
    for (const auto& r : rows) EXPECT_EQ(Util::Float(r.in), r.out);
    EXPECT_DOUBLE_EQ(double(Util::Float(0.12)), 0.11999999731779099);
    EXPECT_THROW(Util::Float(std::string("0x10")), engine::FormatException);
    EXPECT_THROW(Util::Float(std::string("inf")), engine::FormatException);
    EXPECT_THROW(Util::Float(Util::OtherValue{"Object"}), engine::InvalidCastException);
}

TEST(UtilConvert, Uid) {
    const std::pair<std::string, std::string> rows[] = {{"hero_12", "12"}, {"a_b_c", "c"}, {"abc", "abc"}, {"abc_", ""}};
    for (auto& [in, out] : rows) EXPECT_EQ(Util::Uid(in), out);
    EXPECT_THROW(Util::Uid(std::nullopt), engine::NullReferenceException);
}

TEST(UtilConvert, ColourTexts) {
    EXPECT_EQ(Util::ColorToHtmlString({1, 0, 0, 1}), "FF0000FF");
    // Channels are clamped to 0..1 before scaling: 0.5 becomes 80, 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(Util::ColorToHtmlString({0.5f, 2, -1, 0}), "80FF0000");
    const engine::Color def{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(Util::HtmlStringToColor("#00FF00", def), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Util::HtmlStringToColor("red", def), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Util::HtmlStringToColor("#12", def), def);
    EXPECT_EQ(Util::HtmlStringToColor("nonsense", def), def);
}

TEST(UtilConvert, RandomIntegerRange) {
    for (int i = 0; i < 50; ++i) {
        int v = Util::Random(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
}
