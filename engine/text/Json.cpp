#include "engine/text/Json.h"

#include "engine/core/Exception.h"

namespace engine::text {

Json ParseJson(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw FormatException(e.what());
    }
}

}  // namespace engine::text
