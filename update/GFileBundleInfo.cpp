/*
 * Converts catalogue records between objects and lines of seven fields joined by "|". Parse and
 * Output must keep the same field order, since a written file is read back through Parse. Number
 * fields go through one strict-width reader that leaves its output untouched when it fails, and
 * the parsing relies on that to keep previous values.
 */
#include "update/GFileBundleInfo.h"

#include <charconv>
#include <limits>

#include "engine/core/Exception.h"
#include "update/CatalogueText.h"

namespace Rare {

namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

template <class T>
bool ReadLenient(std::string_view t, T& out) {
    size_t b = 0, e = t.size();
    while (b < e && IsAsciiSpace(t[b])) ++b;
    while (e > b && IsAsciiSpace(t[e - 1])) --e;
    // Only the ends are trimmed; a space between the sign and the digits fails the digit check
    // below.
    t = t.substr(b, e - b);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Refuses blank text and a lone sign.
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    // Read the magnitude as unsigned so the most negative value of the width still fits.
    unsigned long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    // Catches digit runs too long even for 64 unsigned bits.
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    using Limits = std::numeric_limits<T>;
    const unsigned long long maxPositive = static_cast<unsigned long long>(Limits::max());
    if (!negative) {
        if (magnitude > maxPositive) return false;
        out = static_cast<T>(magnitude);
    } else {
        // The negative side reaches one further: for int32_t "-2147483648" has magnitude
        // 2147483648, which is maxPositive + 1, and is accepted.
        if (magnitude > maxPositive + 1) return false;
        // The lowest value is returned directly, because for int64_t its magnitude does not fit a
        // long long and could not be negated there.
        out = magnitude == maxPositive + 1 ? Limits::min() : static_cast<T>(-static_cast<long long>(magnitude));
    }
    return true;
}

bool HasLineBreakOrBar(std::string_view t) { return t.find_first_of("|\r\n") != std::string_view::npos; }

}  // namespace

bool ReadCatalogueInt64(std::string_view text, int64_t& out) { return ReadLenient(text, out); }
bool ReadCatalogueInt32(std::string_view text, int32_t& out) { return ReadLenient(text, out); }

void GFileBundleInfo::Parse(std::string_view s) {
    auto f = SplitAt(s, '|');
    // Checked before any assignment, so a short line cannot leave a half-filled record; fields
    // after the seventh are ignored.
    if (f.size() < 7) return;
    name = std::string(f[0]);
    nameWithHash = std::string(f[1]);
    ReadCatalogueInt64(f[2], byteSize);
    crcOrMD5Hash = std::string(f[3]);
    int32_t v = 0;
    // Any number that fits is cast as it stands, without a check that the enum names it.
    if (ReadCatalogueInt32(f[4], v)) location = static_cast<BundleStorageLocation>(v);
    bundleTag = std::string(f[5]);
    if (ReadCatalogueInt32(f[6], v)) loactionType = static_cast<BundleLocation>(v);
}

void GFileBundleInfo::Update(const std::shared_ptr<GFileBundleInfo>& newInfo) {
    if (!newInfo) throw engine::NullReferenceException();
    Update(*newInfo);
}

void GFileBundleInfo::Update(const GFileBundleInfo& n) {
    if (&n == this) return;
    name = n.name;
    byteSize = n.byteSize;
    crcOrMD5Hash = n.crcOrMD5Hash;
    location = n.location;
    bundleTag = n.bundleTag;
    nameWithHash = n.nameWithHash;
    loactionType = n.loactionType;
}

std::string GFileBundleInfo::Output() const {
    std::string out = NameOrEmpty();
    out += '|';
    out += nameWithHash;
    out += '|';
    out += std::to_string(byteSize);
    out += '|';
    out += HashOrEmpty();
    out += '|';
    out += std::to_string(static_cast<int32_t>(location));
    out += '|';
    out += bundleTag;
    out += '|';
    out += std::to_string(static_cast<int32_t>(loactionType));
    return out;
}

// The numeric fields need no check, since their text is only digits and a sign.
bool GFileBundleInfo::CanBeWrittenAsLine() const {
    return !HasLineBreakOrBar(NameOrEmpty()) && !HasLineBreakOrBar(nameWithHash) && !HasLineBreakOrBar(HashOrEmpty()) &&
           !HasLineBreakOrBar(bundleTag);
}

}  // namespace Rare
