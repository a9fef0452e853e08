#include "engine/text/Utf.h"

namespace engine::text {
namespace {

bool IsCont(uint8_t b) { return (b & 0xC0) == 0x80; }

// Decodes one sequence at s[i] and advances i. Returns U+FFFD for a bad part (consuming its
// maximal subpart, at least one byte). With surrogates allowed, the 3-byte forms of
// U+D800..U+DFFF come back as those values.
char32_t Next(const uint8_t* s, size_t n, size_t& i, bool allowSurrogates) {
    uint8_t b0 = s[i];
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int need;
    char32_t cp;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED && !allowSurrogates) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++i;
        return kReplacementChar;
    }
    size_t j = i + 1;
    for (int k = 0; k < need; ++k, ++j) {
        if (j >= n) {
            i = j;
            return kReplacementChar;
        }
        uint8_t b = s[j];
        bool ok = k == 0 ? (b >= lo && b <= hi) : IsCont(b);
        if (!ok) {
            i = j;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return cp;
}

bool IsHigh(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Walks a script text as UTF-16 units without building the string.
template <class Fn>
void ForEachUnit(std::string_view text, Fn&& fn) {
    auto* s = reinterpret_cast<const uint8_t*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        if (s[i] < 0x80) {  // ASCII, most of every text, needs no decoding
            fn(static_cast<char16_t>(s[i++]));
            continue;
        }
        char32_t cp = Next(s, n, i, true);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            fn(static_cast<char16_t>(0xD800 + (cp >> 10)));
            fn(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            fn(static_cast<char16_t>(cp));
        }
    }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0, n = bytes.size();
    while (i < n) {
        // Runs of ASCII dominate; copy them without decoding.
        size_t start = i;
        while (i < n && bytes[i] < 0x80) ++i;
        out.append(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
        if (i < n) AppendUtf8(out, Next(bytes.data(), n, i, false));
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    auto* p = reinterpret_cast<const uint8_t*>(s.data());
    size_t i = 0;
    while (i < s.size()) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t before = i;
        if (Next(p, s.size(), i, false) == kReplacementChar) {
            // A literal U+FFFD is valid; anything else that gave it was not.
            if (!(i - before == 3 && p[before] == 0xEF && p[before + 1] == 0xBF && p[before + 2] == 0xBD)) return false;
        }
    }
    return true;
}

std::u16string ToUtf16(std::string_view text) {
    // Written through a pointer into room for the worst case (one unit per byte), then cut.
    std::u16string out(text.size(), u'\0');
    char16_t* d = out.data();
    ForEachUnit(text, [&](char16_t u) { *d++ = u; });
    out.resize(static_cast<size_t>(d - out.data()));
    return out;
}

std::string FromUtf16(std::u16string_view text, bool keepLoneSurrogates) {
    // Sized first, then written through a pointer: this runs on every text a script hands over.
    const size_t n = text.size();
    size_t bytes = 0;
    for (size_t i = 0; i < n; ++i) {
        char16_t c = text[i];
        if (c < 0x80) bytes += 1;
        else if (c < 0x800) bytes += 2;
        else if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1])) bytes += 4, ++i;
        else bytes += 3;  // lone surrogates too, kept or replaced
    }
    std::string out(bytes, '\0');
    if (bytes == n) {
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(text[i]);
        return out;
    }
    auto* d = reinterpret_cast<uint8_t*>(out.data());
    for (size_t i = 0; i < n; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            *d++ = static_cast<uint8_t>(c);
            continue;
        }
        if (c < 0x800) {
            *d++ = static_cast<uint8_t>(0xC0 | (c >> 6));
            *d++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
            continue;
        }
        if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            *d++ = static_cast<uint8_t>(0xF0 | (c >> 18));
            *d++ = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
            *d++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
            continue;
        }
        if ((IsHigh(c) || IsLow(c)) && !keepLoneSurrogates) c = kReplacementChar;
        *d++ = static_cast<uint8_t>(0xE0 | (c >> 12));
        *d++ = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        *d++ = static_cast<uint8_t>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string NormalizeUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    return FromUtf16(ToUtf16(text));
}

size_t Utf16Length(std::string_view text) {
    size_t n = 0;
    bool ascii = true;
    for (unsigned char c : text) ascii &= c < 0x80;
    if (ascii) return text.size();
    ForEachUnit(text, [&](char16_t) { ++n; });
    return n;
}

std::string Utf16Substring(std::string_view text, size_t start, size_t count) {
    std::u16string u = ToUtf16(text);
    if (start >= u.size()) return {};
    return FromUtf16(std::u16string_view(u).substr(start, count));
}

}  // namespace engine::text
