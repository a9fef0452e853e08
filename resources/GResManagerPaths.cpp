// Base folders, content-delivery bases and the bundle path choice.
#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kernel/state/KernelState.h"
#include "resources/GResManager.h"
#include "resources/BundleCatalogue.h"

namespace {
// One '/' between base and file part; an empty base gives the file part alone.
std::string JoinBase(const std::string& base, const std::string& file) {
    if (base.empty()) return file;
    return base.back() == '/' ? base + file : base + "/" + file;
}

// The entry is joined without a separator, so it must bring its own trailing '/': "cdn/" with
// version 1.2.0 in the release environment gives "cdn/Android/release/1.2.0".
std::string EnvironmentBase(const std::string& entry) {
    return entry + "Android" + (KernelState::isDebugEnvironment ? "/debug/" : "/release/") + engine::App().version;
}
}  // namespace

bool GResManager::GetHotUpdateEnabled() const { return appConfigData && appConfigData->hot_update_enabled; }

// Without a platform name the result ends in '/', which JoinBase accepts without adding a second
// one.
std::string GResManager::GetAssetBundleStreamingAssetsPath() const {
    return engine::App().streamingAssetsPath + "/" + ASSETBUNDLE_FOLDER + "/" + PlatformUtil::GetPlatformName().value_or("");
}

std::string GResManager::GetAssetBundleStoragePath() const { return DOVoruruvod::Util::DataPath(); }

// Picks the debug or release list by environment. Null means no config or no such list; an empty
// list is returned as it is, so callers must test for that themselves. The pointer leads into
// appConfigData and is good only while that config stays in place.
const std::vector<std::string>* GResManager::SelectedCDNList() const {
    const bool debug = KernelState::isDebugEnvironment;
    const std::optional<std::vector<std::string>>* list = nullptr;
    if (appConfigData) list = debug ? &appConfigData->hot_update_cdn_debug : &appConfigData->hot_update_cdn_release;
    if (!list || !*list) {
        engine::log::Error(std::string("app_config.json has no ") + (debug ? "hot_update_cdn_debug" : "hot_update_cdn_release") + " list");
        return nullptr;
    }
    // The first dereference reaches the optional, the second the vector inside it.
    return &**list;
}

// The first entry of the list is the default server. An empty result tells StartBundleLoader to
// give up the download.
std::string GResManager::GetDefaultAssetBundlesCDNPath() const {
    const auto* list = SelectedCDNList();
    if (!list) return {};
    if (list->empty()) {
        engine::log::Error("app_config.json lists no content-delivery server");
        return {};
    }
    return EnvironmentBase(list->front());
}

// Bases keep the order of the config list; a missing list gives an empty vector.
std::vector<std::string> GResManager::GetAssetBundlesCDNPath() const {
    std::vector<std::string> bases;
    if (const auto* list = SelectedCDNList())
        for (const auto& entry : *list) bases.push_back(EnvironmentBase(entry));
    return bases;
}

// With autoCompletionExts, VARIANT is added to the lookup key and, where needed, to the file name.
// LoadManifest passes false, since it looks up the bare platform name. An empty result means that
// no usable path exists, and callers must not open it.
std::string GResManager::GetAssetBundlePath(const std::string& assetBundleName, bool autoCompletionExts) {
    const std::string key = autoCompletionExts ? assetBundleName + VARIANT : assetBundleName;
    auto info = FindCatalogueRecord(key);
    if (!info) {
        // Bundle names come from the bundle table and scripts: only a plain file name may
        // become part of a path.
        if (!engine::files::IsPlainName(assetBundleName)) {
            engine::log::Error("bundle name '" + assetBundleName + "' is no plain file name");
            return {};
        }
        return JoinBase(GetAssetBundleStreamingAssetsPath(), assetBundleName);
    }
    std::string base;
    // A location not listed here leaves the base empty, so JoinBase returns the file name alone.
    switch (info->location) {
        case Rare::BundleStorageLocation::CDN: base = GetDefaultAssetBundlesCDNPath(); break;
        case Rare::BundleStorageLocation::STORAGE: base = GetAssetBundleStoragePath(); break;
        case Rare::BundleStorageLocation::STREAMINGASSETS: base = GetAssetBundleStreamingAssetsPath(); break;
        default: break;
    }
    std::string file = info->nameWithHash;
    // A catalogue name that already contains VARIANT is left alone, so the suffix is not doubled.
    if (autoCompletionExts && file.find(VARIANT) == std::string::npos) file += VARIANT;
    // The catalogue is downloaded: its file names must not lead out of their folder.
    if (!engine::files::IsPlainName(file)) {
        engine::log::Error("catalogue file name '" + file + "' of " + key + " is no plain file name");
        return {};
    }
    return JoinBase(base, file);
}

// Having no current catalogue gives the same answer as having no record, so callers handle one
// case only.
std::optional<Rare::CatalogueRecord> GResManager::FindCatalogueRecord(const std::string& fileName) {
    auto catalogue = Rare::BundleCatalogue::Current();
    return catalogue ? catalogue->FindRecord(fileName) : std::nullopt;
}

// VARIANT is appended here, so the name must be passed without it.
bool GResManager::IsContentDeliveryBundle(const std::string& assetBundleName) const {
    auto info = FindCatalogueRecord(assetBundleName + VARIANT);
    return info && info->location == Rare::BundleStorageLocation::CDN;
}
