/*
 * Encodes a text in one charset and decodes the resulting bytes in another, with one Recode() call
 * per direction. For example, I2UTF8 turns U+00C3 U+00A9 into the bytes C3 A9, which read as UTF-8
 * give U+00E9.
 */
#include "common/StringUtils.h"

#include "engine/text/Encoding.h"

using engine::text::Charset;
using engine::text::CharsetByName;

// Asked for by the names the scripts' platform used: "GBK" is code page 936.
static Charset Gbk() { return *CharsetByName("GBK"); }
static Charset Latin1() { return *CharsetByName("ISO8859-1"); }

std::string StringUtils::GBK2UTF8(const std::string& str) { return engine::text::Recode(str, Gbk(), Charset::Utf8); }
std::string StringUtils::UTF82GBK(const std::string& str) { return engine::text::Recode(str, Charset::Utf8, Gbk()); }
std::string StringUtils::I2UTF8(const std::string& str) { return engine::text::Recode(str, Latin1(), Charset::Utf8); }
std::string StringUtils::UTF82I(const std::string& str) { return engine::text::Recode(str, Charset::Utf8, Latin1()); }
