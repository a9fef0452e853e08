/*
 * Ties the asset type name TweenConfig to a decoder that makes a new object on each call and fills
 * two of its fields, using the field names as keys.
 */
#include "motion/MotionDataAssets.h"

#include "engine/assets/DataAssetTypes.h"
#include "motion/TweenConfig.h"

namespace {

std::shared_ptr<engine::DataAsset> DecodeTweenConfig(const engine::DataAssetFields& f) {
    auto config = std::make_shared<TweenConfig>();
    f.Read("FlyCure", config->FlyCure);
    f.Read("JsonParameters", config->JsonParameters);
    return config;
}

}  // namespace

void MotionDataAssets(engine::DataAssetTypes& types) { types.Register("TweenConfig", &DecodeTweenConfig); }
