/*
 * Turns the configuration text into an AppConfigJSONData, giving nullopt both for malformed text
 * and for valid JSON that is not an object, such as an array.
 */
#include "resources/AppConfigJSONData.h"

#include "engine/core/Exception.h"
#include "engine/text/Json.h"

std::optional<AppConfigJSONData> AppConfigJSONData::Parse(std::string_view text) {
    engine::text::Json doc;
    try {
        doc = engine::text::ParseJson(text);
    } catch (const engine::FormatException&) {
        return std::nullopt;
    }
    if (!doc.is_object()) return std::nullopt;
    AppConfigJSONData data;
    using engine::text::ReadMember;
    ReadMember(doc, "hot_update_enabled", data.hot_update_enabled);
    std::vector<std::string> list;
    // Read through a plain local so that the optional stays empty when the member is absent.
    if (ReadMember(doc, "hot_update_cdn_release", list)) data.hot_update_cdn_release = list;
    if (ReadMember(doc, "hot_update_cdn_debug", list)) data.hot_update_cdn_debug = list;
    std::string hash;
    if (ReadMember(doc, "bundle_hash", hash)) data.bundle_hash = hash;
    return data;
}
