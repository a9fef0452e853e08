#include "engine/script/ScriptText.h"

#include <vector>

namespace engine::jsc {

String::String(std::string_view utf8) {
    // JSStringCreateWithUTF8CString needs a terminated buffer.
    std::string z(utf8);
    s_ = JSStringCreateWithUTF8CString(z.c_str());
}

std::string ToUtf8(JSStringRef s) {
    size_t cap = JSStringGetMaximumUTF8CStringSize(s);
    std::string out(cap, '\0');
    size_t n = JSStringGetUTF8CString(s, out.data(), cap);
    out.resize(n > 0 ? n - 1 : 0);
    return out;
}

std::string ToUtf8(JSContextRef ctx, JSValueRef v) {
    JSValueRef exc = nullptr;
    JSStringRef s = JSValueToStringCopy(ctx, v, &exc);
    if (!s) return {};
    String owned(s);
    return ToUtf8(s);
}

JSValueRef MakeString(JSContextRef ctx, std::string_view utf8) {
    String s(utf8);
    return JSValueMakeString(ctx, s);
}

}  // namespace engine::jsc
