// The catalogue manager's paths, catalogue load and queries, and the write-back.
#include "update/GFileManager.h"

#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ResetSlot.h"
#include "update/CatalogueText.h"
#include "update/DataFolderWriter.h"
#include "update/ResourcePathSource.h"

namespace Rare {

// Both maps exist from the start, so queries before the first load find an empty catalogue instead
// of a null pointer.
GFileManager::GFileManager()
    : _storageBundlesInfo(std::make_shared<BundleInfoMap>()),
      _cdnBundlesInfo(std::make_shared<BundleInfoMap>()),
      writer_(std::make_shared<DataFolderWriter>()) {}

std::shared_ptr<GFileManager> GFileManager::GetInstance() {
    // The manager is built on first use and registered as the BundleCatalogue in the same step, so
    // the catalogue interface and this accessor lead to the same object.
    static engine::ResetSlot<std::shared_ptr<GFileManager>> instance([] {
        auto manager = std::make_shared<GFileManager>();
        BundleCatalogue::Register(manager);
        return manager;
    });
    return *instance;
}

std::string GFileManager::Join(const std::string& first, const std::string& second) {
    // "a/" and "b" give "a/b", as do "a" and "b"; an empty first part gives "/b".
    if (!first.empty() && first.back() == '/') return first + second;
    return first + "/" + second;
}

static std::string PackageBundleFolder() { return ResourcePathSource::Get().StreamingAssetsBundleFolder(); }

std::string GFileManager::GetBundlesInfoConfigStreamingAssetsPath() const { return Join(PackageBundleFolder(), FILENAME_FILES_TXT); }
std::string GFileManager::GetBundlesInfoConfigPersistentDataPath() const { return Join(DOVoruruvod::Util::DataPath(), FILENAME_FILES_TXT); }
std::string GFileManager::GetBuildVersionConfigStreamingAssetsPath() const { return Join(PackageBundleFolder(), FILENAME_BUILDVERSION_TXT); }
std::string GFileManager::GetBuildVersionConfigPersistentDataPath() const { return Join(DOVoruruvod::Util::DataPath(), FILENAME_BUILDVERSION_TXT); }
std::string GFileManager::GetBundlesTableConfigStreamingAssetsPath() const { return Join(PackageBundleFolder(), FILENAME_BUNDLESTABLE_TXT); }
std::string GFileManager::GetBundlesTableConfigPersistentDataPath() const { return Join(DOVoruruvod::Util::DataPath(), FILENAME_BUNDLESTABLE_TXT); }
std::string GFileManager::GetAppConfigJSONPath() const { return AppConfigJSONPath(); }

std::optional<CatalogueRecord> GFileManager::FindRecord(const std::string& fileName) const {
    auto info = GetBundleInfo(fileName);
    if (!info) return std::nullopt;
    // The result is a copy of the fields, so later changes to the record do not show in it.
    return CatalogueRecord{info->location, info->nameWithHash, info->byteSize, info->HashOrEmpty()};
}

void GFileManager::StoreDownloadedBundle(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    WriteBundleToStorageAndUpdateBundleInfo(fileName, bytes);
}

// An empty result means the name was refused, so callers must test for it before touching the
// disk.
std::string GFileManager::DataFolderFileFor(const std::string& fileName, const char* what) const {
    if (!engine::files::IsPlainName(fileName)) {
        engine::log::Error(std::string("GFileManager: refused ") + what + " \"" + fileName + "\": not a plain file name");
        return {};
    }
    return Join(DOVoruruvod::Util::DataPath(), fileName);
}

void GFileManager::LoadBundlesInfo() {
    // In the editor this returns before the ticker is registered too, so this call starts no
    // write-back there.
    if (PlatformUtil::IsRunInEditor()) return;
    const std::string path = GetBundlesInfoConfigPersistentDataPath();
    // Stays empty when the read fails: the loop below then has nothing to do, but the ticker is
    // still registered.
    std::string text;
    try {
        text = engine::files::ReadText(path);
    } catch (const engine::Exception& e) {
        // The extraction writes this file before the first load; without it the catalogue keeps
        // what it holds and start-up goes on.
        engine::log::Error("GFileManager.LoadBundlesInfo: cannot read " + path + ": " + e.Message());
    }
    for (std::string_view line : SplitLines(text)) {
        if (line.empty()) continue;
        auto record = std::make_shared<GFileBundleInfo>();
        record->Parse(line);
        // Parse sets the name only on a line of at least seven fields, so an absent name marks a
        // short line. An empty first field does count as a name.
        if (!record->name) {
            engine::log::Error("GFileManager.LoadBundlesInfo: skipped a line of fewer than seven fields: " + std::string(line));
            continue;
        }
        held_.erase(*record->name);  // memory holds what the disk holds again
        // Puts in a new object, unlike Merge, so anyone holding the earlier record no longer sees
        // changes. When a name occurs twice in the file, the last line wins but keeps the first
        // one's place.
        _storageBundlesInfo->Put(*record->name, record);
    }
    RegisterTicker();
}

// Copies into the object held under the name, so its holders see the change; a new name
// stores the given object itself.
static void Merge(BundleInfoMap& map, const GFileBundleInfoPtr& newInfo) {
    if (!newInfo) throw engine::NullReferenceException();
    // A record without a name is filed under the empty string.
    const std::string key = newInfo->NameOrEmpty();
    // Passing the held object itself is harmless, as Update returns at once for its own address.
    if (auto held = map.Find(key)) held->Update(*newInfo);
    else map.Put(key, newInfo);
}

void GFileManager::UpdateStorageBundleInfo(const GFileBundleInfoPtr& newInfo) { Merge(*_storageBundlesInfo, newInfo); }
void GFileManager::UpdateCDNBundleInfo(const GFileBundleInfoPtr& newInfo) { Merge(*_cdnBundlesInfo, newInfo); }

GFileBundleInfoPtr GFileManager::GetBundleInfo(const std::string& name) const { return _storageBundlesInfo->Find(name); }

bool GFileManager::HasBundleInfoOnStorage(const std::string& name) const {
    auto r = _storageBundlesInfo->Find(name);
    // A known record whose location is neither of these, such as CDN, counts as not stored.
    return r && (r->location == BundleStorageLocation::STREAMINGASSETS || r->location == BundleStorageLocation::STORAGE);
}

std::vector<GFileBundleInfoPtr> GFileManager::GetBundlesByTags(const std::string& tag) const {
    std::vector<GFileBundleInfoPtr> out;
    _storageBundlesInfo->ForEach([&](const GFileBundleInfoPtr& r) {
        if (r->bundleTag == tag) out.push_back(r);
    });
    return out;
}

std::vector<GFileBundleInfoPtr> GFileManager::GetCDNBundlesByTags(const std::string& tag) const {
    std::vector<GFileBundleInfoPtr> out;
    _storageBundlesInfo->ForEach([&](const GFileBundleInfoPtr& r) {
        // CDN here is the location noted in the storage catalogue; the server's catalogue in
        // _cdnBundlesInfo is not consulted.
        if (r->bundleTag == tag && r->location == BundleStorageLocation::CDN) out.push_back(r);
    });
    return out;
}

float GFileManager::GetSizeByTags(const std::string& tag) const {
    float total = 0;
    // Adds up only what is still to be downloaded. The sum is a float, so above 16777216 bytes it
    // is approximate.
    for (const auto& r : GetBundlesByTags(tag))
        if (r->location == BundleStorageLocation::CDN) total += static_cast<float>(r->byteSize);
    return total;
}

std::vector<GFileBundleInfoPtr> GFileManager::GetStorageBundleInfoListBySubpackage(const std::string& tag) const { return GetBundlesByTags(tag); }

std::string GFileManager::CatalogueText() const {
    std::string text;
    _storageBundlesInfo->ForEach([&](const GFileBundleInfoPtr& live) {
        GFileBundleInfoPtr r = live;
        // A name in held_ is written as its held record, not the live one. If a file has already
        // turned STORAGE in memory during an unfinished update, the disk still gets the old
        // build's line.
        if (auto it = held_.find(live->NameOrEmpty()); it != held_.end()) r = it->second;
        // A null held record means the disk does not have this name yet, so the line is left out
        // until the hold ends.
        if (!r) return;
        if (!r->CanBeWrittenAsLine()) {
            // Its "|" or line break would shift every field of the file.
            engine::log::Error("GFileManager: not written to " + std::string(FILENAME_FILES_TXT) + ", a field holds \"|\" or a line break: " +
                               r->NameOrEmpty());
            // Leaves only the lambda, so the remaining records are still written.
            return;
        }
        text += r->Output();
        text += '\n';
    });
    return text;
}

bool GFileManager::TryWriteStorageCatalogue() {
    // Returning false keeps the dirty mark set in OnTick, so the write is tried again after the
    // switch.
    if (switching_) return false;
    const std::string path = GetBundlesInfoConfigPersistentDataPath();
    try {
        engine::files::CreateDirectory(engine::files::DirectoryName(path));
        writer_->WriteNow(path, CatalogueText());  // temporary file renamed over the old one
        return true;
    } catch (const engine::Exception& e) {
        engine::log::Error("GFileManager: cannot write " + path + ": " + e.Message());
        return false;
    }
}

void GFileManager::WriteStorageCatalogueDurably(std::function<void()> then) {
    const std::string path = GetBundlesInfoConfigPersistentDataPath();
    // The text is formed now, on the calling thread; catalogue changes made after this call are
    // not in this write.
    const std::string text = CatalogueText();
    try {
        engine::files::CreateDirectory(engine::files::DirectoryName(path));
    } catch (const engine::Exception&) {
        // the write reports it
    }
    // The callback captures the path and `then` but not the manager. It runs `then` after a failed
    // write as well, so the caller's sequence goes on but learns nothing of the failure.
    writer_->Write(path, std::vector<uint8_t>(text.begin(), text.end()), [path, then = std::move(then)](const std::string& error) {
        if (!error.empty()) engine::log::Error("GFileManager: cannot write " + path + ": " + error);
        if (then) then();
    });
}

// Leaves the dirty mark as it is, so a pending mark still causes a write at the next check.
void GFileManager::WriteStorageBundlesInfoToFilesTxt() { TryWriteStorageCatalogue(); }

void GFileManager::OnTick() {
    const float now = engine::GameClock().Time();
    // With the last check at 30, a tick at 45 still returns and the first one past 45 goes on.
    if (now - _writeBundleInfoTime <= WriteBackInterval) return;
    // Set before the write is tried, so a failing disk is retried once per interval and not every
    // frame.
    _writeBundleInfoTime = now;
    engine::log::Info("GFileManger.OnTick");
    // The mark stays set until the file is on disk, so a failed write is tried again.
    if (_writeBundleInfoDirty && TryWriteStorageCatalogue()) _writeBundleInfoDirty = false;
}

void GFileManager::SetStorageBundlesInfo(BundleInfoMapPtr map) {
    // The queries use the map without a null test, so null is refused here and the old map stays
    // in place.
    if (!map) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'StorageBundlesInfo')");
    // Swaps the whole map: code that kept the previous pointer goes on seeing the old catalogue.
    // The dirty mark and held_ are not touched.
    _storageBundlesInfo = std::move(map);
}

void GFileManager::SetCDNBundlesInfo(BundleInfoMapPtr map) {
    if (!map) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'CDNBundlesInfo')");
    _cdnBundlesInfo = std::move(map);
}

}  // namespace Rare
