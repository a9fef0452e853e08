/*
 * Collects image paths per tag and packs each tag's images into an atlas at run time. Init must
 * come first, since it creates the state that the other calls reach through Initialised.
 * AddPathAndComplete stores paths and, if any is new, calls CreateAssetPacker, which creates or
 * resets the tag's packer, marks the tag as busy in tagsNotEnd and starts the work. On completion
 * the listener has OneTagPackEnd remove that mark and then calls the script's callback, after
 * which GetSprite can look up the results.
 */
#include "hud/TexturePackerManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/AtlasPacker.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

std::shared_ptr<TexturePackerManager> TexturePackerManager::GetInstance() {
    static engine::ResetSlot<std::shared_ptr<TexturePackerManager>> instance([] { return std::make_shared<TexturePackerManager>(); });
    return *instance;
}

const TexturePackerManager::State& TexturePackerManager::Initialised() const {
    if (!state_) throw engine::NullReferenceException("TexturePackerManager is used before Init");
    return *state_;
}

// Reuses the const overload's check; casting const away is valid because this object is not const
// here.
TexturePackerManager::State& TexturePackerManager::Initialised() { return const_cast<State&>(std::as_const(*this).Initialised()); }

void TexturePackerManager::Init() {
    auto gm = engine::SceneObject::Find("GameManager");
    if (!gm) throw engine::NullReferenceException("TexturePackerManager.Init: no scene object \"GameManager\"");
    // Reached only once the scene object is found, so a failed Init leaves an earlier state as it
    // was. A repeated Init forgets the old paths, packers and busy tags.
    state_.emplace();
    state_->gameManager = gm->transform();
}

std::shared_ptr<TexturePackerManager::PathList> TexturePackerManager::GetPathList(const std::string& tag) {
    auto& list = Initialised().paths[tag];
    if (!list) list = std::make_shared<PathList>();
    return list;
}

// Duplicates are found by comparing the joined text, before any normalisation: "a.png" and
// "./a.png" count as two paths.
bool TexturePackerManager::SavePathToListWithoutRepeat(PathList& list, const std::string& newPath) {
    std::string full = engine::App().dataPath + "/" + newPath;
    if (std::find(list.begin(), list.end(), full) != list.end()) return false;
    list.push_back(std::move(full));
    return true;
}

void TexturePackerManager::AddPath(const std::string& tag, const std::string& path) { SavePathToListWithoutRepeat(*GetPathList(tag), path); }

void TexturePackerManager::RemovePath(const std::string& tag, const std::string& path) {
    auto& paths = Initialised().paths;
    auto it = paths.find(tag);
    if (it == paths.end()) return;
    auto& list = *it->second;
    auto at = std::find(list.begin(), list.end(), engine::App().dataPath + "/" + path);
    if (at != list.end()) list.erase(at);
}

// Empties the list in place, so completion listeners sharing it see the change. The tag's packer
// and its sprites are not touched.
void TexturePackerManager::ClearPath(const std::string& tag) {
    auto& paths = Initialised().paths;
    if (auto it = paths.find(tag); it != paths.end()) it->second->clear();
}

void TexturePackerManager::AddPathAndComplete(const std::string& tag, const std::vector<std::string>& paths, OnAssetPackCompleteDelegate callBack,
                                              bool isUseCache) {
    auto list = GetPathList(tag);
    bool added = false;
    // The save must stand left of the `||`: the other way round, the first new path would stop the
    // rest from being stored.
    for (const auto& p : paths) added = SavePathToListWithoutRepeat(*list, p) || added;
    // When no path is new, no packing starts and callBack is not registered.
    if (added) CreateAssetPacker(tag, std::move(callBack), isUseCache);
}

void TexturePackerManager::ClearAssetPackInfo(engine::AtlasPacker& packer) {
    engine::AtlasCache::DeleteAll(packer.cacheName);
    packer.Dispose();
}

std::vector<std::string> TexturePackerManager::WithinDataFolder(const PathList& list) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(engine::App().dataPath).lexically_normal();
    std::vector<std::string> out;
    for (const auto& full : list) {
        const fs::path p = fs::path(full).lexically_normal();
        auto b = base.begin(), q = p.begin();
        // Compares whole path components, so "/data2/a.png" does not pass as being inside "/data",
        // and "/data/../a.png" fails once normalised. The empty check copes with a data folder
        // written with a trailing slash, which ends in an empty component.
        for (; b != base.end() && !b->empty() && q != p.end() && *b == *q; ++b, ++q) {}
        // Something must remain after the base, so the data folder itself is refused.
        if ((b == base.end() || b->empty()) && q != p.end() && !q->empty())
            out.push_back(p.string());
        else
            engine::log::Warning("Atlas image " + full + " lies outside the application data folder; it is left out");
    }
    return out;
}

void TexturePackerManager::CreateAssetPacker(const std::string& tag, OnAssetPackCompleteDelegate callBack, bool isUseCache) {
    State& st = Initialised();
    if (tag.empty()) return;
    // The request is dropped while the tag is busy: its callback is not registered, though paths
    // already added stay in the list for a later packing.
    if (std::find(st.tagsNotEnd.begin(), st.tagsNotEnd.end(), tag) != st.tagsNotEnd.end()) {
        engine::log::Info(" ...已经在打包图集中,请稍等....tag = " + tag);
        return;
    }
    auto list = GetPathList(tag);
    auto& packer = st.packers[tag];
    if (!packer) {
        auto go = engine::SceneObject::Create("TexturePacker:" + tag);
        go->transform()->SetParent(st.gameManager.lock().get());
        packer = go->AddComponent<engine::AtlasPacker>();
    } else {
        // Must run before the fields below are set, as it deletes the cache under the packer's
        // current name. A repeated packing therefore does not find the previous atlas there, even
        // with isUseCache.
        ClearAssetPackInfo(*packer);
    }
    packer->useCache = isUseCache;
    packer->cacheName = tag;
    packer->cacheVersion = 1;
    // Marked busy before Process, so a completion arriving during that call finds the tag to
    // remove.
    st.tagsNotEnd.push_back(tag);
    // The request's record: the manager is held weakly, so a separate manager is not kept
    // alive by its own packers.
    packer->AddCompletionListener([self = std::weak_ptr(engine::SharedFrom(this)), tag, list, callBack] {
        engine::log::Info("动态图集" + tag + "更换完成。数量：" + std::to_string(list->size()));
        if (auto m = self.lock()) m->OneTagPackEnd(tag);
        if (callBack) callBack(tag);
    });
    // The packer gets a filtered copy, so paths added from now on wait for the next packing. The
    // listener shares the live list, so its logged count can differ from the number packed.
    packer->AddTexturesToPack(WithinDataFolder(*list));
    packer->Process(false);
    engine::log::Info("开始打图集：" + tag + "数量：" + std::to_string(list->size()));
}

void TexturePackerManager::OneTagPackEnd(const std::string& tag) {
    if (!state_) return;
    auto& tags = state_->tagsNotEnd;
    auto it = std::find(tags.begin(), tags.end(), tag);
    // A missing tag is normal: after two packings of a tag, two listeners call this on completion,
    // and the second finds the mark already gone.
    if (it != tags.end()) tags.erase(it);
    if (tags.empty()) engine::log::Info("全部图集打包完成！");
}

// Null for a tag that has no packer yet; before Init the lookup throws.
std::shared_ptr<engine::Sprite> TexturePackerManager::GetSprite(const std::string& tag, const std::string& name) {
    auto packer = PackerOf(tag);
    return packer ? packer->GetSprite(name) : nullptr;
}

std::optional<TexturePackerManager::PathList> TexturePackerManager::PathsOf(const std::string& tag) const {
    const auto& paths = Initialised().paths;
    auto it = paths.find(tag);
    if (it == paths.end()) return std::nullopt;
    // Returns a copy, so callers cannot alter the stored list.
    return *it->second;
}

std::shared_ptr<engine::AtlasPacker> TexturePackerManager::PackerOf(const std::string& tag) const {
    const auto& packers = Initialised().packers;
    auto it = packers.find(tag);
    return it == packers.end() ? nullptr : it->second;
}
