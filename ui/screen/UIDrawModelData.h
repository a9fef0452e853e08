#pragma once
// One model entry of a preview panel's configuration, keyed by (charType, modelId). Handed to
// scripts by reference.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class UIDrawModelData : public engine::Object {
public:
    int32_t charType = 0;
    int32_t modelId = 0;
    int32_t textureSize = 700;
    engine::Vector3 cameraPos;
    engine::Vector3 cameraEulerAngles;
    engine::Vector3 cameraPosGap;
};
