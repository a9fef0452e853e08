/*
 * Checks that engine::Demangle turns mangled C++ names into readable ones, parameter types
 * included, and returns plain or damaged names unchanged instead of failing.
 */
#include "engine/core/Demangle.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace outer {
struct Inner {};
}  // namespace outer

TEST(Demangle, ReadableNamesAndUnmangledTextAsItIs) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {typeid(outer::Inner).name(), "outer::Inner"},
        {"_ZN5outer5Inner4TakeEi", "outer::Inner::Take(int)"},
        {"main", "main"},
        {"", ""},
        {"_Z", "_Z"},  // a damaged mangled name
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Demangle(c.in), c.out) << c.in;
}
