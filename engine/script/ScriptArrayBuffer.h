#pragma once
// The bytes of a script ArrayBuffer (or typed array view), copied across the bridge.
#include <cstdint>
#include <vector>

namespace engine {

struct ScriptArrayBuffer {
    std::vector<uint8_t> bytes;
};

}  // namespace engine
