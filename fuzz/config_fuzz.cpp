// Feeds arbitrary text to the reader of "app_config.json". Whatever the text, it gives the
// configuration or none (handled as invalid JSON); no parser failure may escape it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/AppConfigJSONData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto config = AppConfigJSONData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (config && config->hot_update_cdn_release && config->hot_update_cdn_release->size() > size) __builtin_trap();
    return 0;
}
