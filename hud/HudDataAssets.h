#pragma once
// The data-asset types of this folder: the face animator's frame durations.
namespace engine {
class DataAssetTypes;
}

void HudDataAssets(engine::DataAssetTypes& types);
