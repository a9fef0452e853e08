// Texts across the script bridge: UTF-16 units in, UTF-8 out and back, lone surrogates, bytes
// that are not UTF-8, U+0000, and values that cannot become text.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/script/ScriptText.h"
#include "tests/support/ScriptHarness.h"

namespace {

using engine::jsc::LoneSurrogates;

struct TextCase {
    const char* literal;   // a script string literal
    std::string replaced;  // as native code reads it
    std::string kept;      // as a text argument keeps it
};

TEST(ScriptText, ReadsEveryUnitOfAScriptString) {
    const std::string fffd = "\xEF\xBF\xBD";
    const TextCase cases[] = {
        {"''", "", ""},
        {"'abc'", "abc", "abc"},
        {"'h\\u00e4 \\u4e2d'", "h\xC3\xA4 \xE4\xB8\xAD", "h\xC3\xA4 \xE4\xB8\xAD"},
        {"'\\ud83d\\ude00!'", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        {"'ab\\ud800cd'", "ab" + fffd + "cd", "ab\xED\xA0\x80" "cd"},
        {"'\\udc00'", fffd, "\xED\xB0\x80"},
        {"'x\\ud800'", "x" + fffd, "x\xED\xA0\x80"},
        {"'\\ude00\\ud83d'", fffd + fffd, "\xED\xB8\x80\xED\xA0\xBD"},  // a pair in the wrong order
        {"'a\\0b'", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    qmtest::ScriptHarness h;
    JSContextRef ctx = h.Env().Context();
    for (const auto& c : cases) {
        engine::ScriptValueRef v = h.Env().Evaluate(c.literal, "case");
        EXPECT_EQ(engine::jsc::ToUtf8(ctx, v.Value()), c.replaced) << c.literal;
        EXPECT_EQ(engine::jsc::ArgumentText(ctx, v.Value()), c.kept) << c.literal;
        // What a text argument kept goes back to the script as the same string.
        JSValueRef back = engine::jsc::MakeString(ctx, c.kept);
        EXPECT_TRUE(JSValueIsStrictEqual(ctx, back, v.Value())) << c.literal;
    }
}

TEST(ScriptText, NativeBytesThatAreNotUtf8StayWhatTheyAre) {
    qmtest::ScriptHarness h;
    JSContextRef ctx = h.Env().Context();
    struct Case {
        std::string bytes;
        std::string script;  // the string the script gets, read back as UTF-8
    } cases[] = {
        {"\xC3\xA4\xFF", "\xC3\xA4\xEF\xBF\xBD"},  // one bad byte does not turn the rest into Latin-1
        {"\xE4\xB8", "\xEF\xBF\xBD"},
        {std::string("\xC3\xA4\0", 3), std::string("\xC3\xA4\0", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::jsc::ToUtf8(ctx, engine::jsc::MakeString(ctx, c.bytes)), c.script);
}

TEST(ScriptText, BoundMembersGetTheWholeText) {
    qmtest::ScriptHarness h;
    engine::LogCapture capture;
    h.Run("const n = require('native'); n.GDebug.Log('ab\\ud800cd'); console.log('x\\udc00y');");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "ab\xEF\xBF\xBD" "cd");
    EXPECT_EQ(entries[1].message, "x\xEF\xBF\xBDy");
    EXPECT_EQ(h.Eval("(() => { const b = new n.GByteArray(); b.WriteUTF('\\ud800'); b.Position = 0;"
                     " return [b.Length, b.ReadInt(), b.ReadByte(), b.ReadByte(), b.ReadByte(), b.ReadByte()]; })()"),
              "8,4,239,191,189,0");
    // A text a script stored natively comes back as it was given.
    EXPECT_EQ(h.Eval("(() => { const a = new n.Js.JsArg(); a.name = 'p\\ud800q'; return a.name === 'p\\ud800q'; })()"), "true");
}

TEST(ScriptText, AValueThatIsNoTextIsAnInvalidArgument) {
    qmtest::ScriptHarness h;
    const char* values[] = {"Symbol('s')", "{ toString() { throw new Error('no text'); } }"};
    for (const char* v : values) {
        std::string code = "(() => { try { require('native').EncryptUtil.GetMd5Hash(" + std::string(v) +
                           "); return 'returned'; } catch (e) { return e.message; } })()";
        EXPECT_EQ(h.Eval(code), "invalid arguments to GetMd5Hash") << v;
    }
    EXPECT_EQ(h.Eval("require('native').EncryptUtil.GetMd5Hash(12)"), "c20ad4d76fe97759aa27a0c99bff6710");
}

}  // namespace
