#pragma once
// A font asset: the font file's bytes, for text layout to read when it needs real metrics.
#include <cstdint>
#include <vector>

#include "engine/core/EngineObject.h"

namespace engine {

class Font : public EngineObject {
public:
    explicit Font(std::vector<uint8_t> data = {}) : data_(std::move(data)) {}
    const std::vector<uint8_t>& data() const { return data_; }

private:
    std::vector<uint8_t> data_;
};

}  // namespace engine
