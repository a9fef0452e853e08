#pragma once
// The data-asset types of this folder: the tween configuration.
namespace engine {
class DataAssetTypes;
}

void MotionDataAssets(engine::DataAssetTypes& types);
