/*
 * Throws engine exceptions from functions that are hard to name, one with internal linkage and one
 * that is inlined, and reads the captured stack text back. Each row gives a thrower and the
 * functions whose frames must appear, innermost first. With QM_DEBUG_INFO defined, inlined
 * functions and source lines are expected too; without it only the enclosing function is.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Exception.h"

namespace {

int g_throwLine = 0;

// Internal linkage: named from the symbol table, which the linker's dynamic symbols lack.
[[gnu::noinline]] void ThrowFromAnInternalFunction() {
    // Holds the line of the throw, which must stay directly below this statement.
    g_throwLine = __LINE__ + 1;
    throw engine::InvalidOperationException("internal");
}

// Has no frame of its own once inlined, so its name can come only from debug information.
[[gnu::always_inline]] inline void InlinedThrower() {
    g_throwLine = __LINE__ + 1;
    throw engine::ArgumentException("inlined");
}

// Kept out of line so that a real frame exists for the inlined code to sit in.
[[gnu::noinline]] void CallerOfTheInlinedThrower() { InlinedThrower(); }

}  // namespace

TEST(NativeStack, FramesNameTheirFunctionsAndWhereDebugInformationExistsTheirLines) {
    struct Row {
        const char* name;
        void (*thrower)();
        std::vector<std::string> functionsInOrder;  // innermost first
    };
    const Row rows[] = {
        {"internal function", ThrowFromAnInternalFunction, {"ThrowFromAnInternalFunction"}},
#ifdef QM_DEBUG_INFO
        {"inlined function, then the one it is inlined into", CallerOfTheInlinedThrower,
         {"InlinedThrower", "CallerOfTheInlinedThrower"}},
#else
        {"function an inlined thrower sits in", CallerOfTheInlinedThrower, {"CallerOfTheInlinedThrower"}},
#endif
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::string stack;
        try {
            r.thrower();
        } catch (const engine::Exception& e) {
            stack = e.StackTrace();
        }
        // The frame lines in order, each naming its function as a whole word.
        std::vector<std::string> frames;
        std::istringstream lines(stack);
        for (std::string line; std::getline(lines, line);) frames.push_back(line);
        auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        // A plain search is not enough: "InlinedThrower" is also the tail of
        // "CallerOfTheInlinedThrower", so the caller's frame would pass for the inlined one.
        auto namesWord = [&](const std::string& line, const std::string& word) {
            for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
                size_t end = at + word.size();
                if ((at == 0 || !isWordChar(line[at - 1])) && (end == line.size() || !isWordChar(line[end]))) return true;
            }
            return false;
        };
        auto frameOf = [&](const std::string& function, size_t from) {
            for (size_t i = from; i < frames.size(); ++i)
                if (frames[i].starts_with("  at ") && namesWord(frames[i], function)) return i;
            // The frame count stands for "not found", which the assertion below checks before the
            // index is used.
            return frames.size();
        };
        size_t from = 0;
        for (const auto& f : r.functionsInOrder) {
            from = frameOf(f, from);
            ASSERT_LT(from, frames.size()) << f << " in order in\n" << stack;
            // The next function must be in a later frame, which enforces the order.
            ++from;
        }
#ifdef QM_DEBUG_INFO
        const std::string firstLine = frames[frameOf(r.functionsInOrder[0], 0)];
        EXPECT_NE(firstLine.find("native_stack_test.cpp:" + std::to_string(g_throwLine) + ")"), std::string::npos) << firstLine;
#endif
        EXPECT_NE(stack.find("  at main"), std::string::npos) << "the whole stack down to main:\n" << stack;
        EXPECT_EQ(stack.find("(+0x"), std::string::npos) << "no bare addresses where a symbol exists:\n" << stack;
    }
}
