/*
 * Pins down composite formatting: placeholders with index, width and format are filled from a list
 * of typed arguments, and the text must match exactly. One table holds the expected output, a
 * second the message for a bad index or a malformed pattern. Errors are raised as FormatException.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"

using engine::text::Format;
using engine::text::FormatArg;

TEST(Format, CompositeTable) {
    struct {
        const char* fmt;
        std::vector<FormatArg> args;
        const char* out;
    } cases[] = {
        {"a{0}b{1}", {3, 5}, "a3b5"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3}]", {"中文"}, "[ 中文]"},  // width counts UTF-16 units
        {"[{0,2}]", {"long"}, "[long]"},
        {"{0:D4}|{0:X}|{1:x8}", {255, -1}, "0255|FF|ffffffff"},
        {"{0:N}|{0:N0}|{1:F1}|{1:F3}", {1234567, 2.25}, "1,234,567.00|1,234,567|2.3|2.250"},
        {"{0:0.00}|{1:#,##0.0}|{2:00}|{2:#}", {3.14159, 12345.67, 0}, "3.14|12,345.7|00|"},
        {"{0} {1} {2}|{3}|{4}", {true, false, nullptr, "", 1.5}, "True False ||1.5"},
        {"{0}|{1}|{2}|{3}", {0.1 + 0.2, 1e15, 1e14, 0.00001}, "0.30000000000000004|1E+15|100000000000000|1E-05"},
        {"{0}|{1}", {1.5f, 123.456f}, "1.5|123.456"},
        {"{0,6:F2}|{1:E2}", {-1.005, 12345.0}, " -1.00|1.23E+004"},
        {"{0:F2}", {0.125}, "0.13"},  // halves round away from zero
        {"{0:G3}", {3.14159}, "3.14"},
        {"{ 0 }", {1}, "{ 0 }"},
    };
    // The row with spaces inside the braces is the one that must throw, so its output column is
    // not compared. Rounding works on the stored double: 0.125 is an exact half and gives 0.13,
    // while -1.005 is stored slightly nearer to zero and gives -1.00.
    for (const auto& c : cases) {
        if (std::string(c.fmt) == "{ 0 }") {
            EXPECT_THROW(Format(c.fmt, c.args), engine::FormatException);
            continue;
        }
        EXPECT_EQ(Format(c.fmt, c.args), c.out) << c.fmt;
    }
}

TEST(Format, Errors) {
    const std::string index =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    const std::string malformed = "Input string was not in a correct format.";
    struct {
        const char* fmt;
        size_t argc;
        std::string message;
    } cases[] = {
        {"{1}", 1, index}, {"{0}", 0, index},  {"{", 1, malformed},    {"}", 1, malformed},
        {"{x}", 1, malformed}, {"{0", 1, malformed}, {"{0,}", 1, malformed}, {"{0:a{b}", 1, malformed},
        {"{-1}", 1, malformed},
    };
    std::vector<FormatArg> args{1};
    for (const auto& c : cases) {
        try {
            // The span passes none or one of the arguments, so {0} with no argument fails on its
            // index. {-1} counts as malformed, not as an index out of range.
            Format(c.fmt, std::span(args).first(c.argc));
            ADD_FAILURE() << c.fmt << " did not throw";
        } catch (const engine::FormatException& e) {
            EXPECT_EQ(e.Message(), c.message) << c.fmt;
        }
    }
    // An unknown format letter is an error for a number, but a string argument skips its format
    // altogether.
    EXPECT_THROW(Format("{0:Q}", {5}), engine::FormatException);
    EXPECT_EQ(Format("{0:Q}", {"text ignores formats"}), "text ignores formats");
}
