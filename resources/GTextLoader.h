#pragma once
// A web loader whose body is also given as text, decoded by the response's charset (UTF-8
// when it names none) and stored when the load completes.
#include <optional>
#include <string>

#include "resources/GBinaryLoader.h"

class GTextLoader : public GBinaryLoader {
public:
    const std::optional<std::string>& GetText() const { return _text; }
    void Dispose() override;

protected:
    std::shared_ptr<engine::http::DownloadHandler> GetDownloadHandler() override;
    void InvokeLoadComplete() override;

private:
    std::optional<std::string> _text;
};
