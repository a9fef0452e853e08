/*
 * Turns one argument value into text under a format such as "D3" or "#,##0.00". ToString picks a
 * formatter by the kind held; integers and reals try ParseStandard first, and a format it turns
 * down goes to Custom as a digit pattern. RoundFixed does the rounding for custom patterns and for
 * the F and N output of reals, working on decimal digits as text. R and plain G take the shortest
 * round-trip digits instead, and General lays them out. The helpers keep no state between calls.
 */
#include "engine/text/FormatArg.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Exception.h"

namespace engine::text {
namespace {

[[noreturn]] void BadSpecifier() { throw FormatException("Format specifier was invalid."); }

// A standard specifier: one letter and an optional precision of up to two digits.
struct Standard {
    char letter = 0;
    // -1 means that no precision was given, which differs from an explicit 0: "F" writes two
    // decimals and "F0" none.
    int precision = -1;
};

// False sends the caller on to Custom, and s is then left untouched. "D3" gives D and 3, "N" gives
// N and -1, while "0.00" and "yyyy" are refused. The three-character limit keeps the precision at
// 99 or less.
bool ParseStandard(std::string_view f, Standard& s) {
    if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
    if (f.size() > 3) return false;
    int p = -1;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return false;
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
    }
    // The letter is folded to upper case for the switches; X and E, whose output follows the case
    // as written, look at f[0] instead.
    s.letter = static_cast<char>(f[0] >= 'a' ? f[0] - 'a' + 'A' : f[0]);
    s.precision = p;
    return true;
}

// Decimal digits of a non-negative value rounded half away from zero to `decimals` places:
// the integer digits (at least "0") and exactly `decimals` fraction digits.
void RoundFixed(double a, int decimals, std::string& intPart, std::string& frac) {
    // Forty digits past the cut settle every rounding decision short of an exact tie, which
    // the exact expansion then shows as a 5 followed by zeros.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals + 40);
    std::string s(buf, r.ptr);
    size_t dot = s.find('.');
    intPart = s.substr(0, dot);
    std::string all = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // all[decimals] is the first digit cut off, so 0.125 at two places sees a 5 and becomes 0.13.
    bool up = all.size() > static_cast<size_t>(decimals) && all[decimals] >= '5';
    frac = all.substr(0, decimals);
    if (up) {
        // Both parts are joined so that a carry can cross the point: 9.96 at one place gives "99",
        // which turns to "00", gains a leading 1 as "100" and splits into "10" and "0".
        std::string digits = intPart + frac;
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[i];
        intPart = digits.substr(0, digits.size() - decimals);
        frac = digits.substr(digits.size() - decimals);
    }
}

std::string Group(const std::string& digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" becomes
        // "1,234,567". Callers pass bare digits, since a sign would be counted as one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Shortest round-trip digits and the decimal exponent of the first digit.
void Shortest(double v, bool single, std::string& digits, int& exp) {
    char buf[64];
    // A single is narrowed back to float first, so 0.1f yields the one digit 1 and not the long
    // tail of its double value.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    exp = std::atoi(s.c_str() + e + 1);
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Exponent(int exp, int minDigits) {
    std::string d = std::to_string(std::abs(exp));
    while (static_cast<int>(d.size()) < minDigits) d.insert(d.begin(), '0');
    return (exp < 0 ? "E-" : "E+") + d;
}

// digits (no leading zeros) with the first at 10^exp, laid out as "G" does: scientific when
// the exponent reaches `precision` or falls below -4.
std::string General(const std::string& digits, int exp, int precision, bool negative) {
    std::string out = negative ? "-" : "";
    // With precision 15, 1e15 reads "1E+15" while 1e14 is written out in full; 0.0001 stays as it
    // is and 0.00001 becomes "1E-05".
    if (exp >= precision || exp < -5 + 1) {
        out += digits[0];
        if (digits.size() > 1) out.append(1, '.').append(digits, 1);
        return out + Exponent(exp, 2);
    }
    if (exp < 0) return out + "0." + std::string(-exp - 1, '0') + digits;
    if (static_cast<int>(digits.size()) <= exp + 1) return out + digits + std::string(exp + 1 - digits.size(), '0');
    return out + digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
}

std::string FixedText(double v, int decimals, bool grouped) {
    std::string i, f;
    // The absolute value is rounded and the sign comes from signbit, so -0.001 at two decimals
    // reads "-0.00"; Custom drops the sign in that case.
    RoundFixed(std::fabs(v), decimals, i, f);
    std::string out = std::signbit(v) ? "-" : "";
    out += grouped ? Group(i) : i;
    if (decimals > 0) out += "." + f;
    return out;
}

std::string ScientificText(double v, int decimals, char e) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, decimals);
    std::string s(buf, r.ptr);
    size_t pos = s.find('e');
    std::string out = std::signbit(v) ? "-" : "";
    // The exponent is padded to three digits here, where General uses two: 1234.5 at two decimals
    // gives "1.23E+003".
    out += s.substr(0, pos) + Exponent(std::atoi(s.c_str() + pos + 1), 3);
    if (e == 'e') out[out.find('E')] = 'e';
    return out;
}

// Custom patterns such as "0", "00", "0.00", "#.##", "#,##0.00" and "0%", with literal text
// before and after the digits; only the first ';' section is used.
std::string Custom(double v, std::string_view f) {
    f = f.substr(0, f.find(';'));
    std::string prefix, suffix;
    int minInt = 0, decimals = 0, minDecimals = 0;
    bool grouped = false, percent = false, seenDigit = false, inFraction = false, zeroSeen = false;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        bool placeholder = c == '0' || c == '#';
        if (placeholder || c == '.' || (c == ',' && seenDigit && !inFraction)) {
            if (c == '.') {
                inFraction = true;
            } else if (c == ',') {
                grouped = true;
            } else if (inFraction) {
                ++decimals;
                // Places up to the last '0' are kept even when zero, later '#' places only when
                // needed: "0.0#" writes 2 as "2.0" and 2.25 in full.
                if (c == '0') minDecimals = decimals;
            } else {
                if (c == '0') zeroSeen = true;
                // From the first '0' on, a '#' counts as a required digit too, so "0#" writes 5 as
                // "05".
                if (zeroSeen) ++minInt;
            }
            seenDigit = seenDigit || placeholder;
            continue;
        }
        std::string lit;
        if ((c == '\'' || c == '"')) {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            lit = std::string(f.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\' && i + 1 < f.size()) {
            lit = f[++i];
        } else {
            if (c == '%') percent = true;
            lit = c;
        }
        (seenDigit ? suffix : prefix) += lit;
    }
    if (!seenDigit) return prefix + suffix;
    // Scaling comes before rounding so that the decimals apply to the percentage: 0.125 under "0%"
    // becomes 12.5 and then "13%".
    if (percent) v *= 100;
    std::string ip, fp;
    RoundFixed(std::fabs(v), decimals, ip, fp);
    while (static_cast<int>(fp.size()) > minDecimals && fp.back() == '0') fp.pop_back();
    // RoundFixed returns at least "0"; leading zeros are stripped so that minInt alone decides how
    // many show, and 0.5 under "#.##" reads ".5".
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    // Tested after rounding, so -0.001 under "0.00" gives "0.00" without a sign.
    bool zero = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
    std::string out = std::signbit(v) && !zero ? "-" : "";
    out += prefix + (grouped ? Group(ip) : ip);
    if (!fp.empty()) out += "." + fp;
    return out + suffix;
}

std::string FormatInteger(int64_t v, std::string_view f) {
    Standard s;
    if (f.empty()) return std::to_string(v);
    if (!ParseStandard(f, s)) return Custom(static_cast<double>(v), f);
    switch (s.letter) {
        case 'G':
        case 'D': {
            // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude has
            // no signed 64-bit form. The sign is added after padding, so -5 under "D3" is "-005".
            uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            std::string d = std::to_string(mag);
            if (s.letter == 'D' && static_cast<int>(d.size()) < s.precision) d.insert(0, s.precision - d.size(), '0');
            return (v < 0 ? "-" : "") + d;
        }
        case 'X': {
            // Script integers are 32-bit where they fit, so -1 reads FFFFFFFF as it would there.
            uint64_t bits = v >= INT32_MIN && v <= INT32_MAX ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string h(buf, r.ptr);
            if (f[0] == 'X')
                for (char& c : h) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            if (static_cast<int>(h.size()) < s.precision) h.insert(0, s.precision - h.size(), '0');
            return h;
        }
        case 'N':
        case 'F': {
            uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            int p = s.precision < 0 ? 2 : s.precision;
            std::string d = std::to_string(mag);
            std::string out = v < 0 ? "-" : "";
            out += s.letter == 'N' ? Group(d) : d;
            if (p > 0) out.append(1, '.').append(static_cast<size_t>(p), '0');
            return out;
        }
        case 'E': return ScientificText(static_cast<double>(v), s.precision < 0 ? 6 : s.precision, f[0]);
        default: BadSpecifier();
    }
}

std::string FormatReal(double v, bool single, std::string_view f) {
    // NaN and the infinities are answered before the format is looked at, so an unsupported format
    // does not throw for them.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    Standard s;
    if (!f.empty() && !ParseStandard(f, s)) return Custom(v, f);
    int defaultPrecision = single ? 7 : 15;
    // defaultPrecision only sets where General turns to scientific layout, not how many digits
    // appear: the double 0.1 + 0.2 prints as 0.30000000000000004.
    if (f.empty() || s.letter == 'R' || (s.letter == 'G' && s.precision <= 0)) {
        std::string digits;
        int exp;
        Shortest(v, single, digits, exp);
        if (v == 0) return std::signbit(v) ? "-0" : "0";
        return General(digits, exp, defaultPrecision, std::signbit(v));
    }
    switch (s.letter) {
        case 'G': {
            if (v == 0) return std::signbit(v) ? "-0" : "0";
            char buf[64];
            // One digit before the point and precision - 1 after it make up the significant
            // digits. The exponent is read after rounding, so 999.9 under "G3" becomes 1.00e+03
            // and then "1E+03".
            auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, s.precision - 1);
            std::string t(buf, r.ptr);
            size_t e = t.find('e');
            std::string digits;
            for (size_t i = 0; i < e; ++i)
                if (t[i] != '.') digits += t[i];
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            return General(digits, std::atoi(t.c_str() + e + 1), s.precision, std::signbit(v));
        }
        case 'F': return FixedText(v, s.precision < 0 ? 2 : s.precision, false);
        case 'N': return FixedText(v, s.precision < 0 ? 2 : s.precision, true);
        case 'E': return ScientificText(v, s.precision < 0 ? 6 : s.precision, f[0]);
        default: BadSpecifier();
    }
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    // GetKind casts the variant's index to Kind, so the enumerators must stay in the order of the
    // variant's alternatives, or std::get throws here.
    switch (GetKind()) {
        case Kind::Null: return {};
        case Kind::Text: return std::get<std::string>(value_);
        case Kind::Bool: return std::get<bool>(value_) ? "True" : "False";
        case Kind::Integer: return FormatInteger(std::get<int64_t>(value_), format);
        case Kind::Double: return FormatReal(std::get<double>(value_), false, format);
        case Kind::Single: return FormatReal(std::get<float>(value_), true, format);
    }
    return {};
}

}  // namespace engine::text
