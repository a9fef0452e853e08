/*
 * Describes the catalogue manager to the script engine by chaining its constructor, methods,
 * properties, fields and file-name constants onto one builder. Script calls go straight to the
 * manager's own methods, with no adapter code between. The two bundle lists are properties, so
 * reads and writes pass through the manager's getters and setters, whereas the two build versions
 * are fields bound directly to the members. The loader headers are included because the bound
 * signatures use loader types.
 */
#include "update/UpdateBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GLoaderQueue.h"
#include "update/GFileManager.h"

namespace StaticBindings {

// Defaults supplies the trailing arguments a script may leave out: CopyFile can be called without
// its completion callback, and CopyFiles without its completion and item callbacks. Methods listed
// without Defaults have no such fallback here, so a new optional parameter in the C++ signature
// needs one too. KeptBundle spells out the exact signature of
// WriteBundleToStorageAndUpdateBundleInfo to bind, the one that takes a name and an asset bundle
// loader, and must change together with that method.
engine::TypeBindingInfo Rare_GFileManager_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    using Rare::GFileManager;
    using Complete = GFileManager::OnCompleteDelegate;
    using ItemComplete = GFileManager::OnItemCompleteDelegate;
    using KeptBundle = void (GFileManager::*)(const std::string&, const std::shared_ptr<GAssetBundleLoader>&);
    // Turns a C string constant into a getter that makes a new std::string at each read. The
    // getter keeps only the pointer, so the text must outlive the binding; pass it constants with
    // static storage, not a temporary's characters. The properties built from it are given no
    // setter.
    auto constant = [](const char* text) { return [text] { return std::string(text); }; };
    // The quoted names are the script-side contract: renaming a C++ method means changing the
    // pointer beside it, while the string stays so that existing scripts still find it.
    return engine::BindingBuilder<GFileManager>()
        .Constructor(engine::Overloads<GFileManager()>())
        .StaticMethod("GetInstance", &GFileManager::GetInstance)
        .Method("GetBundlesInfoConfigStreamingAssetsPath", &GFileManager::GetBundlesInfoConfigStreamingAssetsPath)
        .Method("GetBundlesInfoConfigPersistentDataPath", &GFileManager::GetBundlesInfoConfigPersistentDataPath)
        .Method("GetBuildVersionConfigStreamingAssetsPath", &GFileManager::GetBuildVersionConfigStreamingAssetsPath)
        .Method("GetBuildVersionConfigPersistentDataPath", &GFileManager::GetBuildVersionConfigPersistentDataPath)
        .Method("GetBundlesTableConfigStreamingAssetsPath", &GFileManager::GetBundlesTableConfigStreamingAssetsPath)
        .Method("GetBundlesTableConfigPersistentDataPath", &GFileManager::GetBundlesTableConfigPersistentDataPath)
        .Method("GetAppConfigJSONPath", &GFileManager::GetAppConfigJSONPath)
        .Method("LoadBundlesInfo", &GFileManager::LoadBundlesInfo)
        .Method("UpdateStorageBundleInfo", &GFileManager::UpdateStorageBundleInfo)
        .Method("UpdateCDNBundleInfo", &GFileManager::UpdateCDNBundleInfo)
        .Method("CacheCDNBundleInfo", &GFileManager::CacheCDNBundleInfo)
        .Method("CompareCDNBuildVersion", &GFileManager::CompareCDNBuildVersion)
        // One signature read by position, so the call form without the error callback stays.
        .Method("CompareFiles", &GFileManager::CompareFiles)
        .Method("DownloadFilesByBundleInfo", &GFileManager::DownloadFilesByBundleInfo)
        .Method("DownloadBundleByTag", &GFileManager::DownloadBundleByTag)
        .Method("GetBundleInfo", &GFileManager::GetBundleInfo)
        .Method("GetBundlesByTags", &GFileManager::GetBundlesByTags)
        .Method("GetCDNBundlesByTags", &GFileManager::GetCDNBundlesByTags)
        .Method("GetSizeByTags", &GFileManager::GetSizeByTags)
        .Method("HasBundleInfoOnStorage", &GFileManager::HasBundleInfoOnStorage)
        .Method("WriteStorageBundlesInfoToFilesTxt", &GFileManager::WriteStorageBundlesInfoToFilesTxt)
        .Method("OnTick", &GFileManager::OnTick)
        .Method("OnLateTick", &GFileManager::OnLateTick)
        .Method("SetWriteBundleInfoDirty", &GFileManager::SetWriteBundleInfoDirty)
        .Method("WriteBundleToStorageAndUpdateBundleInfo", static_cast<KeptBundle>(&GFileManager::WriteBundleToStorageAndUpdateBundleInfo))
        .Method("CopyFile", &GFileManager::CopyFile, Defaults{Complete()})
        .Method("CopyFiles", &GFileManager::CopyFiles, Defaults{Complete(), ItemComplete()})
        .Method("GetStorageBundleInfoListBySubpackage", &GFileManager::GetStorageBundleInfoListBySubpackage)
        .Method("GetBundleInfoListDifferFromCDNBundleInfo", &GFileManager::GetBundleInfoListDifferFromCDNBundleInfo)
        .Method("HasCacheFile", &GFileManager::HasCacheFile)
        .Method("DownLoadFile", &GFileManager::DownLoadFile)
        .Method("ReadCacheFile", &GFileManager::ReadCacheFile)
        .Property("StorageBundlesInfo", &GFileManager::GetStorageBundlesInfo, &GFileManager::SetStorageBundlesInfo)
        .Property("CDNBundlesInfo", &GFileManager::GetCDNBundlesInfo, &GFileManager::SetCDNBundlesInfo)
        .Field("cdnBuildVersion", &GFileManager::cdnBuildVersion)
        .Field("storageBuildVersion", &GFileManager::storageBuildVersion)
        .StaticProperty("FILENAME_FILES_TXT", constant(GFileManager::FILENAME_FILES_TXT))
        .StaticProperty("FILENAME_BUILDVERSION_TXT", constant(GFileManager::FILENAME_BUILDVERSION_TXT))
        .StaticProperty("FILENAME_BUNDLESTABLE_TXT", constant(GFileManager::FILENAME_BUNDLESTABLE_TXT))
        .StaticProperty("FILENAME_APPCONFIG_JSON", constant(GFileManager::FILENAME_APPCONFIG_JSON))
        .Build();
}

}  // namespace StaticBindings
