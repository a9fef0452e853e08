#pragma once
// Opens an asset bundle from a local file (a plain path or a "jar:" path into a package
// archive). Synchronous by default: Load opens the file, completes and (with AutoDispose)
// disposes before it returns; with IsAsync the open is a polled request. A file that does not
// open completes with no bundle. Main thread only.
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "resources/GBaseLoader.h"

class GAssetBundleFromFileLoader : public GBaseLoader {
public:
    GAssetBundleFromFileLoader() = default;

    float GetProgress() const override;
    bool GetIsFinished() const override;
    std::shared_ptr<engine::Object> GetContent() const override;
    void Load() override;
    void Close() override;
    // Closes first, so a loader abandoned while loading leaves the tick list.
    void Dispose() override;
    void OnTick() override;
    void OnLateTick() override {}

protected:
    void InvokeLoadComplete() override;

private:
    std::shared_ptr<engine::AssetBundleCreateRequest> _createRequest;
};
