#pragma once
// A text asset: a file's bytes, read as UTF-8 text or as bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace engine {

class TextAsset : public EngineObject {
public:
    explicit TextAsset(std::vector<uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}
    explicit TextAsset(const std::string& text) : bytes_(text.begin(), text.end()) {}
    // The bytes as text; a leading UTF-8 byte-order mark is dropped.
    std::string text() const;
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
