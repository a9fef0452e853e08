#pragma once
// Composite formatting: "{0}", "{1:N2}", "{0,5}", "{0,-5}", with "{{" and "}}" for braces.
// Errors raise engine::FormatException: a malformed format with "Input string was not in a
// correct format.", a missing argument with "Index (zero based) must be greater than or equal
// to zero and less than the size of the argument list.".
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"

namespace engine::text {

std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace engine::text
