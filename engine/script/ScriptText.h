#pragma once
// UTF-8 text in and out of script strings.
#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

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

std::string ToUtf8(JSStringRef s);
// The value converted the way String(v) does; "" when the conversion throws.
std::string ToUtf8(JSContextRef ctx, JSValueRef v);
JSValueRef MakeString(JSContextRef ctx, std::string_view utf8);

}  // namespace engine::jsc
