/*
 * Expands a composite format string in one pass from left to right. The cursor i is shared with
 * the small readers, which move it past what they accept. Literal runs are copied whole, doubled
 * braces become single ones, and each item is parsed to its closing brace before its argument is
 * turned into text and padded. Malformed input throws, and the partial output is dropped.
 */
#include "engine/text/Format.h"

#include "engine/core/Exception.h"
#include "engine/text/Utf.h"

namespace engine::text {
namespace {

constexpr int kLimit = 1000000;  // largest index or width accepted

[[noreturn]] void Malformed() { throw FormatException("Input string was not in a correct format."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// At least one digit is required, so "{}" and "{-1}" are malformed. On return i is at the first
// character after the number.
int ReadNumber(std::string_view f, size_t& i) {
    if (i >= f.size() || !IsDigit(f[i])) Malformed();
    int v = 0;
    while (i < f.size() && IsDigit(f[i])) {
        v = v * 10 + (f[i++] - '0');
        // Tested after each digit, so v stays below ten million and cannot overflow; 999999 is the
        // largest value that passes.
        if (v >= kLimit) Malformed();
    }
    return v;
}

void SkipSpaces(std::string_view f, size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

}  // namespace

std::string Format(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A single '}' outside an item is an error, not literal text.
            Malformed();
        }
        if (c != '{') {
            // f[i] is no brace here, so the run holds at least one character and the loop always
            // advances.
            size_t next = f.find_first_of("{}", i);
            if (next == std::string_view::npos) next = f.size();
            out.append(f.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item: {index[,alignment][:format]}
        ++i;
        int index = ReadNumber(f, i);
        // Spaces may follow the index but not precede it: "{0 ,5}" is accepted and "{ 0}" is not.
        SkipSpaces(f, i);
        int width = 0;
        bool left = false;
        if (i < f.size() && f[i] == ',') {
            ++i;
            SkipSpaces(f, i);
            // A minus sign means left alignment, with the padding after the text; the width itself
            // stays positive.
            if (i < f.size() && f[i] == '-') {
                left = true;
                ++i;
            }
            width = ReadNumber(f, i);
            SkipSpaces(f, i);
        }
        std::string_view itemFormat;
        if (i < f.size() && f[i] == ':') {
            size_t start = ++i;
            // The format ends at the first '}', so a doubled brace is no escape inside an item.
            while (i < f.size() && f[i] != '}') {
                if (f[i] == '{') Malformed();
                ++i;
            }
            itemFormat = f.substr(start, i - start);
        }
        if (i >= f.size() || f[i] != '}') Malformed();
        ++i;
        // Checked after the whole item has been parsed, so a malformed item is reported as such
        // even when its index is also out of range.
        if (static_cast<size_t>(index) >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string s = args[index].ToString(itemFormat);
        // Width counts UTF-16 units, not UTF-8 bytes, so "é" takes one column. "{0,-6}" with "abc"
        // has len 3 and pad 3, giving "abc" and three spaces; text longer than the width is never
        // cut.
        size_t len = width > 0 ? Utf16Length(s) : 0;
        size_t pad = static_cast<size_t>(width) > len ? width - len : 0;
        if (!left) out.append(pad, ' ');
        out += s;
        if (left) out.append(pad, ' ');
    }
    return out;
}

}  // namespace engine::text
