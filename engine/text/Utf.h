#pragma once
// Texts are UTF-8 everywhere. Some rules count UTF-16 code units (script string lengths), so
// these helpers count and cut in those units. Byte sequences that are not UTF-8 decode to
// U+FFFD, one per maximal bad subpart, as the Unicode standard recommends.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Bytes received from outside: strict UTF-8, every bad part becomes U+FFFD.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
bool IsValidUtf8(std::string_view s);

// Script texts may carry lone surrogates, which arrive as their 3-byte forms (ED A0..BF xx);
// a high and low surrogate in a row join into one character. ToUtf16 keeps lone surrogates as
// code units; FromUtf16 and NormalizeUtf8 turn them into U+FFFD, which is what encoders write,
// unless FromUtf16 is asked to keep them in that 3-byte form.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text, bool keepLoneSurrogates = false);
std::string NormalizeUtf8(std::string_view text);

size_t Utf16Length(std::string_view text);
// The UTF-16 units [start, start + count) of text, clamped to its length; a cut through a
// surrogate pair leaves a lone surrogate, which becomes U+FFFD.
std::string Utf16Substring(std::string_view text, size_t start, size_t count = std::u16string::npos);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine::text
