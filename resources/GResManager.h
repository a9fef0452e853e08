#pragma once
// The resource manager: maps asset paths to bundles through the bundle table, learns bundle
// dependencies from the manifest, reads each bundle from the package, the data folder or the
// content-delivery server as the catalogue says, and counts references so an unload releases a
// bundle only when nobody holds it. Asynchronous requests complete in the per-frame dispatch
// once a bundle and all its dependencies are loaded.
//
// Bundle names: the maps, requests and loaders use the name without extension ("ui"); the
// catalogue and the manifest use the file name ("ui.ab").
//
// Main thread only: requests, loader completions (from the tick list), the dispatch and
// unloads all run there.
//
// Where each group lives:
//   GResManagerRequests.cpp  initialisation, bundle requests, the per-frame dispatch, unloading
//   GResManagerTable.cpp     the bundle table, asset names, dependencies, reference counts
//   GResManagerPaths.cpp     base folders, content-delivery bases, the bundle path choice
//   GResManagerLoads.cpp     bundle loaders for local files and downloads, checked before use
//   GResManagerAssets.cpp    typed asset loads
//   GResManagerAtlas.cpp     atlas loads into the atlas cache
//   GResManagerConfig.cpp    the application configuration
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ObjectTemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/Vector4.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AudioClip.h"
#include "engine/render/DataAsset.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderVariantCollection.h"
#include "resources/BundleCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"
#include "kernel/tick/ITicker.h"
#include "resources/AppConfigJSONData.h"
#include "resources/AtlasInfo.h"
#include "resources/LoadedAssetBundle.h"

class GBaseLoader;

class GResManager : public engine::SceneComponent, public ITicker {
public:
    using AppConfigJSONData = ::AppConfigJSONData;
    using ObjectPtr = std::shared_ptr<engine::Object>;
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    using OnLoadItemCompleteDelegate = engine::Delegate<void()>;
    using OnCompleteDelegate = engine::Delegate<void()>;
    using OnErrorDelegate = engine::Delegate<void()>;
    using OnLoadAssetCompleteDelegate = engine::Delegate<void(ObjectPtr)>;
    using OnLoadAllAssetCompleteDelegate = engine::Delegate<void(std::vector<ObjectPtr>)>;
    using OnLoadPrefabCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::ObjectTemplateAsset>)>;
    using OnLoadSpriteCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::Sprite>)>;
    using OnLoadTexture2DCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::Texture2D>)>;
    using OnLoadTextAssetCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::TextAsset>)>;
    using OnLoadAnimationClipCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::AnimationClip>)>;
    using OnLoadScriptableObjectCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::DataAsset>)>;
    using OnLoadMeshCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::Mesh>)>;
    using OnLoadMaterialCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::Material>)>;
    using OnLoadAudioClipCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::AudioClip>)>;
    using OnLoadVideoClipCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::VideoClip>)>;
    using OnLoadFontCompleteDelegate = engine::Delegate<void(std::shared_ptr<engine::Font>)>;
    using OnLoadAllSpriteInAtlasCompleteDelegate = engine::Delegate<void(AtlasInfoPtr)>;

    static constexpr const char* ASSETBUNDLE_FOLDER = "AssetBundles";
    static constexpr const char* VARIANT = ".ab";
    static constexpr const char* ASSET_PATH_PREFIX = "Assets/Res/";

    GResManager();
    ~GResManager() override;

    // The component in the scene: the cached one while it lives, else the first found.
    static std::shared_ptr<GResManager> GetInstance();

    // --- bundles ---
    void Init();
    void LoadBundlesTable();
    void LoadManifest();
    std::shared_ptr<engine::ShaderVariantCollection> LoadShaderVariantCollection(const std::string& assetPath);
    std::optional<std::string> GetAssetBundleNameByAssetPath(const std::string& assetPath);
    std::string GetAssetBundlePath(const std::string& assetBundleName, bool autoCompletionExts = true);
    std::shared_ptr<GBaseLoader> GetAssetBundleLoader(const std::string& assetBundleName);
    BundlePtr LoadAssetBundle(const std::string& assetBundleName);
    void LoadAssetBundleAsync(const std::string& assetBundleName, OnLoadItemCompleteDelegate onLoadItemComplete = {});
    void UnloadAssetBundle(const std::string& assetPath);
    void AddLoadedAssetBundleReference(const std::string& assetBundleName);
    void OnTick() override {}
    void OnLateTick() override {}

    // --- configuration and base paths ---
    void InitAppConfigJSON(OnCompleteDelegate onComplete);
    bool GetHotUpdateEnabled() const;
    std::string GetAssetBundleStreamingAssetsPath() const;
    std::string GetAssetBundleStoragePath() const;
    std::string GetDefaultAssetBundlesCDNPath() const;
    std::vector<std::string> GetAssetBundlesCDNPath() const;
    int32_t GetPanelShowDownLoadSize() const { return 2; }

    // --- typed loads ---
    void LoadAssetAsync(const std::string& assetPath, OnLoadAssetCompleteDelegate onLoadItemComplete = {}, bool autoLoadDependencies = true);
    ObjectPtr LoadAsset(const std::string& assetPath, bool autoLoadDependencies = true);
    void LoadScene(const std::string& assetPath, bool autoLoadDependencies = true);
    void LoadAllAssetAsync(const std::string& assetPath, OnLoadAllAssetCompleteDelegate onLoadItemComplete = {}, bool autoLoadDependencies = true);
    std::optional<std::vector<ObjectPtr>> LoadAllAsset(const std::string& assetPath, bool autoLoadDependencies = true);

    void LoadPrefabAsync(const std::string& assetPath, OnLoadPrefabCompleteDelegate onLoadItemComplete = {}, bool autoLoadDependencies = true);
    std::shared_ptr<engine::ObjectTemplateAsset> LoadPrefab(const std::string& assetPath);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& assetPath);
    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& assetPath);
    std::shared_ptr<engine::Sprite> LoadSpriteWithBorder(const std::string& assetPath, engine::Vector4 border);
    void LoadSpriteAsync(const std::string& assetPath, OnLoadSpriteCompleteDelegate onLoadItemComplete = {});
    void LoadSpriteAsyncWithBorder(const std::string& assetPath, engine::Vector4 border, OnLoadSpriteCompleteDelegate onLoadItemComplete = {});
    void LoadTexture2DAsync(const std::string& assetPath, OnLoadTexture2DCompleteDelegate onLoadItemComplete = {});
    std::shared_ptr<engine::Texture2D> LoadTexture2D(const std::string& assetPath);
    void LoadTextAssetAsync(const std::string& assetPath, OnLoadTextAssetCompleteDelegate onLoadItemComplete = {});
    std::shared_ptr<engine::TextAsset> LoadTextAsset(const std::string& assetPath);
    void LoadAnimationClipAsync(const std::string& assetPath, OnLoadAnimationClipCompleteDelegate onLoadItemComplete = {});
    std::shared_ptr<engine::AnimationClip> LoadAnimationClip(const std::string& assetPath);
    std::shared_ptr<engine::DataAsset> LoadScriptableObject(const std::string& assetPath);
    void LoadScriptableObjectAsync(const std::string& assetPath, OnLoadScriptableObjectCompleteDelegate onLoadItemComplete = {});
    void LoadMeshAsync(const std::string& assetPath, OnLoadMeshCompleteDelegate onLoadItemComplete = {});
    void LoadMaterialAsync(const std::string& assetPath, OnLoadMaterialCompleteDelegate onLoadItemComplete = {});
    std::shared_ptr<engine::Material> LoadMaterial(const std::string& assetPath);
    void LoadAudioClipAsync(const std::string& assetPath, OnLoadAudioClipCompleteDelegate onLoadItemComplete = {});
    void LoadVideoClipAsync(const std::string& assetPath, OnLoadVideoClipCompleteDelegate onLoadItemComplete = {});
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& assetPath);
    void LoadFontAsync(const std::string& assetPath, OnLoadFontCompleteDelegate onLoadItemComplete = {});

    // --- atlas loads ---
    std::shared_ptr<engine::Sprite> LoadSpriteInAtlas(const std::string& assetPath, const std::string& atlasPath, const std::string& spriteName);
    void LoadSpriteInAtlasAsync(const std::string& assetPath, const std::string& atlasPath, const std::string& spriteName,
                                OnLoadSpriteCompleteDelegate onLoadItemComplete = {});
    AtlasInfoPtr LoadAllSpriteInAtlas(const std::string& assetPath);
    void LoadAllSpriteInAtlasAsync(const std::string& assetPath, OnLoadAllSpriteInAtlasCompleteDelegate onLoadItemComplete = {});

    // The name an asset is looked up by inside its bundle: the part after the last '/',
    // without everything from its last '.' on.
    static std::string AssetNameOf(const std::string& assetPath);

    // Hooks and state for the engine and tests.
    void OnFrame() override;
    int32_t ReferenceCountOf(const std::string& assetBundleName) const;  // 0 when no entry
    bool HasLoadedEntry(const std::string& assetBundleName) const { return loadedAssetBundles.count(assetBundleName) > 0; }
    bool IsLoadingForTest(const std::string& assetBundleName) const { return IsAssetBundleLoading(assetBundleName); }
    const std::optional<AppConfigJSONData>& AppConfig() const { return appConfigData; }

private:
    struct LoadingAssetBundleRequest {
        std::string assetBundleName;
        OnLoadItemCompleteDelegate onComplete;
    };
    using Dependencies = std::shared_ptr<const std::vector<std::string>>;

    void LoadDependencies(const std::string& assetBundleName);
    void LoadAssetBundleInternal(const std::string& assetBundleName, OnLoadItemCompleteDelegate callback = {});
    Dependencies GetDependencies(const std::string& assetBundleName);
    LoadedAssetBundlePtr GetLoadedAssetBundle(const std::string& assetBundleName);
    bool IsAssetBundleLoading(const std::string& assetBundleName) const;
    void UnloadAssetBundleInternal(const std::string& assetBundleName);
    void UnloadDependencies(const std::string& assetBundleName);
    void DispatchLoadedRequests();

    // Loads one bundle at once; none when it cannot be read (nothing is recorded then).
    BundlePtr LoadOneBundleNow(const std::string& assetBundleName);
    // Starts the asynchronous loader of one bundle; it ends in OnBundleLoaded.
    void StartBundleLoader(const std::string& assetBundleName);
    // An asynchronous load finished with `bundle`, none on failure.
    void OnBundleLoaded(const std::string& assetBundleName, BundlePtr bundle);
    // A failed asynchronous load: its requests and loading mark go, without callbacks.
    void DropPendingLoad(const std::string& assetBundleName);
    // Checks downloaded bundle bytes against the catalogue record's size and hash.
    bool VerifyDownloadedBundle(const std::string& assetBundleName, const std::vector<uint8_t>& bytes) const;
    bool IsContentDeliveryBundle(const std::string& assetBundleName) const;
    // The registered catalogue's record of a bundle file name, if any.
    static std::optional<Rare::CatalogueRecord> FindCatalogueRecord(const std::string& fileName);
    // The base list of the running environment; none (and an error log) when not configured.
    const std::vector<std::string>* SelectedCDNList() const;
    void ApplyAppConfigText(const std::optional<std::string>& text);
    // One reference on the bundle's entry and on each dependency's entry.
    void AddReferenceWithDependencies(const std::string& assetBundleName);
    static void ParseBundlesTable(const std::string& text, std::unordered_map<std::string, std::string>& table);
    static std::string StripVariant(const std::string& bundleFileName);
    void ReleaseLoadedBundles();

    // Typed loads share these two.
    template <class T>
    std::shared_ptr<T> LoadAssetAs(const std::string& assetPath);
    template <class T>
    void LoadAssetAsyncAs(const std::string& assetPath, engine::Delegate<void(std::shared_ptr<T>)> callback);
    static std::shared_ptr<engine::Sprite> SpriteFrom(const ObjectPtr& asset, const engine::Vector4* border);
    AtlasInfoPtr CachedAtlas(const std::string& atlasPath);
    static AtlasInfoPtr AtlasFromAsset(const std::string& atlasPath, const ObjectPtr& asset);

    std::shared_ptr<engine::AssetBundleManifest> assetBundleManifest;
    std::vector<std::string> loadingAssetBundleNames;
    std::unordered_map<std::string, std::vector<LoadingAssetBundleRequest>> loadingBundleRequests;
    std::unordered_map<std::string, Dependencies> dependenciesCache;
    std::unordered_map<std::string, LoadedAssetBundlePtr> loadedAssetBundles;
    std::unordered_map<std::string, std::string> bundleTable;
    std::optional<AppConfigJSONData> appConfigData;
    bool initialized = false;
};
