/*
 * Supplies the receiver that opens a download as an asset bundle, and later takes the bundle from
 * it and caches it until Dispose.
 */
#include "resources/WebBundleLoader.h"

std::shared_ptr<engine::http::DownloadHandler> WebBundleLoader::GetDownloadHandler() {
    auto h = std::make_shared<engine::http::DownloadHandlerAssetBundle>(_url.value_or(""), 0u);
    h->SetKeepBytes(_keepBytes);
    return h;
}

std::shared_ptr<engine::AssetBundle> WebBundleLoader::GetAssetBundle() {
    // A cached bundle that is no longer alive is taken from the receiver again.
    if (engine::IsAlive(_assetBundle)) return _assetBundle;
    if (!_request) return nullptr;
    auto receiver = std::dynamic_pointer_cast<engine::http::DownloadHandlerAssetBundle>(_request->downloadHandler);
    // A handler of another type yields null and caches nothing.
    if (!receiver) return nullptr;
    _assetBundle = receiver->assetBundle();
    return _assetBundle;
}

void WebBundleLoader::Dispose() {
    _assetBundle = nullptr;
    GBinaryLoader::Dispose();
}
