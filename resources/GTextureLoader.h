#pragma once
// A web loader whose body becomes a readable texture, stored when the load completes (none when
// the body is no image, or when the request carries another receiver).
#include <memory>

#include "engine/render/Texture.h"
#include "resources/GBinaryLoader.h"

class GTextureLoader : public GBinaryLoader {
public:
    std::shared_ptr<engine::Texture2D> texture;
    void Dispose() override;

protected:
    std::shared_ptr<engine::http::DownloadHandler> GetDownloadHandler() override;
    void InvokeLoadComplete() override;
};
