#pragma once
// Loads one named asset out of a loaded bundle: asynchronously through a polled request
// (isAsync, the default), or at once through GetAsset. It never fails: an asset the bundle
// lacks completes with no content. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "resources/GBaseLoader.h"

class GAssetLoader : public GBaseLoader {
public:
    GAssetLoader() = default;

    std::shared_ptr<engine::AssetBundle> assetBundle;
    std::optional<std::string> assetName;
    bool isAsync = true;

    float GetProgress() const override;
    bool GetIsFinished() const override;
    std::shared_ptr<engine::Object> GetContent() const override;
    void Load() override;
    // Unregisters a loader that is still loading; the load time keeps its last tick's value.
    void Close() override;
    // Closes first, so a loader abandoned while loading leaves the tick list.
    void Dispose() override;
    void OnTick() override;
    void OnLateTick() override {}

    template <class T>
    std::shared_ptr<T> GetAsset() {
        if (!isAsync) return assetBundle ? assetBundle->LoadAsset<T>(assetName.value_or("")) : nullptr;
        return std::dynamic_pointer_cast<T>(GetContent());
    }

protected:
    // Starts the engine request; none when the loader cannot start one.
    virtual std::shared_ptr<engine::AssetBundleRequest> StartRequest();
    virtual bool CanStart() const;

    std::shared_ptr<engine::AssetBundleRequest> _bundleRequest;
};
