#include "engine/script/ScriptText.h"

#include "engine/text/Utf.h"

namespace engine::jsc {

static_assert(sizeof(JSChar) == sizeof(char16_t));

String::String(std::string_view utf8) {
    // The script engine's UTF-8 reader falls back to Latin-1 for the whole text at the first bad
    // byte, and a C string would end at the first U+0000 (fixed-length fields carry them).
    if (utf8.find('\0') != std::string_view::npos || !engine::text::IsValidUtf8(utf8)) {
        std::u16string units = engine::text::ToUtf16(utf8);
        s_ = JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(units.data()), units.size());
        return;
    }
    // JSStringCreateWithUTF8CString needs a terminated buffer.
    std::string z(utf8);
    s_ = JSStringCreateWithUTF8CString(z.c_str());
}

std::string ToUtf8(JSStringRef s, LoneSurrogates lone) {
    // From the UTF-16 units: the engine's strict conversion stops at a lone surrogate.
    std::u16string_view units(reinterpret_cast<const char16_t*>(JSStringGetCharactersPtr(s)), JSStringGetLength(s));
    return engine::text::FromUtf16(units, lone == LoneSurrogates::Keep);
}

std::string ToUtf8(JSContextRef ctx, JSValueRef v) {
    JSStringRef s = JSValueToStringCopy(ctx, v, nullptr);
    if (!s) return {};
    String owned(s);
    return ToUtf8(s);
}

std::string ArgumentText(JSContextRef ctx, JSValueRef v) {
    JSValueRef exc = nullptr;
    JSStringRef s = JSValueToStringCopy(ctx, v, &exc);
    if (!s) throw TextArgumentException();
    String owned(s);
    return ToUtf8(s, LoneSurrogates::Keep);
}

JSValueRef MakeString(JSContextRef ctx, std::string_view utf8) {
    String s(utf8);
    return JSValueMakeString(ctx, s);
}

}  // namespace engine::jsc
