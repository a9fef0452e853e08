// Atlas loads: a sprite atlas asset becomes an atlas record kept in the atlas cache.
#include "engine/render/SpriteAtlas.h"
#include "resources/AtlasManager.h"
#include "resources/GResManager.h"

// A hit holds the atlas's bundle and its dependencies, as every release by path drops both.
AtlasInfoPtr GResManager::CachedAtlas(const std::string& atlasPath) {
    // The cache is keyed by the path exactly as given, so AtlasFromAsset must store under the same
    // spelling. A miss returns before any reference is added.
    auto found = AtlasManager::GetInstance()->GetAtlas(atlasPath);
    if (!found) return nullptr;
    if (auto name = GetAssetBundleNameByAssetPath(atlasPath)) AddReferenceWithDependencies(*name);
    return found;
}

// An asset that is no atlas, or an atlas without sprites, gives null and is not cached, so the
// next request loads again.
AtlasInfoPtr GResManager::AtlasFromAsset(const std::string& atlasPath, const ObjectPtr& asset) {
    auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(asset);
    if (!atlas) return nullptr;
    auto sprites = atlas->GetSprites();
    if (sprites.empty()) return nullptr;
    auto info = std::make_shared<AtlasInfo>();
    info->AddSprites(sprites);
    // Cached only once the sprites are in, so a later hit finds a filled record.
    AtlasManager::GetInstance()->AddAtlas(atlasPath, info);
    return info;
}

AtlasInfoPtr GResManager::LoadAllSpriteInAtlas(const std::string& assetPath) {
    if (auto hit = CachedAtlas(assetPath)) return hit;
    return AtlasFromAsset(assetPath, LoadAsset(assetPath));
}

void GResManager::LoadAllSpriteInAtlasAsync(const std::string& assetPath, OnLoadAllSpriteInAtlasCompleteDelegate onLoadItemComplete) {
    // On a hit the callback runs before this call returns; on a miss it comes later, and not at
    // all if the load fails.
    if (auto hit = CachedAtlas(assetPath)) {
        if (onLoadItemComplete) onLoadItemComplete(hit);
        return;
    }
    LoadAssetAsync(assetPath, [assetPath, onLoadItemComplete](ObjectPtr asset) {
        auto info = AtlasFromAsset(assetPath, asset);
        if (info && onLoadItemComplete) onLoadItemComplete(info);
    });
}

std::shared_ptr<engine::Sprite> GResManager::LoadSpriteInAtlas(const std::string&, const std::string& atlasPath, const std::string& spriteName) {
    auto info = LoadAllSpriteInAtlas(atlasPath);
    // The sprite name is reduced like an asset path, so "icons/sword.png" looks up "sword".
    return info ? info->GetSprite(AssetNameOf(spriteName)) : nullptr;
}

void GResManager::LoadSpriteInAtlasAsync(const std::string&, const std::string& atlasPath, const std::string& spriteName,
                                         OnLoadSpriteCompleteDelegate onLoadItemComplete) {
    LoadAllSpriteInAtlasAsync(atlasPath, [name = AssetNameOf(spriteName), onLoadItemComplete](AtlasInfoPtr info) {
        auto sprite = info ? info->GetSprite(name) : nullptr;
        // An unknown sprite makes no callback, while the synchronous form returns the lookup's
        // result as it is.
        if (sprite && onLoadItemComplete) onLoadItemComplete(sprite);
    });
}
