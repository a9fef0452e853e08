/*
 * Receives a web body in a buffer, keeps its text and holds the shared size limit for text
 * loaders.
 */
#include "resources/GTextLoader.h"

namespace {
uint64_t& MaxTextBytes() {
    static uint64_t max = 16ull << 20;
    return max;
}
}  // namespace

uint64_t GTextLoader::GetMaxTextBytes() { return MaxTextBytes(); }
void GTextLoader::SetMaxTextBytes(uint64_t bytes) { MaxTextBytes() = bytes; }

std::shared_ptr<engine::http::DownloadHandler> GTextLoader::GetDownloadHandler() {
    return std::make_shared<engine::http::DownloadHandlerBuffer>();
}

void GTextLoader::InvokeLoadComplete() {
    // The text is stored before the base class completes the load.
    if (_request && _request->downloadHandler) _text = _request->downloadHandler->text();
    GBinaryLoader::InvokeLoadComplete();
}

void GTextLoader::Dispose() {
    _text = std::nullopt;
    GBinaryLoader::Dispose();
}
