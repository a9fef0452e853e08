#pragma once
// Turns an asset's payload and settings into the engine object of its kind.
#include <memory>

#include "engine/assets/AssetBundle.h"

namespace engine {

class AssetDecoder {
public:
    // None when the payload does not read or decode (damaged data, a broken image, malformed
    // or too deeply nested JSON); the failure is logged as an error naming the asset.
    static std::shared_ptr<Object> Decode(const AssetBundle& bundle, const AssetBundle::AssetInfo& info);
};

}  // namespace engine
