/*
 * Loads an asset bundle from the file at _url, either at once or through an engine request. An
 * asynchronous Load registers the loader, OnTick polls the request, and InvokeLoadComplete takes
 * over the bundle; a synchronous Load finishes within the call.
 */
#include "resources/GAssetBundleFromFileLoader.h"

#include "engine/core/Runtime.h"

float GAssetBundleFromFileLoader::GetProgress() const { return _createRequest ? _createRequest->progress() : 0.0f; }
bool GAssetBundleFromFileLoader::GetIsFinished() const { return _createRequest && _createRequest->isDone(); }

std::shared_ptr<engine::Object> GAssetBundleFromFileLoader::GetContent() const {
    if (!GetIsFinished()) return nullptr;
    return _isAsync ? std::static_pointer_cast<engine::Object>(_createRequest->assetBundle()) : _assetBundle;
}

void GAssetBundleFromFileLoader::Load() {
    if (!_url || _url->empty()) return;
    _progress = 0;
    _loadTime = 0;
    // A loader starts one request; Load can start another only after Dispose clears it.
    if (_createRequest) return;
    if (_isAsync) {
        _createRequest = engine::AssetBundle::LoadFromFileAsync(*_url);
        if (_createRequest) {
            _startLoadStamp = engine::GameClock().Time();
            _isLoading = true;
        }
        Register();
        return;
    }
    // Keeps the loader alive until Load returns, even if completion drops the last outside
    // reference.
    auto keep = Self();
    _assetBundle = engine::AssetBundle::LoadFromFile(*_url);
    if (_assetBundle) {
        _startLoadStamp = engine::GameClock().Time();
        _isLoading = true;
    }
    Finish(false);
}

void GAssetBundleFromFileLoader::Close() {
    if (!_isLoading) return;
    _isLoading = false;
    // A synchronous load never registered.
    if (_createRequest) Unregister();
}

void GAssetBundleFromFileLoader::Dispose() {
    // Must come before the request is cleared, since Close uses it to decide whether to
    // unregister.
    Close();
    _assetBundle = nullptr;
    _createRequest = nullptr;
    GBaseLoader::Dispose();
}

void GAssetBundleFromFileLoader::OnTick() {
    PollOperation([this] { return _createRequest; });
}

void GAssetBundleFromFileLoader::InvokeLoadComplete() {
    // Set before the base class reports completion, so that _assetBundle is already filled by
    // then.
    if (_isAsync && _createRequest) _assetBundle = _createRequest->assetBundle();
    GBaseLoader::InvokeLoadComplete();
}
