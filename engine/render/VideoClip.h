#pragma once
// Stand-in video clip: the encoded file; nothing plays in this shell.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace engine {

class VideoClip : public EngineObject {
public:
    VideoClip(std::string format, std::vector<uint8_t> data) : format_(std::move(format)), data_(std::move(data)) {}
    const std::string& format() const { return format_; }
    const std::vector<uint8_t>& data() const { return data_; }

private:
    std::string format_;
    std::vector<uint8_t> data_;
};

}  // namespace engine
