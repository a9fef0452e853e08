#pragma once
// Stand-in animation clip: its length, frame rate and the description it was built from.
#include <string>

#include "engine/core/EngineObject.h"

namespace engine {

class AnimationClip : public EngineObject {
public:
    float length = 0;
    float frameRate = 60;
    bool legacy = false;
    std::string description;  // the asset's JSON text
};

}  // namespace engine
