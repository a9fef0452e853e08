// The bundle table, asset names, dependencies and the reference-count entries.
#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "resources/GResManager.h"

// Each line reads path|bundle, and anything after a second '|' is ignored. Entries are added to
// the given table without clearing it, and a repeated path takes the later bundle.
void GResManager::ParseBundlesTable(const std::string& text, std::unordered_map<std::string, std::string>& table) {
    size_t start = 0;
    // The last line needs no newline: for "a|b" end becomes 3 and start 4, which ends the loop.
    // After a trailing newline one empty line is read and skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const size_t bar = line.find('|');
        // A line without '|' names no bundle; its path then gets the lookup's warning.
        if (line.empty() || bar == 0 || bar == std::string::npos) continue;
        const size_t next = line.find('|', bar + 1);
        // For "p|b|9" bar is 1 and next is 3, so the length is 3 - 1 - 1 = 1 and the bundle is
        // "b".
        table[line.substr(0, bar)] = line.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    }
}

// The file name is appended directly, so DataPath must end in a separator. When reading fails, the
// table keeps what it held before.
void GResManager::LoadBundlesTable() {
    if (PlatformUtil::IsRunInEditor()) return;
    const std::string path = DOVoruruvod::Util::DataPath() + "bundles_table.txt";
    std::string text;
    try {
        text = engine::files::ReadText(path);
    } catch (const std::exception& e) {
        engine::log::Error("bundle table " + path + " cannot be read: " + e.what());
        return;
    }
    ParseBundlesTable(text, bundleTable);
}

// The path must match the table's first column exactly, including case and extension.
std::optional<std::string> GResManager::GetAssetBundleNameByAssetPath(const std::string& assetPath) {
    auto it = bundleTable.find(assetPath);
    if (it != bundleTable.end()) return it->second;
    engine::log::Warning("通过" + assetPath + "查找的AssetBundle不存在");
    return std::nullopt;
}

// The folder is cut off before the dot is sought, so a dot in a folder name does no harm:
// "v1.2/icon" gives "icon". Only the last extension goes: "ui/icon.big.png" gives "icon.big".
std::string GResManager::AssetNameOf(const std::string& assetPath) {
    const size_t slash = assetPath.rfind('/');
    std::string name = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// Undoes the appending of VARIANT, and only at the end of the name. The size test keeps the
// subtraction from wrapping below zero.
std::string GResManager::StripVariant(const std::string& bundleFileName) {
    const std::string variant = VARIANT;
    if (bundleFileName.size() >= variant.size() && bundleFileName.compare(bundleFileName.size() - variant.size(), variant.size(), variant) == 0)
        return bundleFileName.substr(0, bundleFileName.size() - variant.size());
    return bundleFileName;
}

// Null means there is no manifest; an empty list means the bundle has no dependencies. Null is not
// cached, so a manifest loaded later takes effect. The list is shared, so a caller walking it
// keeps it alive even if Init clears the cache.
GResManager::Dependencies GResManager::GetDependencies(const std::string& assetBundleName) {
    if (!assetBundleManifest) return nullptr;
    const std::string key = assetBundleName + VARIANT;
    if (auto it = dependenciesCache.find(key); it != dependenciesCache.end()) return it->second;
    auto names = std::make_shared<std::vector<std::string>>();
    // The manifest lists file names with the variant, while the loaded and loading maps use bare
    // bundle names.
    for (const auto& fileName : assetBundleManifest->GetAllDependencies(key)) names->push_back(StripVariant(fileName));
    Dependencies deps = std::move(names);
    dependenciesCache.emplace(key, deps);
    return deps;
}

// Null does not always mean the bundle is absent: it is also returned while a dependency is
// missing from the loaded map. Code that needs the entry regardless searches loadedAssetBundles
// directly.
LoadedAssetBundlePtr GResManager::GetLoadedAssetBundle(const std::string& assetBundleName) {
    auto it = loadedAssetBundles.find(assetBundleName);
    if (it == loadedAssetBundles.end()) return nullptr;
    if (auto deps = GetDependencies(assetBundleName))
        for (const auto& d : *deps)
            if (!loadedAssetBundles.count(d)) return nullptr;
    return it->second;
}

// Blank entries mark finished or dropped loads, so they are skipped and an empty name never counts
// as loading.
bool GResManager::IsAssetBundleLoading(const std::string& assetBundleName) const {
    if (assetBundleName.empty() || !initialized) return false;
    for (const auto& n : loadingAssetBundleNames)
        if (!n.empty() && n == assetBundleName) return true;
    return false;
}

void GResManager::AddLoadedAssetBundleReference(const std::string& assetBundleName) {
    if (auto it = loadedAssetBundles.find(assetBundleName); it != loadedAssetBundles.end()) it->second->AddReference();
}

// Takes one reference on the bundle and one on each loaded dependency, the same set that
// UnloadAssetBundle gives back.
void GResManager::AddReferenceWithDependencies(const std::string& assetBundleName) {
    AddLoadedAssetBundleReference(assetBundleName);
    if (auto deps = GetDependencies(assetBundleName))
        for (const auto& d : *deps) AddLoadedAssetBundleReference(d);
}

// A result of 0 can mean not loaded, or loaded with no reference yet.
int32_t GResManager::ReferenceCountOf(const std::string& assetBundleName) const {
    auto it = loadedAssetBundles.find(assetBundleName);
    return it == loadedAssetBundles.end() ? 0 : it->second->referencedCount;
}
