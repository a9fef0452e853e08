/*
 * Load starts one bundle request and joins the tick list, and each tick polls that request until
 * it is done and the base class finishes the loader. Progress, finish state and content are all
 * read from the request, so they fall back to zero, false and null once Dispose drops it.
 */
#include "resources/GAssetLoader.h"

#include "engine/core/Runtime.h"

float GAssetLoader::GetProgress() const { return _bundleRequest ? _bundleRequest->progress() : 0.0f; }
bool GAssetLoader::GetIsFinished() const { return _bundleRequest && _bundleRequest->isDone(); }

std::shared_ptr<engine::Object> GAssetLoader::GetContent() const { return GetIsFinished() ? _bundleRequest->asset() : nullptr; }

bool GAssetLoader::CanStart() const { return assetBundle && assetName && !assetName->empty(); }

std::shared_ptr<engine::AssetBundleRequest> GAssetLoader::StartRequest() { return assetBundle->LoadAssetAsync(*assetName); }

void GAssetLoader::Load() {
    if (!CanStart()) return;
    _progress = 0;
    _loadTime = 0;
    // A request already held is not started again; without isAsync there is none, and GetAsset
    // fetches the asset directly.
    if (_bundleRequest || !isAsync) return;
    _bundleRequest = StartRequest();
    if (_bundleRequest) {
        _startLoadStamp = engine::GameClock().Time();
        _isLoading = true;
    }
    Register();
}

void GAssetLoader::Close() {
    if (!_isLoading) return;
    _isLoading = false;
    Unregister();
}

void GAssetLoader::Dispose() {
    Close();
    _bundleRequest = nullptr;
    assetBundle = nullptr;
    assetName = std::nullopt;
    GBaseLoader::Dispose();
}

void GAssetLoader::OnTick() {
    // The lambda reads the member anew, so a Dispose inside a handler shows up as null and ends
    // the poll.
    PollOperation([this] { return _bundleRequest; });
}
