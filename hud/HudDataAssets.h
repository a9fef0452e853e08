#pragma once
// The data-asset types of this folder: the motion curve sets of the floating HUD items and the
// face animator's frame durations.
namespace engine {
class DataAssetTypes;
}

void HudDataAssets(engine::DataAssetTypes& types);
