#define PCRE2_CODE_UNIT_WIDTH 8
#include "engine/text/Regex.h"

#include <pcre2.h>

#include <algorithm>

#include "engine/core/Exception.h"

namespace engine::text {

// Owns the compiled pattern. Copies of a Regex share it through code_, and the last one frees it;
// after a failed compile the pointer is null, which pcre2_code_free accepts.
struct Regex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

namespace {

// The result block of one Match call, sized for the pattern's groups and freed on every way out,
// exceptions included. Copying is disabled because two owners would free md twice.
struct MatchData {
    explicit MatchData(pcre2_code* code) : md(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (!md) throw InvalidOperationException("PCRE2: out of memory");
    }
    ~MatchData() { pcre2_match_data_free(md); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* md;
};

size_t NextCharLength(std::string_view s, size_t i) {
    // At the end of the input the answer is still 1, which moves the position past the size and
    // ends the loop in Matches.
    if (i >= s.size()) return 1;
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - i);
}

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) : code_(std::make_shared<Code>()) {
    // With PCRE2_MATCH_INVALID_UTF, malformed UTF-8 in the input does not make the match fail with
    // an error.
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    auto has = [&](RegexOptions o) { return (static_cast<uint32_t>(options) & static_cast<uint32_t>(o)) != 0; };
    if (has(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (has(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (has(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    int err = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &err, &offset, nullptr);
    if (!code_->code) {
        PCRE2_UCHAR msg[256];
        pcre2_get_error_message(err, msg, sizeof msg);
        throw ArgumentException("invalid regular expression at offset " + std::to_string(offset) + ": " +
                                reinterpret_cast<const char*>(msg));
    }
    pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE);  // an optimisation only; failure is fine
}

std::optional<RegexMatch> Regex::Match(std::string_view input, size_t start) const {
    // A start equal to the size is allowed, since an empty match can still occur at the end.
    if (start > input.size()) return std::nullopt;
    MatchData data(code_->code);
    // The whole input is passed with an offset, not a substring, so lookbehind and ^ see the text
    // before start and the offsets count from the beginning of the input.
    int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, 0, data.md, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) {
        PCRE2_UCHAR msg[256];
        pcre2_get_error_message(rc, msg, sizeof msg);
        throw InvalidOperationException(std::string("regular expression match failed: ") + reinterpret_cast<const char*>(msg));
    }
    uint32_t count = pcre2_get_ovector_count(data.md);
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
    RegexMatch m;
    m.groups.resize(count);
    for (uint32_t g = 0; g < count; ++g) {
        // A group that took no part keeps its defaults: success false, length 0 and an empty
        // value.
        if (ov[2 * g] == PCRE2_UNSET) continue;
        auto& grp = m.groups[g];
        grp.success = true;
        grp.index = ov[2 * g];
        grp.length = ov[2 * g + 1] - ov[2 * g];
        grp.value.assign(input.substr(grp.index, grp.length));
    }
    return m;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
    std::vector<RegexMatch> out;
    size_t pos = 0;
    while (pos <= input.size()) {
        auto m = Match(input, pos);
        if (!m) break;
        size_t end = m->Index() + m->Length();
        // Without the extra step an empty match would be found again at the same place forever.
        // "a*" on "baa" gives an empty match at 0, "aa" at 1 and an empty match at 3.
        pos = m->Length() == 0 ? end + NextCharLength(input, end) : end;
        out.push_back(std::move(*m));
    }
    return out;
}

std::string Regex::Replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator) const {
    std::string out;
    size_t pos = 0;
    // The matches are found before the evaluator first runs, so the text it returns is not
    // searched again. pos marks the end of the previous match, and the text between matches is
    // copied unchanged.
    for (const auto& m : Matches(input)) {
        out.append(input.substr(pos, m.Index() - pos));
        out += evaluator(m);
        pos = m.Index() + m.Length();
    }
    out.append(input.substr(pos));
    return out;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    return Replace(input, [&](const RegexMatch& m) {
        std::string r;
        auto group = [&](size_t g) {
            if (g < m.groups.size()) r += m.groups[g].value;
        };
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            if (c != '$' || i + 1 >= replacement.size()) {
                r += c;
                continue;
            }
            char n = replacement[i + 1];
            if (n == '$') {
                r += '$';
                ++i;
            } else if (n == '&') {
                group(0);
                ++i;
            } else if (n >= '0' && n <= '9') {
                // The longest run of digits that names a group; none names one: a literal '$'.
                size_t end = i + 1;
                while (end < replacement.size() && end - i <= 5 && replacement[end] >= '0' && replacement[end] <= '9') ++end;
                size_t used = 0, g = 0;
                // Tries the longest number first: with groups 0 to 2, "$12" finds no group 12,
                // falls back to group 1 and leaves the "2" as text. The scan above takes at most
                // five digits, which keeps stoul in range.
                for (size_t len = end - i - 1; len > 0 && used == 0; --len) {
                    size_t v = std::stoul(std::string(replacement.substr(i + 1, len)));
                    if (v < m.groups.size()) used = len, g = v;
                }
                if (used == 0) {
                    r += c;
                    continue;
                }
                group(g);
                // Stops on the last digit used; the loop's own ++i moves past it.
                i += used;
            } else if (n == '{') {
                size_t close = replacement.find('}', i + 2);
                std::string_view digits = close == std::string_view::npos ? std::string_view{} : replacement.substr(i + 2, close - i - 2);
                bool ok = !digits.empty() && digits.size() < 6 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
                // A missing brace, a name or an unknown number writes only the '$'; the following
                // passes copy the rest as plain text.
                if (!ok || std::stoul(std::string(digits)) >= m.groups.size()) {
                    r += c;
                    continue;
                }
                group(std::stoul(std::string(digits)));
                i = close;
            } else {
                r += c;
            }
        }
        return r;
    });
}

}  // namespace engine::text
