/*
 * Converts between UTF-8 text and bytes in a charset. UTF-8 is handled without iconv; the other
 * charsets go through per-thread Converters, one set for each direction. Converter::Run owns the
 * buffer growth and the resuming, while the callback passed to it decides what replaces a bad part
 * and how much input to skip. Encoding first makes the text valid UTF-8, because its callback
 * steps over whole characters by their lead byte.
 */
#include "engine/text/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "engine/core/Exception.h"
#include "engine/text/Utf.h"

namespace engine::text {
namespace {

const char* IconvName(Charset c) {
    switch (c) {
        case Charset::Ascii: return "ASCII";
        case Charset::Latin1: return "ISO-8859-1";
        case Charset::Gbk: return "CP936";
        case Charset::Utf8: break;
    }
    return "UTF-8";
}

// One iconv descriptor, reset before every use. Descriptors are per thread: iconv keeps state.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // Names the side that is not UTF-8: a failed conversion from CP936 to "UTF-8" reports
        // CP936. The destructor does not run after this throw, so the invalid descriptor is never
        // closed.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw NotSupportedException(std::string("No data is available for encoding ") + (to[0] == 'U' ? from : to) + ".");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of in; onBad(out, in, left, err) handles EILSEQ/EINVAL and advances in.
    template <class OnBad>
    void Run(const char* in, size_t inLeft, std::string& out, OnBad&& onBad) {
        // Clears any state that an earlier run on this descriptor left behind.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        size_t used = out.size();
        // A first guess, not a bound: 10 input bytes get room for 36 bytes of output. Output
        // already in `out` is kept and appended to.
        out.resize(used + inLeft * 2 + 16);
        while (inLeft > 0) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            size_t r = iconv(cd_, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (r != static_cast<size_t>(-1)) break;
            // iconv has moved `in` and inLeft past what it converted, so after growing the buffer
            // the loop resumes there and repeats nothing.
            if (errno == E2BIG) {
                out.resize(out.size() * 2 + 16);
                continue;
            }
            // Cuts off the unused room so that the callback appends directly after the converted
            // text; `used` is then read again to include the replacement.
            out.resize(used);
            // The callback must reduce inLeft, or the loop would meet the same bad bytes forever.
            onBad(out, in, inLeft, errno);
            used = out.size();
            out.resize(used + inLeft * 2 + 16);
        }
        out.resize(used);
    }

private:
    iconv_t cd_;
};

// Callers deal with Utf8 before they come here, since any charset other than Ascii and Latin1 gets
// the GBK converter. That one is opened on first use, so a platform without CP936 fails only when
// GBK is asked for. The reference belongs to the calling thread.
Converter& EncoderFor(Charset c) {
    thread_local Converter ascii("ASCII", "UTF-8"), latin1("ISO-8859-1", "UTF-8");
    thread_local std::optional<Converter> gbk;
    if (c == Charset::Ascii) return ascii;
    if (c == Charset::Latin1) return latin1;
    if (!gbk) gbk.emplace(IconvName(Charset::Gbk), "UTF-8");
    return *gbk;
}

Converter& DecoderFor(Charset c) {
    thread_local Converter ascii("UTF-8", "ASCII"), latin1("UTF-8", "ISO-8859-1");
    thread_local std::optional<Converter> gbk;
    if (c == Charset::Ascii) return ascii;
    if (c == Charset::Latin1) return latin1;
    if (!gbk) gbk.emplace("UTF-8", IconvName(Charset::Gbk));
    return *gbk;
}

// Expects the lead byte of valid UTF-8: 0xE4 gives 3, and ASCII gives 1.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Requires valid UTF-8; both Encode overloads see to that.
std::vector<uint8_t> EncodeValid(std::string_view utf8, Charset charset) {
    if (charset == Charset::Utf8) return {utf8.begin(), utf8.end()};
    bool ascii = true;
    for (unsigned char c : utf8) ascii &= c < 0x80;
    if (ascii) return {utf8.begin(), utf8.end()};  // every code page here keeps ASCII as is
    std::string out;
    // One '?' stands for a whole character. For "é" (C3 A9) into ASCII, iconv stops at C3, the
    // length is 2, and both bytes are skipped; skipping one would leave A9 to be reported as a
    // second bad character.
    EncoderFor(charset).Run(utf8.data(), utf8.size(), out, [](std::string& o, const char*& in, size_t& left, int) {
        size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(*in)), left);
        o += '?';
        in += n;
        left -= n;
    });
    return {out.begin(), out.end()};
}

}  // namespace

std::optional<Charset> CharsetByName(std::string_view name) {
    std::string n;
    // Lowers only A to Z by hand, so the result does not depend on the process locale.
    for (char c : name) n += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (n == "utf-8" || n == "utf8" || n == "default") return Charset::Utf8;
    if (n == "ascii" || n == "us-ascii") return Charset::Ascii;
    if (n == "iso-8859-1" || n == "iso8859-1" || n == "latin1") return Charset::Latin1;
    if (n == "gbk" || n == "gb2312" || n == "cp936") return Charset::Gbk;
    return std::nullopt;
}

std::vector<uint8_t> Encode(std::string_view text, Charset charset) {
    // Valid text is encoded directly, and only other text pays for the normalised copy.
    if (IsValidUtf8(text)) return EncodeValid(text, charset);
    return EncodeValid(NormalizeUtf8(text), charset);
}

std::vector<uint8_t> Encode(std::u16string_view text, Charset charset) {
    return EncodeValid(FromUtf16(text), charset);
}

std::string Decode(std::span<const uint8_t> bytes, Charset charset) {
    if (charset == Charset::Utf8) return DecodeUtf8(bytes);
    std::string out;
    // For an invalid sequence just one byte is skipped, so the next byte gets its own chance: 80
    // 41 read as ASCII gives U+FFFD and "A". A lone GBK lead byte at the end reports EINVAL, and
    // all that is left becomes one U+FFFD.
    DecoderFor(charset).Run(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out,
                            [](std::string& o, const char*& in, size_t& left, int err) {
                                AppendUtf8(o, kReplacementChar);
                                // A truncated last character is one bad part; otherwise skip one byte.
                                size_t n = err == EINVAL ? left : 1;
                                in += n;
                                left -= n;
                            });
    return out;
}

// Characters that `from` lacks are already '?' before the bytes are read again. "é" from Utf8 to
// Latin1 becomes the two characters "Ã©".
std::string Recode(std::string_view text, Charset from, Charset to) {
    return Decode(Encode(text, from), to);
}

}  // namespace engine::text
