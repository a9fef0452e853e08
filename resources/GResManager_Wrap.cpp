/*
 * Describes GResManager to the script engine, so that scripts can find the manager, initialise it,
 * load and unload bundles and assets, and ask for paths and settings. The description ties script
 * names to member functions and holds no state, so a script call runs the same code as a C++ call
 * and follows the same rules. Bundles and assets are looked up in what Init loads, so scripts
 * should run Init before they request them. Internal steps such as OnFrame, LoadDependencies and
 * OnBundleLoaded are not offered to scripts.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GBaseLoader.h"
#include "resources/GResManager.h"

namespace StaticBindings {

// The strings are the names scripts use: renaming a C++ method leaves scripts working, while
// changing a string breaks them. Defaults fill the last parameters, so their number, order and
// types must follow the method's signature. GetAssetBundlePath called with a name alone passes
// true and looks the name up with VARIANT; LoadAssetAsync may omit both its callback and its flag.
// An omitted callback arrives as an empty delegate, which LoadAssetBundleInternal tests before
// calling. LoadAssetBundle has no defaults and needs its full argument list. The three static
// properties have a getter only, and each read builds a new string.
engine::TypeBindingInfo GResManager_Wrap::GetRegisterInfo() {
    using M = GResManager;
    using engine::Defaults;
    // A script-made manager is detached: it is on no scene object, so it has no dispatch.
    return engine::BindingBuilder<M>()
        .Constructor(engine::Overloads<M()>())
        .StaticMethod("GetInstance", &M::GetInstance)
        .Method("Init", &M::Init)
        .Method("LoadBundlesTable", &M::LoadBundlesTable)
        .Method("LoadManifest", &M::LoadManifest)
        .Method("OnTick", &M::OnTick)
        .Method("OnLateTick", &M::OnLateTick)
        .Method("LoadAssetBundle", &M::LoadAssetBundle)
        .Method("LoadAssetBundleAsync", &M::LoadAssetBundleAsync, Defaults{M::OnLoadItemCompleteDelegate{}})
        .Method("UnloadAssetBundle", &M::UnloadAssetBundle)
        .Method("LoadShaderVariantCollection", &M::LoadShaderVariantCollection)
        .Method("GetAssetBundleLoader", &M::GetAssetBundleLoader)
        .Method("GetAssetBundlePath", &M::GetAssetBundlePath, Defaults{true})
        .Method("GetAssetBundleNameByAssetPath", &M::GetAssetBundleNameByAssetPath)
        .Method("AddLoadedAssetBundleReference", &M::AddLoadedAssetBundleReference)
        .Method("InitAppConfigJSON", &M::InitAppConfigJSON)
        .Method("GetHotUpdateEnabled", &M::GetHotUpdateEnabled)
        .Method("GetAssetBundleStreamingAssetsPath", &M::GetAssetBundleStreamingAssetsPath)
        .Method("GetAssetBundleStoragePath", &M::GetAssetBundleStoragePath)
        .Method("GetDefaultAssetBundlesCDNPath", &M::GetDefaultAssetBundlesCDNPath)
        .Method("GetAssetBundlesCDNPath", &M::GetAssetBundlesCDNPath)
        .Method("GetPanelShowDownLoadSize", &M::GetPanelShowDownLoadSize)
        .Method("LoadAssetAsync", &M::LoadAssetAsync, Defaults{M::OnLoadAssetCompleteDelegate{}, true})
        .Method("LoadAsset", &M::LoadAsset, Defaults{true})
        .Method("LoadScene", &M::LoadScene, Defaults{true})
        .Method("LoadAllAssetAsync", &M::LoadAllAssetAsync, Defaults{M::OnLoadAllAssetCompleteDelegate{}, true})
        .Method("LoadAllAsset", &M::LoadAllAsset, Defaults{true})
        .Method("LoadPrefabAsync", &M::LoadPrefabAsync, Defaults{M::OnLoadPrefabCompleteDelegate{}, true})
        .Method("LoadPrefab", &M::LoadPrefab)
        .Method("LoadSprite", &M::LoadSprite)
        .Method("LoadTexture", &M::LoadTexture)
        .Method("LoadSpriteWithBorder", &M::LoadSpriteWithBorder)
        .Method("LoadSpriteAsync", &M::LoadSpriteAsync, Defaults{M::OnLoadSpriteCompleteDelegate{}})
        .Method("LoadSpriteAsyncWithBorder", &M::LoadSpriteAsyncWithBorder, Defaults{M::OnLoadSpriteCompleteDelegate{}})
        .Method("LoadTexture2DAsync", &M::LoadTexture2DAsync, Defaults{M::OnLoadTexture2DCompleteDelegate{}})
        .Method("LoadTexture2D", &M::LoadTexture2D)
        .Method("LoadTextAssetAsync", &M::LoadTextAssetAsync, Defaults{M::OnLoadTextAssetCompleteDelegate{}})
        .Method("LoadTextAsset", &M::LoadTextAsset)
        .Method("LoadAnimationClipAsync", &M::LoadAnimationClipAsync, Defaults{M::OnLoadAnimationClipCompleteDelegate{}})
        .Method("LoadAnimationClip", &M::LoadAnimationClip)
        .Method("LoadScriptableObject", &M::LoadScriptableObject)
        .Method("LoadScriptableObjectAsync", &M::LoadScriptableObjectAsync, Defaults{M::OnLoadScriptableObjectCompleteDelegate{}})
        .Method("LoadMeshAsync", &M::LoadMeshAsync, Defaults{M::OnLoadMeshCompleteDelegate{}})
        .Method("LoadMaterialAsync", &M::LoadMaterialAsync, Defaults{M::OnLoadMaterialCompleteDelegate{}})
        .Method("LoadMaterial", &M::LoadMaterial)
        .Method("LoadAudioClipAsync", &M::LoadAudioClipAsync, Defaults{M::OnLoadAudioClipCompleteDelegate{}})
        .Method("LoadVideoClipAsync", &M::LoadVideoClipAsync, Defaults{M::OnLoadVideoClipCompleteDelegate{}})
        .Method("LoadAudioClip", &M::LoadAudioClip)
        .Method("LoadFontAsync", &M::LoadFontAsync, Defaults{M::OnLoadFontCompleteDelegate{}})
        .Method("LoadSpriteInAtlas", &M::LoadSpriteInAtlas)
        .Method("LoadSpriteInAtlasAsync", &M::LoadSpriteInAtlasAsync, Defaults{M::OnLoadSpriteCompleteDelegate{}})
        .Method("LoadAllSpriteInAtlas", &M::LoadAllSpriteInAtlas)
        .Method("LoadAllSpriteInAtlasAsync", &M::LoadAllSpriteInAtlasAsync, Defaults{M::OnLoadAllSpriteInAtlasCompleteDelegate{}})
        .StaticProperty("ASSETBUNDLE_FOLDER", [] { return std::string(M::ASSETBUNDLE_FOLDER); })
        .StaticProperty("VARIANT", [] { return std::string(M::VARIANT); })
        .StaticProperty("ASSET_PATH_PREFIX", [] { return std::string(M::ASSET_PATH_PREFIX); })
        .Build();
}

}  // namespace StaticBindings
