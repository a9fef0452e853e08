#pragma once
// A plain description of a pool, offered to scripts; no native operation reads it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EngineObject.h"

namespace DOVoruruvod {

class PoolInfo : public engine::Object {
public:
    std::string poolName;
    std::shared_ptr<engine::EngineObject> prefab;
    int32_t poolSize = 0;
    bool fixedSize = false;
};

}  // namespace DOVoruruvod
