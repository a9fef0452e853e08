#pragma once
// Stand-in audio clip: the encoded file and its format; nothing plays in this shell.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace engine {

class AudioClip : public EngineObject {
public:
    AudioClip(std::string format, std::vector<uint8_t> data) : format_(std::move(format)), data_(std::move(data)) {}
    const std::string& format() const { return format_; }  // "wav", "ogg", "mp3"
    const std::vector<uint8_t>& data() const { return data_; }

private:
    std::string format_;
    std::vector<uint8_t> data_;
};

}  // namespace engine
