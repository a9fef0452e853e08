#pragma once
// A plain description of a pool, offered to scripts; no native operation reads it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace DOVoruruvod {

class PoolInfo : public engine::Object {
public:
    std::string poolName;
    std::shared_ptr<engine::Object> prefab;
    int32_t poolSize = 0;
    bool fixedSize = false;
};

}  // namespace DOVoruruvod
