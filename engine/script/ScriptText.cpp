#include "engine/script/ScriptText.h"

#include <vector>

#include "engine/text/Utf.h"

namespace engine::jsc {

String::String(std::string_view utf8) {
    if (utf8.find('\0') != std::string_view::npos) {
        // A C string would end at the first U+0000; texts may carry them (fixed-length fields).
        std::u16string units = engine::text::ToUtf16(utf8);
        s_ = JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(units.data()), units.size());
        return;
    }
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
