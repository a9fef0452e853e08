#pragma once
// What the catalogue manager asks of the resource manager: the package bundle folder, the
// content-delivery bases of the running environment, and whether the package declares MD5
// bundle hashes. The resource manager installs its own getters; until it does, the package
// folder is formed from the application facts and there are no bases. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace Rare {

struct ResourcePathSource {
    std::function<std::string()> assetBundleStreamingAssetsPath;
    std::function<std::vector<std::string>()> assetBundlesCDNPath;
    std::function<bool()> bundleHashIsMd5;

    static ResourcePathSource& Get();
    // Back to the built-in getters (tests).
    void Reset();

    std::string StreamingAssetsBundleFolder() const;
    std::vector<std::string> CDNBases() const;
    bool Md5BundleHash() const;
};

}  // namespace Rare
