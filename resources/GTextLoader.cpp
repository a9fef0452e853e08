#include "resources/GTextLoader.h"

std::shared_ptr<engine::http::DownloadHandler> GTextLoader::GetDownloadHandler() {
    return std::make_shared<engine::http::DownloadHandlerBuffer>();
}

void GTextLoader::InvokeLoadComplete() {
    if (_request && _request->downloadHandler) _text = _request->downloadHandler->text();
    GBinaryLoader::InvokeLoadComplete();
}

void GTextLoader::Dispose() {
    _text = std::nullopt;
    GBinaryLoader::Dispose();
}
