#pragma once
// A web loader whose body is also given as text, decoded by the response's charset (UTF-8
// when it names none) and stored when the load completes.
#include <optional>
#include <string>

#include "resources/GBinaryLoader.h"

class GTextLoader : public GBinaryLoader {
public:
    // Starts with its body bounded by the text cap.
    GTextLoader() { SetMaxBytes(GetMaxTextBytes()); }

    // Largest text a text loader downloads (catalogues, build versions, web text requests): a
    // longer body fails the request. 16 MiB by default. A setting, read when a loader is made.
    static uint64_t GetMaxTextBytes();
    static void SetMaxTextBytes(uint64_t bytes);

    const std::optional<std::string>& GetText() const { return _text; }
    void Dispose() override;

protected:
    std::shared_ptr<engine::http::DownloadHandler> GetDownloadHandler() override;
    void InvokeLoadComplete() override;

private:
    std::optional<std::string> _text;
};
