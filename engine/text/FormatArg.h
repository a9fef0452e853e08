#pragma once
// One argument of composite formatting: null, text, integer, double, single or bool. Script
// values map onto these kinds; anything else is passed as its text.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::text {

class FormatArg {
public:
    enum class Kind { Null, Text, Integer, Double, Single, Bool };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) {
        if (v) value_ = std::string(v);
    }
    FormatArg(const std::optional<std::string>& v) {
        if (v) value_ = *v;
    }
    FormatArg(bool v) : value_(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    const std::string* Text() const { return std::get_if<std::string>(&value_); }

    // The argument's text under a format string such as "D3", "N2", "X", "0.00" or "" (the
    // plain text). Texts, bools and null ignore the format. A numeric format that is not
    // understood raises engine::FormatException.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::monostate, std::string, int64_t, double, float, bool> value_;
};

}  // namespace engine::text
