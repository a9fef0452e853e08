#pragma once
// One bundle the resource manager has loaded, with the signed count of its holders. The count
// may go below zero: an unload may come before the dispatch adds a pending request's reference.
#include <cstdint>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"

class LoadedAssetBundle : public engine::Object {
public:
    std::shared_ptr<engine::AssetBundle> assetBundle;
    int32_t referencedCount = 0;

    LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> bundle, int32_t count)
        : assetBundle(std::move(bundle)), referencedCount(count) {}

    int32_t AddReference() { return ++referencedCount; }
    int32_t DeleteReference() { return --referencedCount; }
    // Count to 0; the bundle is unloaded, keeping every asset already loaded from it alive.
    void Unload();
};

using LoadedAssetBundlePtr = std::shared_ptr<LoadedAssetBundle>;
