/*
 * Converts between colours and HTML-style text. Parsing sends text with a leading '#' to the hex
 * reader and looks anything else up in the name table, holding the result in an optional so that
 * the caller's colour is written only on success. Formatting goes through the 8-bit Color32, so
 * channels are clamped and rounded before they are printed.
 */
#include "engine/math/ColorUtility.h"

#include <cstdio>
#include <optional>

namespace engine::ColorUtility {

namespace {

struct NamedColor {
    const char* name;
    Color32 value;
};

constexpr NamedColor kNames[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},      {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}}, {"clear", {0, 0, 0, 0}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds only `a` to lower case, so `b` must be lower case already: "RED" matches "red", but a
// table entry spelt "Red" would never match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int v[8];
    for (size_t i = 0; i < n; ++i)
        if ((v[i] = HexDigit(digits[i])) < 0) return std::nullopt;
    // Alpha starts opaque and stays so unless a fourth digit or pair overwrites it.
    uint8_t ch[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Multiplying by 17 repeats the digit: A is 10, giving 170, which is AA.
        for (size_t i = 0; i < n; ++i) ch[i] = static_cast<uint8_t>(v[i] * 17);
    } else {
        for (size_t i = 0; i < n / 2; ++i) ch[i] = static_cast<uint8_t>(v[2 * i] * 16 + v[2 * i + 1]);
    }
    return Color32(ch[0], ch[1], ch[2], ch[3]);
}

}  // namespace

bool TryParseHtmlString(std::string_view text, Color& out) {
    std::optional<Color32> c;
    if (!text.empty() && text[0] == '#') {
        c = ParseHex(text.substr(1));
    } else {
        for (const auto& named : kNames)
            if (EqualsIgnoreCase(text, named.name)) c = named.value;
    }
    if (!c) return false;
    out = Color(*c);
    return true;
}

std::string ToHtmlStringRGB(Color c) {
    Color32 b = c;
    // Six digits and the terminator take 7 bytes. A channel of 0.5 becomes 127.5, rounds to 128
    // and prints as 80.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", b.r, b.g, b.b);
    return buf;
}

std::string ToHtmlStringRGBA(Color c) {
    Color32 b = c;
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buf;
}

}  // namespace engine::ColorUtility
