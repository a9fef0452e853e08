#pragma once
// Regular expressions over UTF-16 texts (PCRE2's 16-bit library), for rules that count
// UTF-16 units: offsets and lengths are in units. Lone surrogates are matched as they are.
// Single-line lets the dot match line breaks; \d and \s are ASCII.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Regex.h"

namespace engine::text {

struct Regex16Group {
    bool success = false;
    size_t index = 0;
    size_t length = 0;
    std::u16string_view value;  // into the matched text
};

struct Regex16Match {
    std::vector<Regex16Group> groups;  // groups[0] is the whole match
    size_t Index() const { return groups[0].index; }
    size_t Length() const { return groups[0].length; }
};

class Regex16 {
public:
    // A pattern PCRE2 rejects raises engine::ArgumentException with its message and offset.
    explicit Regex16(std::u16string_view pattern, RegexOptions options = RegexOptions::None);

    std::optional<Regex16Match> Match(std::u16string_view input, size_t start = 0) const;
    // Left to right, not overlapping; after an empty match the search moves on one unit.
    std::vector<Regex16Match> Matches(std::u16string_view input) const;

private:
    struct Code;
    std::shared_ptr<Code> code_;
};

// The text without the Unicode White_Space characters at either end (U+00A0 and U+3000
// included).
std::u16string_view TrimWhiteSpace(std::u16string_view s);

}  // namespace engine::text
