/*
 * Converts the table of bundle dependencies between JSON text and a map keyed by bundle file name,
 * and answers lookups on that map.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exception.h"

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(const std::string& json) {
    auto m = std::make_shared<AssetBundleManifest>();
    try {
        auto doc = nlohmann::json::parse(json);
        for (auto& [name, e] : doc.at("bundles").items()) {
            Entry entry;
            if (e.contains("dependencies")) entry.direct = e["dependencies"].get<std::vector<std::string>>();
            // Without "allDependencies" the direct list stands in: {"dependencies": ["a.ab"]}
            // gives all = ["a.ab"]. Indirect dependencies are not worked out from the other
            // entries.
            entry.all = e.contains("allDependencies") ? e["allDependencies"].get<std::vector<std::string>>() : entry.direct;
            m->bundles_[name] = std::move(entry);
        }
    } catch (const nlohmann::json::exception& ex) {
        // Covers more than syntax errors: at() raises for a missing "bundles" and get() for a list
        // of the wrong type, both from this exception family.
        throw FormatException(std::string("Malformed bundle manifest: ") + ex.what());
    }
    m->SetName(kAssetName);
    return m;
}

std::string AssetBundleManifest::ToJson() const {
    // Starts as an object so that an empty manifest still writes "bundles": {} and not null.
    nlohmann::json bundles = nlohmann::json::object();
    for (auto& [name, e] : bundles_) bundles[name] = {{"dependencies", e.direct}, {"allDependencies", e.all}};
    return nlohmann::json{{"bundles", bundles}}.dump(1);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (auto& [name, e] : bundles_) out.push_back(name);
    return out;
}

// An unknown name gives an empty list, the same answer as a bundle without dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleFileName) const {
    auto it = bundles_.find(bundleFileName);
    return it == bundles_.end() ? std::vector<std::string>{} : it->second.direct;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleFileName) const {
    auto it = bundles_.find(bundleFileName);
    return it == bundles_.end() ? std::vector<std::string>{} : it->second.all;
}

}  // namespace engine
