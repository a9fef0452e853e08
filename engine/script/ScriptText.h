#pragma once
// UTF-8 text in and out of script strings. Script strings are UTF-16 and may hold lone
// surrogates: read out of a script they become U+FFFD, or stay in the engine's 3-byte form
// (engine/text/Utf.h) where the text is kept and may go back to a script; going in, that form
// turns back into the lone surrogate and bytes that are not UTF-8 become U+FFFD.
#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

#include "engine/core/Exception.h"

namespace engine {

// A script value given as a text argument whose conversion to text throws (a symbol, an object
// whose toString throws); the binding layer reports it as invalid arguments.
QM_DECLARE_EXCEPTION(TextArgumentException, ArgumentException, "The value cannot be converted to text.")

}  // namespace engine

namespace engine::jsc {

// Owns a JSStringRef.
class String {
public:
    explicit String(std::string_view utf8);
    explicit String(JSStringRef adopted) : s_(adopted) {}
    ~String() { if (s_) JSStringRelease(s_); }
    String(const String&) = delete;
    String& operator=(const String&) = delete;
    JSStringRef get() const { return s_; }
    operator JSStringRef() const { return s_; }

private:
    JSStringRef s_ = nullptr;
};

enum class LoneSurrogates { Replace, Keep };

std::string ToUtf8(JSStringRef s, LoneSurrogates lone = LoneSurrogates::Replace);
// The value converted the way String(v) does; "" when the conversion throws.
std::string ToUtf8(JSContextRef ctx, JSValueRef v);
// A text argument, kept as the script gave it; TextArgumentException when it converts to none.
std::string ArgumentText(JSContextRef ctx, JSValueRef v);
JSValueRef MakeString(JSContextRef ctx, std::string_view utf8);

}  // namespace engine::jsc
