/*
 * Answers path and hash questions through three replaceable getters held in one shared source.
 * Callers use the const methods, which call the installed getter or fall back to an empty value if
 * none is set.
 */
#include "update/ResourcePathSource.h"

#include "common/PlatformUtil.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ResetSlot.h"
#include "resources/GResManager.h"

namespace Rare {

// Returns a reference, so a getter installed through it is seen by later callers.
ResourcePathSource& ResourcePathSource::Get() {
    static engine::ResetSlot<ResourcePathSource> source([] {
        ResourcePathSource s;
        s.Reset();
        return s;
    });
    return *source;
}

// Each getter looks the manager up when called, so one created later is still found. Without it, a
// folder "/pkg" and platform "Android" give "/pkg/AssetBundles/Android".
void ResourcePathSource::Reset() {
    // The resource manager's answers; without its component, the package folder from the
    // application facts and no bases.
    assetBundleStreamingAssetsPath = [] {
        if (auto resources = GResManager::GetInstance()) return resources->GetAssetBundleStreamingAssetsPath();
        return engine::App().streamingAssetsPath + "/AssetBundles/" + PlatformUtil::GetPlatformName().value_or("");
    };
    assetBundlesCDNPath = [] {
        auto resources = GResManager::GetInstance();
        return resources ? resources->GetAssetBundlesCDNPath() : std::vector<std::string>();
    };
    bundleHashIsMd5 = [] {
        auto resources = GResManager::GetInstance();
        // A missing manager or configuration counts as no MD5 declaration.
        return resources && resources->AppConfig() && resources->AppConfig()->DeclaresMd5BundleHash();
    };
}

std::string ResourcePathSource::StreamingAssetsBundleFolder() const { return assetBundleStreamingAssetsPath ? assetBundleStreamingAssetsPath() : std::string(); }
std::vector<std::string> ResourcePathSource::CDNBases() const { return assetBundlesCDNPath ? assetBundlesCDNPath() : std::vector<std::string>(); }
bool ResourcePathSource::Md5BundleHash() const { return bundleHashIsMd5 && bundleHashIsMd5(); }

}  // namespace Rare
