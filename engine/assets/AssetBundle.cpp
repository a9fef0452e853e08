/*
 * Opens a zip archive as a bundle and hands out its assets by name. The index entry is parsed once
 * into assets_, and loaded_ runs parallel to it with one slot per asset, filled on first use by
 * Load. Scenes take another path: their object templates are registered with the SceneManager
 * while the bundle opens, and Load does not decode them. Unload closes the archive and marks the
 * bundle destroyed, after which lookups give null.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/LocalPath.h"
#include "engine/assets/ObjectTemplateAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Json.h"

namespace engine {

namespace {
constexpr const char* kIndexEntry = "index.json";
constexpr const char* kPayloadPrefix = "assets/";

// Weak references, so being listed does not keep a bundle alive.
std::vector<std::weak_ptr<AssetBundle>>& OpenBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> open;
    return open;
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& location) {
    auto bytes = ReadLocalBytes(location);
    if (!bytes) {
        log::Error("Unable to open archive file: " + location);
        return nullptr;
    }
    // A refusal is logged twice: the specific reason inside LoadFromMemory, then the general
    // failure here.
    auto bundle = LoadFromMemory(std::move(*bytes), location);
    if (!bundle) log::Error("Failed to read data for the AssetBundle '" + location + "'.");
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& location) {
    return std::make_shared<AssetBundleCreateRequest>(location);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, const std::string& origin) {
    auto refuse = [&origin](const std::string& why) {
        log::Error("AssetBundle '" + origin + "' does not open: " + why);
        return nullptr;
    };
    std::string failure;
    auto zip = ZipReader::OpenMemory(std::move(bytes), &failure);
    if (!zip) return refuse(failure);
    auto index = zip->Read(kIndexEntry, &failure);
    if (!index) return refuse(failure);
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    // A missing "assets", "path" or "name" throws and refuses the whole bundle; the half-filled
    // object is simply released.
    try {
        auto doc = text::ParseJson(std::string_view(reinterpret_cast<const char*>(index->data()), index->size()), kMaxJsonDepth);
        bundle->SetName(doc.value("name", std::string()));
        for (auto& a : doc.at("assets")) {
            AssetInfo info;
            info.path = a.at("path").get<std::string>();
            info.name = a.at("name").get<std::string>();
            auto kind = AssetKindByName(a.value("kind", std::string("bytes")));
            // A kind that is absent or not recognised falls back to raw bytes, so it does not stop
            // the bundle from opening.
            info.kind = kind.value_or(AssetKind::Bytes);
            // Kept as JSON text for the decoder, with an empty object standing for absent
            // settings.
            info.settings = a.contains("settings") ? a["settings"].dump() : "{}";
            bundle->assets_.push_back(std::move(info));
        }
    } catch (const std::exception& e) {
        return refuse(std::string(kIndexEntry) + " does not decode: " + e.what());
    }
    bundle->loaded_.resize(bundle->assets_.size());
    bundle->zip_ = std::move(zip);
    // Needs the index and the archive in place, because it reads the scene payloads through zip_.
    bundle->RegisterScenes();
    auto& open = OpenBundles();
    // Sweeping at each successful open keeps the list from growing with bundles that are long
    // gone.
    open.erase(std::remove_if(open.begin(), open.end(), [](auto& w) { return w.expired(); }), open.end());
    open.push_back(bundle);
    return bundle;
}

// Unloaded bundles are left out even if somebody still holds a pointer to them, since IsAlive also
// looks at the destroyed mark.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& w : OpenBundles())
        if (auto b = w.lock(); IsAlive(b)) out.push_back(b);
    return out;
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (auto& a : assets_)
        if (a.kind != AssetKind::Scene) out.push_back(a.path);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (auto& a : assets_)
        if (a.kind == AssetKind::Scene) out.push_back(a.path);
    return out;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    // The test for emptiness is needed because all_of is true for an empty range, which would make
    // a bundle without assets count as a scene bundle.
    return !assets_.empty() && std::all_of(assets_.begin(), assets_.end(), [](auto& a) { return a.kind == AssetKind::Scene; });
}

// Names take precedence over paths across the whole index: a name match at index 3 beats a path
// match at index 0. Among equal names the first wins, and -1 means neither matched.
int AssetBundle::Find(const std::string& name) const {
    for (size_t i = 0; i < assets_.size(); ++i)
        if (assets_[i].name == name) return static_cast<int>(i);
    for (size_t i = 0; i < assets_.size(); ++i)
        if (assets_[i].path == name) return static_cast<int>(i);
    return -1;
}

// Tells two failures apart: an entry that is not there, or a closed archive, gives empty bytes,
// while an entry that exists but cannot be read throws. The path "ui/a.png" is looked up as
// "assets/ui/a.png".
std::vector<uint8_t> AssetBundle::Payload(const std::string& path) const {
    const std::string entry = kPayloadPrefix + path;
    if (!zip_ || !zip_->Has(entry)) return {};
    std::string failure;
    auto bytes = zip_->Read(entry, &failure);
    if (!bytes) throw IOException("the payload of '" + path + "' is unreadable: " + failure);
    return std::move(*bytes);
}

// The index must be within assets_. Repeated loads return the same object, and a decode that gave
// null is tried again next time. Scenes give null.
std::shared_ptr<Object> AssetBundle::Load(size_t index) {
    if (!loaded_[index] && zip_ && assets_[index].kind != AssetKind::Scene) {
        loaded_[index] = AssetDecoder::Decode(*this, assets_[index]);
        // Registry objects (shaders) keep their own name.
        if (loaded_[index] && loaded_[index]->GetName().empty()) loaded_[index]->SetName(assets_[index].name);
    }
    return loaded_[index];
}

std::shared_ptr<Object> AssetBundle::LoadAsset(const std::string& name) {
    if (IsDestroyed()) return nullptr;
    // The lookup result is signed so that a miss can be caught before it is converted to an index.
    int i = Find(name);
    return i < 0 ? nullptr : Load(static_cast<size_t>(i));
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets() {
    std::vector<std::shared_ptr<Object>> out;
    if (IsDestroyed()) return out;
    // Results follow the index order, but scenes and assets that decode to null are left out, so
    // positions need not match those in assets_.
    for (size_t i = 0; i < assets_.size(); ++i)
        if (auto a = Load(i)) out.push_back(std::move(a));
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    // The cast is needed because shared_from_this comes from a base class. The name is not looked
    // up until the request runs.
    return std::make_shared<AssetBundleRequest>(std::static_pointer_cast<AssetBundle>(shared_from_this()), name, false);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    return std::make_shared<AssetBundleRequest>(std::static_pointer_cast<AssetBundle>(shared_from_this()), std::string(), true);
}

void AssetBundle::RegisterScenes() const {
    for (auto& a : assets_) {
        if (a.kind != AssetKind::Scene) continue;
        // The try is per scene, so a broken one is logged and the remaining scenes and the bundle
        // itself stay usable.
        try {
            auto bytes = Payload(a.path);
            auto doc = text::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), kMaxJsonDepth);
            std::vector<std::shared_ptr<ObjectTemplate>> roots;
            // A scene without "roots" is still registered, with an empty list.
            if (auto it = doc.find("roots"); it != doc.end())
                for (auto& r : *it) roots.push_back(std::make_shared<ObjectTemplateAsset>(r.value("name", std::string("GameObject")), r.dump()));
            SceneManager::RegisterScene(a.name, std::move(roots));
        } catch (const std::exception& e) {
            log::Error("Scene '" + a.path + "' of bundle '" + GetName() + "' does not decode: " + e.what());
        }
    }
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // With true, objects already handed out are marked destroyed as well. With false they stay
    // alive for their holders and the bundle merely lets go of them. The marking has to precede
    // the clearing of the slots, which are the way to reach those objects.
    if (unloadAllLoadedObjects)
        for (auto& a : loaded_)
            if (a) MarkObjectDestroyed(*a);
    // Keeps the length, so loaded_ still lines up with assets_.
    loaded_.assign(loaded_.size(), nullptr);
    zip_.reset();
    MarkDestroyed();
}

void AssetBundleRequest::Run() {
    // The bundle may have been unloaded between the request and this run; the results then stay as
    // they were.
    if (!IsAlive(bundle_)) return;
    if (all_) {
        allAssets_ = bundle_->LoadAllAssets();
        // A request for all assets also offers the first one as its single result.
        if (!allAssets_.empty()) asset_ = allAssets_.front();
    } else {
        asset_ = bundle_->LoadAsset(name_);
    }
}

}  // namespace engine
