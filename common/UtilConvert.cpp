// Util's number conversions, random numbers and colour texts.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Random.h"

namespace DOVoruruvod {

namespace {

// The result is a view into the argument's characters, so it must not outlive them. Blank input
// gives an empty view.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\n\v\f\r";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// With the default rounding mode, nearbyint sends 2.5 to 2 and 3.5 to 4.
template <class I>
I IntegerFromNumber(double d) {
    // Round half to even, then range-check the rounded value.
    double r = std::nearbyint(d);
    // The upper bound is written as -min, a power of two that a double holds exactly; the Int64
    // maximum would itself round up to 2^63 and let that value through. NaN needs its own test
    // because both comparisons are false for it.
    if (std::isnan(r) || r < double(std::numeric_limits<I>::min()) || r >= -double(std::numeric_limits<I>::min()))
        throw engine::OverflowException("Value was either too large or too small for an Int" +
                                        std::to_string(sizeof(I) * 8) + ".");
    return static_cast<I>(r);
}

// Accepts one optional sign and decimal digits, with blanks around them: " +7 " gives 7, while "",
// "-", "1.0" and "1e3" throw FormatException.
template <class I>
I IntegerFromText(std::string_view text) {
    std::string_view t = Trim(text);
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i == t.size()) throw engine::FormatException();
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') throw engine::FormatException();
    // strtoll sets errno only on failure, so a stale ERANGE must be cleared first. For Int64 errno
    // is the sole sign of overflow, as the clamped result lies in range; for Int32 the comparison
    // also catches values such as 3000000000.
    errno = 0;
    long long v = std::strtoll(std::string(t).c_str(), nullptr, 10);
    if (errno == ERANGE || v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
        throw engine::OverflowException("Value was either too large or too small for an Int" +
                                        std::to_string(sizeof(I) * 8) + ".");
    return static_cast<I>(v);
}

// Being noreturn lets the visitors below call it without returning a value.
[[noreturn]] void CannotConvert(const Util::OtherValue& o) {
    throw engine::InvalidCastException("Unable to cast object of type '" + o.typeName + "' to a number.");
}

// Null counts as 0 and a boolean as 1 or 0.
template <class I>
I ToInteger(const Util::Convertible& o) {
    struct Visit {
        I operator()(std::monostate) const { return 0; }
        I operator()(double d) const { return IntegerFromNumber<I>(d); }
        I operator()(const std::string& s) const { return IntegerFromText<I>(s); }
        I operator()(bool b) const { return b ? 1 : 0; }
        I operator()(const Util::OtherValue& v) const { CannotConvert(v); }
    };
    return std::visit(Visit{}, o);
}

float FloatFromText(std::string_view text) {
    std::string t(Trim(text));
    // Decimal forms only: strtod alone would also take hexadecimal and "inf"/"nan" spellings.
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) throw engine::FormatException();
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    // The character filter still admits texts such as "1-2" or "1e"; strtod stops early on them,
    // so the end must match the text's end.
    if (end != t.c_str() + t.size()) throw engine::FormatException();
    return static_cast<float>(d);
}

float ToFloat(const Util::Convertible& o) {
    struct Visit {
        float operator()(std::monostate) const { return 0; }
        float operator()(double d) const { return static_cast<float>(d); }
        float operator()(const std::string& s) const { return FloatFromText(s); }
        float operator()(bool b) const { return b ? 1.0f : 0.0f; }
        float operator()(const Util::OtherValue& v) const { CannotConvert(v); }
    };
    return std::visit(Visit{}, o);
}

}  // namespace

int32_t Util::Int(const Convertible& o) { return ToInteger<int32_t>(o); }

int64_t Util::Long(const Convertible& o) { return ToInteger<int64_t>(o); }

float Util::Float(const Convertible& o) {
    double v = ToFloat(o);
    // Floats this large have no decimals left to round. NaN and infinity also fail the test and
    // pass through unchanged.
    if (std::fabs(v) < 1e16) v = std::nearbyint(v * 100) / 100;
    return static_cast<float>(v);
}

int32_t Util::Random(int32_t min, int32_t max) { return engine::Random::Shared().Range(min, max); }

float Util::Random(float min, float max) { return engine::Random::Shared().Range(min, max); }

// "a_b_12" gives "12", "12" comes back whole and "a_" gives an empty text.
std::string Util::Uid(const std::optional<std::string>& uid) {
    if (!uid) throw engine::NullReferenceException();
    auto p = uid->rfind('_');
    return p == std::string::npos ? *uid : uid->substr(p + 1);
}

// Parsing fills a local colour, so a failed attempt cannot leak partial values into the returned
// default.
engine::Color Util::HtmlStringToColor(const std::string& colorstr, engine::Color def) {
    engine::Color c;
    return engine::ColorUtility::TryParseHtmlString(colorstr, c) ? c : def;
}

std::string Util::ColorToHtmlString(engine::Color color) { return engine::ColorUtility::ToHtmlStringRGBA(color); }

}  // namespace DOVoruruvod
