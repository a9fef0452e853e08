#pragma once
// HTML colour texts. The parser reads "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hex digits
// in either case; short forms repeat each digit; alpha is opaque when absent) and the colour
// names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
// grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta and clear
// (names in any case). Anything else, surrounding white space included, does not parse.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine::ColorUtility {

// On failure `out` is left unchanged and the result is false.
bool TryParseHtmlString(std::string_view text, Color& out);
// Upper-case "RRGGBB" and "RRGGBBAA" without '#', from the 8-bit form of the colour.
std::string ToHtmlStringRGB(Color c);
std::string ToHtmlStringRGBA(Color c);

}  // namespace engine::ColorUtility
