#pragma once
// The bundle manifest: every bundle of a build with its dependencies, by bundle file name
// ("ui.ab"). It lives in the bundle named after the platform folder under kAssetName.
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace engine {

class AssetBundleManifest : public EngineObject {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    struct Entry {
        std::vector<std::string> direct;
        std::vector<std::string> all;  // direct and indirect, in build order
    };

    // From the manifest's JSON: {"bundles": {"a.ab": {"dependencies": [...], "allDependencies": [...]}}}.
    // Raises FormatException on malformed text.
    static std::shared_ptr<AssetBundleManifest> Parse(const std::string& json);
    std::string ToJson() const;

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleFileName) const;
    std::vector<std::string> GetAllDependencies(const std::string& bundleFileName) const;

    void Set(const std::string& bundleFileName, Entry entry) { bundles_[bundleFileName] = std::move(entry); }

private:
    std::map<std::string, Entry> bundles_;
};

}  // namespace engine
