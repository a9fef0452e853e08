#pragma once
// Text encodings: UTF-8, ASCII, ISO-8859-1 and GBK (code page 936, also asked for as
// "gb2312"). Encoding replaces a character the code page lacks with '?'; decoding replaces
// bytes the code page cannot read with U+FFFD. Neither ever fails on content.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class Charset { Utf8, Ascii, Latin1, Gbk };

// Case-insensitive: "utf-8"/"utf8", "ascii"/"us-ascii", "iso-8859-1"/"iso8859-1"/"latin1",
// "gbk"/"gb2312"/"cp936"; "default" is the platform default, UTF-8. Unknown names give none.
std::optional<Charset> CharsetByName(std::string_view name);
inline constexpr Charset kDefaultCharset = Charset::Utf8;

// text is UTF-8 (lone surrogates as their 3-byte forms are accepted and written as U+FFFD in
// UTF-8, '?' elsewhere).
std::vector<uint8_t> Encode(std::string_view text, Charset charset);
std::vector<uint8_t> Encode(std::u16string_view text, Charset charset);
std::string Decode(std::span<const uint8_t> bytes, Charset charset);

// Re-reads the bytes of text in one charset as another: Recode(t, Gbk, Utf8) is the text that
// t's GBK bytes spell when read as UTF-8.
std::string Recode(std::string_view text, Charset from, Charset to);

}  // namespace engine::text
