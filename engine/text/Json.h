#pragma once
// JSON through nlohmann-json, plus the one thing records need: reading a member by name.
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine::text {

using Json = nlohmann::json;

// Parses a document; a leading UTF-8 byte-order mark is skipped. Malformed text, a number out
// of range included, raises engine::FormatException with the parser's message.
Json ParseJson(std::string_view text);
// The same, refusing (FormatException) arrays and objects nested more than maxDepth levels:
// code that walks a document recursively (dump, tree builders) then stays within its stack.
Json ParseJson(std::string_view text, int maxDepth);
// Whether arrays and objects in the text nest more than maxDepth levels; strings are skipped,
// the text need not be valid JSON.
bool NestsDeeperThan(std::string_view text, int maxDepth);

// Copies obj[name] into out when obj is an object with that member and the member converts to
// T; otherwise leaves out as it was. Returns whether it copied.
template <class T>
bool ReadMember(const Json& obj, std::string_view name, T& out) {
    if (!obj.is_object()) return false;
    auto it = obj.find(name);
    if (it == obj.end()) return false;
    try {
        out = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace engine::text
