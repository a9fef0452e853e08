#pragma once
// The sprite lookup of the rich-text label's inline images. Its cache map is kept for scripts;
// GetSprite loads anew at every call. Main thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class AtlasSpriteManager : public engine::Object {
public:
    using SpriteMap = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

    AtlasSpriteManager() = default;

    // The shared instance, created on first use; scripts may replace it through _instance.
    static std::shared_ptr<AtlasSpriteManager> Instance();
    static std::shared_ptr<AtlasSpriteManager>& _instance();

    // A synchronous sprite load by asset path: each call takes one reference on the bundle
    // and on each of its dependencies.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& path);
    void RemoveCache(const std::string& key);
    void ClearCache();

private:
    std::unordered_map<std::string, SpriteMap> m_AtlasSprites;
};
