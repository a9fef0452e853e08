#include "update/ResourcePathSource.h"

#include "common/PlatformUtil.h"
#include "engine/core/Runtime.h"

namespace Rare {

ResourcePathSource& ResourcePathSource::Get() {
    static ResourcePathSource source = [] {
        ResourcePathSource s;
        s.Reset();
        return s;
    }();
    return source;
}

void ResourcePathSource::Reset() {
    assetBundleStreamingAssetsPath = [] {
        return engine::App().streamingAssetsPath + "/AssetBundles/" + PlatformUtil::GetPlatformName().value_or("");
    };
    assetBundlesCDNPath = [] { return std::vector<std::string>(); };
    bundleHashIsMd5 = [] { return false; };
}

std::string ResourcePathSource::StreamingAssetsBundleFolder() const { return assetBundleStreamingAssetsPath ? assetBundleStreamingAssetsPath() : std::string(); }
std::vector<std::string> ResourcePathSource::CDNBases() const { return assetBundlesCDNPath ? assetBundlesCDNPath() : std::vector<std::string>(); }
bool ResourcePathSource::Md5BundleHash() const { return bundleHashIsMd5 && bundleHashIsMd5(); }

}  // namespace Rare
