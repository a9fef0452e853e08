#pragma once
// One entry of the face animator's frame durations: a sprite name and the seconds that frame
// stays.
#include <string>

#include "engine/core/Object.h"

class AnimateFrameInfo : public engine::Object {
public:
    AnimateFrameInfo(std::string name_, float duration_) : name(std::move(name_)), duration(duration_) {}

    std::string name;
    float duration = 0;
};
