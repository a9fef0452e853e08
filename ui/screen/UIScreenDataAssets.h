#pragma once
// The data-asset types of this folder: the model preview panel's configuration.
namespace engine {
class DataAssetTypes;
}

void UIScreenDataAssets(engine::DataAssetTypes& types);
