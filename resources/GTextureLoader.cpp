/*
 * Receives a web body as a texture and stores it before the base class completes the load; Dispose
 * lets go of this loader's reference.
 */
#include "resources/GTextureLoader.h"

std::shared_ptr<engine::http::DownloadHandler> GTextureLoader::GetDownloadHandler() {
    return std::make_shared<engine::http::DownloadHandlerTexture>();
}

void GTextureLoader::InvokeLoadComplete() {
    auto receiver = _request ? std::dynamic_pointer_cast<engine::http::DownloadHandlerTexture>(_request->downloadHandler) : nullptr;
    texture = receiver ? receiver->texture() : nullptr;
    GBinaryLoader::InvokeLoadComplete();
}

void GTextureLoader::Dispose() {
    texture = nullptr;
    GBinaryLoader::Dispose();
}
