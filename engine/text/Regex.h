#pragma once
// Regular expressions over PCRE2, UTF-8 aware. Offsets and lengths are in bytes of the UTF-8
// text; convert with Utf16Length where a rule counts UTF-16 units.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class RegexOptions : uint32_t {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,   // ^ and $ match at line breaks
    Singleline = 4,  // . matches line breaks too
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

struct RegexGroup {
    bool success = false;
    size_t index = 0;
    size_t length = 0;
    std::string value;
};

struct RegexMatch {
    std::vector<RegexGroup> groups;  // groups[0] is the whole match
    size_t Index() const { return groups[0].index; }
    size_t Length() const { return groups[0].length; }
    const std::string& Value() const { return groups[0].value; }
};

class Regex {
public:
    // A pattern PCRE2 rejects raises engine::ArgumentException with its message and offset.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool IsMatch(std::string_view input) const { return Match(input).has_value(); }
    std::optional<RegexMatch> Match(std::string_view input, size_t start = 0) const;
    // Left to right, not overlapping; after an empty match the search moves on one character.
    std::vector<RegexMatch> Matches(std::string_view input) const;
    // Replaces every match. In replacement, $n and ${n} stand for group n, $& and $0 for the
    // whole match, $$ for '$'; any other '$' is literal. A group that did not take part is "".
    std::string Replace(std::string_view input, std::string_view replacement) const;
    std::string Replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator) const;

private:
    struct Code;
    std::shared_ptr<Code> code_;
};

}  // namespace engine::text
