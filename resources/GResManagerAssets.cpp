// Typed asset loads: from an asset path to an asset of the asked kind.
#include "common/PlatformUtil.h"
#include "engine/core/BindWeak.h"
#include "engine/core/SharedFrom.h"
#include "engine/math/Rect.h"
#include "resources/GAllAssetLoader.h"
#include "resources/GAssetLoader.h"
#include "resources/GResManager.h"

using engine::Delegate;

// Works in two stages: the bundle is requested first, then a loader takes the one asset out of it.
// In the editor, or when the path maps to no bundle, it returns without ever calling back, so a
// caller must not wait on the callback alone. The dependency flag has no effect here.
void GResManager::LoadAssetAsync(const std::string& assetPath, OnLoadAssetCompleteDelegate onLoadItemComplete, bool) {
    if (PlatformUtil::IsRunInEditor()) return;
    auto bundleName = GetAssetBundleNameByAssetPath(assetPath);
    if (!bundleName || bundleName->empty()) return;
    const std::string assetName = AssetNameOf(assetPath);
    // The names are captured as copies because assetPath is only a reference and this step can run
    // after the caller's string is gone.
    LoadAssetBundleAsync(*bundleName, engine::BindWeak(engine::SharedFrom(this), [name = *bundleName, assetName, onLoadItemComplete](GResManager& manager) {
        // The entry is looked up afresh when the request completes; if it is no longer there, the
        // request ends without a callback.
        auto it = manager.loadedAssetBundles.find(name);
        if (it == manager.loadedAssetBundles.end()) return;
        auto loader = std::make_shared<GAssetLoader>();
        loader->assetBundle = it->second->assetBundle;
        loader->assetName = assetName;
        // The loader arrives as the argument and is not captured, since a loader held by its own
        // delegate would keep itself alive. Its content is passed on unchecked, so the callback
        // must accept null.
        loader->OnLoadComplete += [onLoadItemComplete](std::shared_ptr<GBaseLoader> l) {
            if (onLoadItemComplete) onLoadItemComplete(l->GetContent());
        };
        loader->Load();
    }));
}

// Gives null in the editor, for a path without a bundle, and for a bundle that could not be
// loaded; the caller cannot tell these apart.
GResManager::ObjectPtr GResManager::LoadAsset(const std::string& assetPath, bool) {
    if (PlatformUtil::IsRunInEditor()) return nullptr;
    auto bundleName = GetAssetBundleNameByAssetPath(assetPath);
    if (!bundleName || bundleName->empty()) return nullptr;
    auto bundle = LoadAssetBundle(*bundleName);
    if (!engine::IsAlive(bundle)) return nullptr;
    auto loader = std::make_shared<GAssetLoader>();
    // Async mode is switched off before the asset is asked for, and Load is not called: GetAsset
    // delivers the result directly. The loader is disposed only after the asset has been taken
    // from it.
    loader->isAsync = false;
    loader->assetBundle = bundle;
    loader->assetName = AssetNameOf(assetPath);
    auto asset = loader->GetAsset<engine::Object>();
    loader->Dispose();
    return asset;
}

// Only brings in the bundle that holds the scene and does not start the scene. Nothing is
// returned, so a failed bundle load is not reported to the caller.
void GResManager::LoadScene(const std::string& assetPath, bool) {
    if (PlatformUtil::IsRunInEditor()) return;
    auto bundleName = GetAssetBundleNameByAssetPath(assetPath);
    if (!bundleName || bundleName->empty()) return;
    LoadAssetBundle(*bundleName);
}

// The path serves only to find the bundle, so two paths that map to the same bundle deliver the
// same set of assets. The early exits make no callback, as in LoadAssetAsync.
void GResManager::LoadAllAssetAsync(const std::string& assetPath, OnLoadAllAssetCompleteDelegate onLoadItemComplete, bool) {
    if (PlatformUtil::IsRunInEditor()) return;
    auto bundleName = GetAssetBundleNameByAssetPath(assetPath);
    if (!bundleName || bundleName->empty()) return;
    LoadAssetBundleAsync(*bundleName, engine::BindWeak(engine::SharedFrom(this), [name = *bundleName, onLoadItemComplete](GResManager& manager) {
        auto it = manager.loadedAssetBundles.find(name);
        if (it == manager.loadedAssetBundles.end()) return;
        auto loader = std::make_shared<GAllAssetLoader>();
        loader->assetBundle = it->second->assetBundle;
        loader->OnLoadComplete += [onLoadItemComplete](std::shared_ptr<GBaseLoader> l) {
            // The delegate hands over the base type, so the cast is needed to reach GetAllAssets.
            // A missing result becomes an empty list, which the callback cannot tell from a bundle
            // without assets.
            auto* all = dynamic_cast<GAllAssetLoader*>(l.get());
            if (onLoadItemComplete && all) onLoadItemComplete(all->GetAllAssets<engine::Object>().value_or(std::vector<ObjectPtr>{}));
        };
        loader->Load();
    }));
}

// Unlike the asynchronous form, this keeps failure apart from an empty result: no value means the
// editor, an unmapped path or a bundle that did not load.
std::optional<std::vector<GResManager::ObjectPtr>> GResManager::LoadAllAsset(const std::string& assetPath, bool) {
    if (PlatformUtil::IsRunInEditor()) return std::nullopt;
    auto bundleName = GetAssetBundleNameByAssetPath(assetPath);
    if (!bundleName || bundleName->empty()) return std::nullopt;
    auto bundle = LoadAssetBundle(*bundleName);
    if (!engine::IsAlive(bundle)) return std::nullopt;
    auto loader = std::make_shared<GAllAssetLoader>();
    loader->isAsync = false;
    loader->assetBundle = bundle;
    auto assets = loader->GetAllAssets<engine::Object>();
    loader->Dispose();
    return assets;
}

// An asset of another kind gives null, just like a missing one. The template body lives in this
// source file, so a use from another source file would not link unless the type is instantiated
// here.
template <class T>
std::shared_ptr<T> GResManager::LoadAssetAs(const std::string& assetPath) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetPath));
}

// Calls back with null when the asset is missing or of another kind, as long as LoadAssetAsync
// itself gets as far as calling back.
template <class T>
void GResManager::LoadAssetAsyncAs(const std::string& assetPath, Delegate<void(std::shared_ptr<T>)> callback) {
    LoadAssetAsync(assetPath, [callback](ObjectPtr asset) {
        if (callback) callback(std::dynamic_pointer_cast<T>(asset));
    });
}

// Accepts either a sprite or a plain texture. A sprite is returned as it is and the border is then
// ignored; a texture gets a new sprite on each call, covering all of it: 256 by 128 gives the
// rectangle 0, 0, 256, 128. Anything else, null included, gives null.
std::shared_ptr<engine::Sprite> GResManager::SpriteFrom(const ObjectPtr& asset, const engine::Vector4* border) {
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) return sprite;
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(asset);
    if (!texture) return nullptr;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The test is on the pointer, not the values, so a border of four zeros still takes this
    // branch and gets the full-rectangle mesh instead of the tight one.
    if (border) return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100, 1, engine::SpriteMeshType::FullRect, *border);
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100, 0, engine::SpriteMeshType::Tight);
}

void GResManager::LoadPrefabAsync(const std::string& assetPath, OnLoadPrefabCompleteDelegate onLoadItemComplete, bool) {
    LoadAssetAsyncAs<engine::ObjectTemplateAsset>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::ObjectTemplateAsset> GResManager::LoadPrefab(const std::string& assetPath) {
    return LoadAssetAs<engine::ObjectTemplateAsset>(assetPath);
}
// Goes through SpriteFrom and not the plain cast, so that a path leading to a texture still yields
// a sprite.
std::shared_ptr<engine::Sprite> GResManager::LoadSprite(const std::string& assetPath) { return SpriteFrom(LoadAsset(assetPath), nullptr); }
std::shared_ptr<engine::Texture2D> GResManager::LoadTexture(const std::string& assetPath) { return LoadAssetAs<engine::Texture2D>(assetPath); }
// Passing the address of the parameter works because SpriteFrom uses it before this call returns.
std::shared_ptr<engine::Sprite> GResManager::LoadSpriteWithBorder(const std::string& assetPath, engine::Vector4 border) {
    return SpriteFrom(LoadAsset(assetPath), &border);
}
void GResManager::LoadSpriteAsync(const std::string& assetPath, OnLoadSpriteCompleteDelegate onLoadItemComplete) {
    LoadAssetAsync(assetPath, [onLoadItemComplete](ObjectPtr asset) {
        if (onLoadItemComplete) onLoadItemComplete(SpriteFrom(asset, nullptr));
    });
}
// The border is captured by value: the parameter is gone by the time the asset arrives, and the
// pointer given to SpriteFrom must refer to the lambda's own copy.
void GResManager::LoadSpriteAsyncWithBorder(const std::string& assetPath, engine::Vector4 border, OnLoadSpriteCompleteDelegate onLoadItemComplete) {
    LoadAssetAsync(assetPath, [border, onLoadItemComplete](ObjectPtr asset) {
        if (onLoadItemComplete) onLoadItemComplete(SpriteFrom(asset, &border));
    });
}
// Takes textures only. A sprite asset calls back with null here, whereas LoadSpriteAsync accepts
// both kinds.
void GResManager::LoadTexture2DAsync(const std::string& assetPath, OnLoadTexture2DCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::Texture2D>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::Texture2D> GResManager::LoadTexture2D(const std::string& assetPath) { return LoadAssetAs<engine::Texture2D>(assetPath); }
void GResManager::LoadTextAssetAsync(const std::string& assetPath, OnLoadTextAssetCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::TextAsset>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::TextAsset> GResManager::LoadTextAsset(const std::string& assetPath) { return LoadAssetAs<engine::TextAsset>(assetPath); }
void GResManager::LoadAnimationClipAsync(const std::string& assetPath, OnLoadAnimationClipCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::AnimationClip>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::AnimationClip> GResManager::LoadAnimationClip(const std::string& assetPath) {
    return LoadAssetAs<engine::AnimationClip>(assetPath);
}
std::shared_ptr<engine::DataAsset> GResManager::LoadScriptableObject(const std::string& assetPath) { return LoadAssetAs<engine::DataAsset>(assetPath); }
// An asset that does not decode (a typed data asset with a field of the wrong kind) yields
// nothing and, as a failed load, no callback; an asset of another kind calls back with null.
void GResManager::LoadScriptableObjectAsync(const std::string& assetPath, OnLoadScriptableObjectCompleteDelegate onLoadItemComplete) {
    LoadAssetAsync(assetPath, [onLoadItemComplete](ObjectPtr asset) {
        // The null check comes before the cast, which is why LoadAssetAsyncAs is not used: that
        // helper would call back for a failed load too.
        if (asset && onLoadItemComplete) onLoadItemComplete(std::dynamic_pointer_cast<engine::DataAsset>(asset));
    });
}
void GResManager::LoadMeshAsync(const std::string& assetPath, OnLoadMeshCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::Mesh>(assetPath, std::move(onLoadItemComplete));
}
void GResManager::LoadMaterialAsync(const std::string& assetPath, OnLoadMaterialCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::Material>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::Material> GResManager::LoadMaterial(const std::string& assetPath) { return LoadAssetAs<engine::Material>(assetPath); }
void GResManager::LoadAudioClipAsync(const std::string& assetPath, OnLoadAudioClipCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::AudioClip>(assetPath, std::move(onLoadItemComplete));
}
void GResManager::LoadVideoClipAsync(const std::string& assetPath, OnLoadVideoClipCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::VideoClip>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::AudioClip> GResManager::LoadAudioClip(const std::string& assetPath) { return LoadAssetAs<engine::AudioClip>(assetPath); }
void GResManager::LoadFontAsync(const std::string& assetPath, OnLoadFontCompleteDelegate onLoadItemComplete) {
    LoadAssetAsyncAs<engine::Font>(assetPath, std::move(onLoadItemComplete));
}
std::shared_ptr<engine::ShaderVariantCollection> GResManager::LoadShaderVariantCollection(const std::string& assetPath) {
    return LoadAssetAs<engine::ShaderVariantCollection>(assetPath);
}
