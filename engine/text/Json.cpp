/*
 * Parses JSON text with nlohmann-json and turns the library's exceptions into FormatException. The
 * depth-limited overload scans the raw text first, so text nested too deeply is refused before a
 * document is built.
 */
#include "engine/text/Json.h"

#include "engine/core/Exception.h"

namespace engine::text {

Json ParseJson(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // parse_error for malformed text, out_of_range for a number too large to hold.
        throw FormatException(e.what());
    }
}

Json ParseJson(std::string_view text, int maxDepth) {
    if (NestsDeeperThan(text, maxDepth)) throw FormatException("JSON nests deeper than " + std::to_string(maxDepth) + " levels");
    return ParseJson(text);
}

bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace engine::text
