// Wraps PCRE2's 16-bit library, chosen by the width defined ahead of pcre2.h, for UTF-16 text. The
// constructor compiles the pattern and allocates one match block, which each Match call then
// overwrites. Groups are returned as offsets and views into the input, so the caller must keep
// that text alive as long as the matches.
#define PCRE2_CODE_UNIT_WIDTH 16
#include "engine/text/Regex16.h"

#include <pcre2.h>

#include "engine/core/Exception.h"

namespace engine::text {

// Shared by copies of a Regex16, so they also share the match block: matches on any of them must
// not overlap in time.
struct Regex16::Code {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;  // reused: matching is main-thread work
    ~Code() {
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }
};

namespace {
std::string ErrorText(int err) {
    PCRE2_UCHAR msg[256];
    // The size is given in 16-bit units, not bytes, hence the division.
    pcre2_get_error_message(err, msg, sizeof msg / sizeof msg[0]);
    std::string out;
    for (const PCRE2_UCHAR* p = msg; *p; ++p) out += static_cast<char>(*p < 0x80 ? *p : '?');
    return out;
}
}  // namespace

Regex16::Regex16(std::u16string_view pattern, RegexOptions options) : code_(std::make_shared<Code>()) {
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    auto has = [&](RegexOptions o) { return (static_cast<uint32_t>(options) & static_cast<uint32_t>(o)) != 0; };
    if (has(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (has(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (has(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    int err = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &err, &offset, nullptr);
    if (!code_->code)
        throw ArgumentException("invalid regular expression at offset " + std::to_string(offset) + ": " + ErrorText(err));
    pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE);  // an optimisation only; failure is fine
    // Needs the compiled pattern, which fixes how many groups the block has room for. If this
    // fails, code_ still frees the pattern.
    code_->data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    if (!code_->data) throw InvalidOperationException("PCRE2: out of memory");
}

std::optional<Regex16Match> Regex16::Match(std::u16string_view input, size_t start) const {
    if (start > input.size()) return std::nullopt;
    int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, 0, code_->data, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) throw InvalidOperationException("regular expression match failed: " + ErrorText(rc));
    uint32_t count = pcre2_get_ovector_count(code_->data);
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(code_->data);
    Regex16Match m;
    // The offsets are copied into m before returning, so the next call can reuse the block without
    // changing earlier results.
    m.groups.resize(count);
    for (uint32_t g = 0; g < count; ++g) {
        if (ov[2 * g] == PCRE2_UNSET) continue;
        auto& grp = m.groups[g];
        grp.success = true;
        grp.index = ov[2 * g];
        grp.length = ov[2 * g + 1] - ov[2 * g];
        grp.value = input.substr(grp.index, grp.length);
    }
    return m;
}

std::vector<Regex16Match> Regex16::Matches(std::u16string_view input) const {
    std::vector<Regex16Match> out;
    size_t pos = 0;
    while (pos <= input.size()) {
        auto m = Match(input, pos);
        if (!m) break;
        size_t end = m->Index() + m->Length();
        // After an empty match at the very end, pos becomes size + 1 and the loop stops.
        pos = m->Length() == 0 ? end + 1 : end;
        out.push_back(std::move(*m));
    }
    return out;
}

// Returns a view into s, empty when s holds nothing but white space. Each listed character is a
// single UTF-16 unit and none is a surrogate, so trimming cannot split a pair.
std::u16string_view TrimWhiteSpace(std::u16string_view s) {
    auto white = [](char16_t c) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
               c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
    };
    size_t b = 0, e = s.size();
    while (b < e && white(s[b])) ++b;
    while (e > b && white(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace engine::text
