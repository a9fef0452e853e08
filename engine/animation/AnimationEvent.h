#pragma once
// An animation event record: a function called by name at a time of a clip, with its
// parameters.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class AnimationEvent : public Object {
public:
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int32_t intParameter = 0;
};

}  // namespace engine
