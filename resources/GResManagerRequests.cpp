// Initialisation, bundle requests, the per-frame dispatch and unloading.
#include <algorithm>

#include "common/PlatformUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"
#include "resources/AtlasManager.h"
#include "resources/GResManager.h"

namespace {
// The cache is weak: it remembers the manager without keeping it alive.
std::weak_ptr<GResManager>& CachedInstance() {
    static engine::ResetSlot<std::weak_ptr<GResManager>> instance;
    return *instance;
}
}  // namespace

GResManager::GResManager() = default;
GResManager::~GResManager() = default;

// The scene is searched again when the cached manager is dead or no longer has a scene object, so
// the result should be fetched anew rather than kept across scene changes.
std::shared_ptr<GResManager> GResManager::GetInstance() {
    auto& cached = CachedInstance();
    auto current = cached.lock();
    if (!engine::IsAlive(current) || !current->gameObject()) {
        current = engine::FindObjectOfType<GResManager>();
        cached = current;
    }
    return current;
}

// Bundles are released before the pending lists and the dependency cache are emptied, and the
// manifest is read after that, so no dependency list from an older manifest survives. In the
// editor only the state is reset: no table, manifest or shader warm-up.
void GResManager::Init() {
    const bool editor = PlatformUtil::IsRunInEditor();
    if (!editor) LoadBundlesTable();
    // Start-up runs Init twice: what the first one opened is released, not leaked.
    ReleaseLoadedBundles();
    loadingAssetBundleNames.clear();
    // Callbacks still waiting here are discarded without being called.
    loadingBundleRequests.clear();
    dependenciesCache.clear();
    if (!editor) {
        LoadManifest();
        if (auto variants = LoadShaderVariantCollection("Shader/CustomShaderVariants.shadervariants"); variants && !variants->isWarmedUp())
            variants->WarmUp();
    }
    // Until this is set, DispatchLoadedRequests does nothing and IsAssetBundleLoading answers
    // false.
    initialized = true;
}

// Unloads every entry whatever its reference count. The map is moved aside first, so code reached
// from Unload sees an empty map rather than one being walked.
void GResManager::ReleaseLoadedBundles() {
    auto old = std::move(loadedAssetBundles);
    loadedAssetBundles.clear();
    for (auto& [name, entry] : old) entry->Unload();
}

void GResManager::LoadManifest() {
    // Cleared first, so a failed load leaves no manifest; GetDependencies then returns null and
    // bundles load without dependencies.
    assetBundleManifest.reset();
    if (PlatformUtil::IsRunInEditor()) return;
    const std::string path = GetAssetBundlePath(PlatformUtil::GetPlatformName().value_or(""), false);
    auto bundle = path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        engine::log::Error("bundle manifest " + path + " cannot be opened");
        return;
    }
    assetBundleManifest = bundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::kAssetName);
    // The argument false closes the bundle but leaves the manifest object taken from it usable.
    bundle->Unload(false);
    if (!assetBundleManifest) engine::log::Error("bundle " + path + " holds no manifest");
}

// Dependencies are started first and carry no callback. The callback belongs to the named bundle,
// and the dispatch holds it back until the dependencies are loaded too.
void GResManager::LoadAssetBundleAsync(const std::string& assetBundleName, OnLoadItemCompleteDelegate onLoadItemComplete) {
    LoadDependencies(assetBundleName);
    LoadAssetBundleInternal(assetBundleName, std::move(onLoadItemComplete));
}

void GResManager::LoadDependencies(const std::string& assetBundleName) {
    if (!assetBundleManifest) return;
    if (auto deps = GetDependencies(assetBundleName))
        for (const auto& d : *deps) LoadAssetBundleInternal(d);
}

// A loaded bundle gains a reference and its callback runs before this returns. A bundle in flight
// only gains another request. Otherwise one loader is started: two calls for the same new bundle
// give one loader, two requests and, after the dispatch, a count of 2.
void GResManager::LoadAssetBundleInternal(const std::string& assetBundleName, OnLoadItemCompleteDelegate callback) {
    if (auto it = loadedAssetBundles.find(assetBundleName); it != loadedAssetBundles.end()) {
        it->second->AddReference();
        if (callback) callback();
        return;
    }
    if (auto it = loadingBundleRequests.find(assetBundleName); it != loadingBundleRequests.end()) {
        it->second.push_back({assetBundleName, std::move(callback)});
        return;
    }
    // The request is queued before the loader starts, because StartBundleLoader may call
    // DropPendingLoad at once and must find the entries to remove.
    loadingBundleRequests[assetBundleName].push_back({assetBundleName, std::move(callback)});
    loadingAssetBundleNames.push_back(assetBundleName);
    StartBundleLoader(assetBundleName);
}

void GResManager::OnBundleLoaded(const std::string& assetBundleName, BundlePtr bundle) {
    // A synchronous load may have got there first.
    if (loadedAssetBundles.count(assetBundleName)) return;
    if (!bundle) {
        DropPendingLoad(assetBundleName);
        return;
    }
    // The count starts at 0; DispatchLoadedRequests adds one reference for each waiting request.
    loadedAssetBundles.emplace(assetBundleName, std::make_shared<LoadedAssetBundle>(std::move(bundle), 0));
}

void GResManager::DropPendingLoad(const std::string& assetBundleName) {
    engine::log::Error("AssetBundle " + assetBundleName + " cannot be loaded");
    loadingBundleRequests.erase(assetBundleName);
    // Blanked, not erased: the dispatch may be walking the list; its pass drops blanks.
    for (auto& n : loadingAssetBundleNames)
        if (n == assetBundleName) n.clear();
}

void GResManager::OnFrame() { DispatchLoadedRequests(); }

// Walks backwards by index because callbacks may append names to the list, which would invalidate
// iterators. Names added during the pass wait for the next frame.
void GResManager::DispatchLoadedRequests() {
    if (!initialized) return;
    for (size_t i = loadingAssetBundleNames.size(); i-- > 0;) {
        // A copy, since a callback that appends to the list can move its strings.
        const std::string name = loadingAssetBundleNames[i];
        // GetLoadedAssetBundle also requires the dependencies, so a bundle that arrives before
        // them stays in the list and is tried again next frame.
        if (name.empty() || !GetLoadedAssetBundle(name)) continue;
        std::vector<LoadingAssetBundleRequest> requests;
        if (auto it = loadingBundleRequests.find(name); it != loadingBundleRequests.end()) {
            // The requests leave the map before any callback runs, so callbacks can change the map
            // without disturbing this loop.
            requests = std::move(it->second);
            loadingBundleRequests.erase(it);
        }
        for (auto& r : requests) {
            // The entry is looked up for each request because the previous callback may have
            // changed the map. The reference is taken before the callback, so the receiver already
            // holds the bundle.
            if (auto it = loadedAssetBundles.find(name); it != loadedAssetBundles.end()) it->second->AddReference();
            if (r.onComplete) r.onComplete();
        }
        // The name is blanked only after the callbacks: until then IsAssetBundleLoading stays true
        // and UnloadAssetBundleInternal will not drop the bundle while later requests wait. Bounds
        // and name are tested again because callbacks can change the list.
        if (i < loadingAssetBundleNames.size() && loadingAssetBundleNames[i] == name) loadingAssetBundleNames[i].clear();
    }
    std::erase(loadingAssetBundleNames, std::string());
}

// Dependencies come first, each gaining one reference, then the bundle itself. The result is null
// in the editor and when the bundle cannot be loaded now.
GResManager::BundlePtr GResManager::LoadAssetBundle(const std::string& assetBundleName) {
    if (PlatformUtil::IsRunInEditor()) return nullptr;
    if (auto deps = GetDependencies(assetBundleName))
        for (const auto& d : *deps) {
            if (auto it = loadedAssetBundles.find(d); it != loadedAssetBundles.end()) it->second->AddReference();
            else LoadOneBundleNow(d);
        }
    if (auto it = loadedAssetBundles.find(assetBundleName); it != loadedAssetBundles.end()) {
        it->second->AddReference();
        return it->second->assetBundle;
    }
    return LoadOneBundleNow(assetBundleName);
}

// Callers must have checked that the bundle is not loaded yet, since emplace leaves an existing
// entry untouched.
GResManager::BundlePtr GResManager::LoadOneBundleNow(const std::string& assetBundleName) {
    // A download cannot finish inside the call; the asynchronous load fetches it.
    if (IsContentDeliveryBundle(assetBundleName)) {
        engine::log::Warning("AssetBundle " + assetBundleName + " lies on the content-delivery server and cannot be loaded synchronously");
        return nullptr;
    }
    const std::string path = GetAssetBundlePath(assetBundleName, true);
    auto bundle = path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        engine::log::Error("AssetBundle " + assetBundleName + " cannot be opened from " + path);
        return nullptr;
    }
    // The count starts at 1 for the caller, unlike the asynchronous path, where the dispatch adds
    // the references.
    loadedAssetBundles.emplace(assetBundleName, std::make_shared<LoadedAssetBundle>(bundle, 1));
    return bundle;
}

void GResManager::UnloadAssetBundle(const std::string& assetPath) {
    if (PlatformUtil::IsRunInEditor() || assetPath.empty()) return;
    auto name = GetAssetBundleNameByAssetPath(assetPath);
    if (!name || name->empty()) return;
    // The bundle goes before its dependencies: GetLoadedAssetBundle returns null once a dependency
    // is missing, so in the other order the bundle's own reference might not be given back.
    UnloadAssetBundleInternal(*name);
    UnloadDependencies(*name);
}

void GResManager::UnloadDependencies(const std::string& assetBundleName) {
    if (auto deps = GetDependencies(assetBundleName))
        for (const auto& d : *deps) UnloadAssetBundleInternal(d);
}

void GResManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    auto entry = GetLoadedAssetBundle(assetBundleName);
    if (!entry) return;
    if (entry->DeleteReference() > 0) return;
    // With a count of 0 but requests still waiting for the dispatch, the bundle is kept for them.
    if (IsAssetBundleLoading(assetBundleName)) return;
    entry->Unload();
    loadedAssetBundles.erase(assetBundleName);
    // Bundles with these name prefixes, such as "ui_texture_shop", also have their atlas removed
    // from AtlasManager.
    if (assetBundleName.starts_with("ui_texture_") || assetBundleName.starts_with("puzzle_texture"))
        AtlasManager::GetInstance()->RemoveAtlas(assetBundleName);
}
