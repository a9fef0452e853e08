// The hot-update half of the catalogue manager: the build-version check against the server, the
// comparison with the server's catalogue, and bundle downloads through loader queues.
#include <algorithm>
#include <cctype>

#include "common/PlatformUtil.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Md5.h"
#include "kernel/state/KernelState.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GBinaryLoader.h"
#include "resources/GLoaderQueue.h"
#include "resources/GTextLoader.h"
#include "update/BuildVersion.h"
#include "common/Util.h"
#include "update/CatalogueText.h"
#include "update/DataFolderWriter.h"
#include "update/GFileManager.h"
#include "update/PendingUpdate.h"
#include "update/ResourcePathSource.h"

namespace Rare {

namespace {

// Letter case is ignored, so "AB12" equals "ab12". The sizes are compared first because std::equal
// with three iterators would read past a shorter b, and the casts are there because tolower is
// undefined for negative char values.
bool SameHexDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The cast is unchecked, so pass nothing but a GTextLoader. A loader without text gives an empty
// string, which callers then treat like an empty file.
std::string TextOf(const std::shared_ptr<GBaseLoader>& loader) {
    auto text = std::static_pointer_cast<GTextLoader>(loader)->GetText();
    return text.value_or(std::string());
}

std::shared_ptr<GTextLoader> TextLoader(const std::string& url, int32_t timeOut = 0) {
    auto loader = std::make_shared<GTextLoader>();
    loader->SetUrl(url);
    loader->SetTimeOut(timeOut);
    return loader;
}

}  // namespace

// Callbacks capture this pointer to keep the manager alive until they have run. It needs a manager
// that is already owned by a shared_ptr.
std::shared_ptr<GFileManager> GFileManager::Self() { return std::static_pointer_cast<GFileManager>(shared_from_this()); }

// --- build version ---

void GFileManager::CompareCDNBuildVersion(const std::string& cdnBuildVersionURL, OnCompareCDNBuildVersionResult onCompareResult,
                                          OnErrorDelegate onError) {
    // Both loader callbacks fill this and the queue's completion reads it. A member stays empty
    // when its text was not loaded or did not parse.
    struct Check {
        std::optional<BuildVersion> server, storage;
    };
    auto check = std::make_shared<Check>();
    auto self = Self();
    // A text that does not parse counts as a failed read: its error comes before the result.
    auto read = [onError](const char* whose, const std::string& text, std::optional<BuildVersion>& into) {
        // A failed parse also empties the target. The callers return on false, so the version the
        // manager held before is kept.
        into = BuildVersion::Parse(text);
        if (into) return true;
        engine::log::Error(std::string("GFileManager: ") + whose + " build version does not parse: \"" + text + "\"");
        if (onError) onError();
        return false;
    };
    auto server = TextLoader(cdnBuildVersionURL, 2);
    server->OnLoadComplete += [self, check, read](std::shared_ptr<GBaseLoader> l) {
        if (!read("the server's", TextOf(l), check->server)) return;
        self->cdnBuildVersion = check->server->Normalised();
        KernelState::onlineBuildVersion = self->cdnBuildVersion;
    };
    auto storage = TextLoader(GetInstance()->GetBuildVersionConfigPersistentDataPath());
    storage->OnLoadComplete += [self, check, read](std::shared_ptr<GBaseLoader> l) {
        if (!read("the data folder's", TextOf(l), check->storage)) return;
        self->storageBuildVersion = check->storage->Normalised();
    };
    auto queue = std::make_shared<GLoaderQueue>();
    queue->AddLoader(server);
    queue->AddLoader(storage);
    queue->OnLoadError = [onError](std::shared_ptr<GLoaderQueue>) {
        if (onError) onError();
    };
    queue->OnLoadComplete = [check, onCompareResult](std::shared_ptr<GLoaderQueue>) {
        // Both versions must be present before their build parts are compared. A result of false
        // therefore also covers a version that could not be read, and callers have to look at
        // onError to tell the two cases apart.
        const bool needDownloadapp = check->server && check->storage && BuildPartDiffers(*check->server, *check->storage);
        if (onCompareResult) onCompareResult(needDownloadapp);
    };
    queue->Load();
}

// --- the server's catalogue ---

GFileBundleInfoPtr GFileManager::ReadServerRecord(std::string_view piece) {
    auto r = std::make_shared<GFileBundleInfo>();
    r->Parse(piece);
    // An unset name is how Parse shows that it did not accept the line. The check must come before
    // the name is dereferenced in the message below.
    if (!r->name) {
        engine::log::Error("GFileManager: skipped a server catalogue line of fewer than seven fields: " + std::string(piece));
        return nullptr;
    }
    if (!engine::files::IsPlainName(r->nameWithHash)) {
        // nameWithHash becomes a data-folder path and a download URL.
        engine::log::Error("GFileManager: refused the server's record " + *r->name + ": \"" + r->nameWithHash +
                           "\" is not a plain file name");
        return nullptr;
    }
    return r;
}

void GFileManager::CacheCDNBundleInfo(const std::string& cdnFilesURL, OnCompleteDelegate onCompleteDelegate) {
    // The flag is set once a server catalogue has been read, here or in CompareFiles. From then on
    // a call completes at once and sends no request.
    if (_initalizedCDNBundlesInfo) {
        if (onCompleteDelegate) onCompleteDelegate();
        return;
    }
    auto self = Self();
    auto loader = TextLoader(cdnFilesURL);
    loader->OnLoadComplete += [self, onCompleteDelegate](std::shared_ptr<GBaseLoader> l) {
        // The pieces are string_views, so the text is held in a local that outlives the loop.
        const std::string text = TextOf(l);
        for (std::string_view piece : SplitAtLineFeeds(text)) {
            if (piece.empty()) continue;
            if (auto r = ReadServerRecord(piece)) self->UpdateCDNBundleInfo(r);
        }
        self->_initalizedCDNBundlesInfo = true;
        if (onCompleteDelegate) onCompleteDelegate();
    };
    loader->Load();
}

// Merges the server's records into the CDN catalogue and works out what start-up must fetch. A
// record already known to the storage catalogue is fetched when its hash differs, an unknown one
// regardless of hash, and in both cases only when its loactionType is Local.
void GFileManager::CompareFiles(const std::string& cdnFilesURL, OnCompareCDNResult onCompareResult, OnErrorDelegate onError) {
    auto self = Self();
    auto loader = TextLoader(cdnFilesURL);
    loader->OnLoadComplete += [self, onCompareResult](std::shared_ptr<GBaseLoader> l) {
        const std::string text = TextOf(l);
        std::vector<GFileBundleInfoPtr> downloads;
        for (std::string_view piece : SplitAtLineFeeds(text)) {
            if (piece.empty()) continue;
            auto r = ReadServerRecord(piece);
            if (!r) continue;
            self->UpdateCDNBundleInfo(r);
            const bool startUp = r->loactionType == BundleLocation::Local;
            bool download = false;
            if (auto s = self->GetBundleInfo(*r->name)) {
                // With a stored hash "aa" and a server hash "bb", a Local record is downloaded and
                // another kind is left as it is. The stored hash is not updated here, because it
                // must go on describing the file that is present until the new one is stored.
                download = startUp && s->crcOrMD5Hash != r->crcOrMD5Hash;
                if (s->bundleTag != r->bundleTag) {
                    s->bundleTag = r->bundleTag;
                    self->SetWriteBundleInfoDirty();
                }
            } else {
                // A record new to the storage catalogue is entered right away if it lives on the
                // CDN, so later lookups by name find it even when start-up does not download it.
                if (r->location == BundleStorageLocation::CDN) {
                    self->UpdateStorageBundleInfo(r);
                    self->SetWriteBundleInfoDirty();
                }
                download = startUp;
            }
            if (download) {
                // The download list gets its own copies, because storing a file later sets the
                // record's location to STORAGE. That change must not reach the record parsed from
                // the server's text.
                auto d = std::make_shared<GFileBundleInfo>();
                d->Update(*r);
                d->location = BundleStorageLocation::CDN;
                downloads.push_back(d);
            }
        }
        self->_initalizedCDNBundlesInfo = true;
        // The sum is kept in 64 bits and turned into a float once at the end. Above 16777216 bytes
        // a float cannot hold every whole number, so the reported total may be rounded.
        int64_t total = 0;
        for (const auto& d : downloads) total += d->byteSize;
        if (onCompareResult) onCompareResult(downloads, static_cast<float>(total));
    };
    // Without this report an unreadable server catalogue would leave start-up waiting.
    loader->OnLoadError += [onError](std::shared_ptr<GBaseLoader>) {
        if (onError) onError();
    };
    loader->Load();
}

std::vector<GFileBundleInfoPtr> GFileManager::GetBundleInfoListDifferFromCDNBundleInfo(const std::vector<GFileBundleInfoPtr>& bundlesInfo) const {
    std::vector<GFileBundleInfoPtr> out;
    for (const auto& b : bundlesInfo) {
        if (!b) throw engine::NullReferenceException();
        // A record the server does not list is left out. One that is listed is returned if it
        // still lives on the CDN, even with equal hashes, or if the hashes differ.
        auto c = _cdnBundlesInfo->Find(b->NameOrEmpty());
        if (c && (b->location == BundleStorageLocation::CDN || b->crcOrMD5Hash != c->crcOrMD5Hash)) out.push_back(b);
    }
    return out;
}

// --- downloads ---

GFileBundleInfoPtr GFileManager::GetBundleInfoFormArray(const std::vector<GFileBundleInfoPtr>& infoArray, const std::string& name) {
    // The first match wins. A null entry is skipped, and a record with an unset name equals no
    // string, not even an empty one.
    for (const auto& r : infoArray)
        if (r && r->name == name) return r;
    return nullptr;
}

// One call's downloads. A start-up update also keeps what the catalogue on disk must go on
// showing until it switches, and what an earlier launch left of it.
struct GFileManager::UpdateRun {
    bool startUpUpdate = false;
    // Counts the records asked for, including those refused before the queue starts. With three
    // records and one refused, at most two arrive, so the run cannot count as complete.
    size_t expected = 0;
    size_t writing = 0;  // files whose write has not landed
    bool queueEnded = false;
    // sideRecordAgain remembers that files arrived during a side record write, so that another
    // write follows it.
    bool sideRecordWriting = false, sideRecordAgain = false;
    std::shared_ptr<const std::vector<GFileBundleInfoPtr>> records;
    std::shared_ptr<GLoaderQueue> queue;
    // Holds copies made at the moment of storing, each with the file name actually written, which
    // may be a staged one.
    std::vector<PendingUpdate::Arrival> arrived;
    std::unordered_map<std::string, std::string> resumeFiles;  // record name -> file an earlier launch stored
    // Emptied when the run ends, which is also how FinishRun knows that the end has been reported.
    DownloadEnd onEnd;
};

namespace {

// All four fields must agree before a file from an earlier launch is reused. If the server has
// since published another hash or size for the name, the old file is not offered. Location and tag
// do not count, as they say nothing about the content.
bool SameFile(const GFileBundleInfo& a, const GFileBundleInfo& b) {
    return a.name == b.name && a.nameWithHash == b.nameWithHash && a.byteSize == b.byteSize && a.crcOrMD5Hash == b.crcOrMD5Hash;
}

GFileBundleInfoPtr CopyOf(const GFileBundleInfo& r) {
    auto c = std::make_shared<GFileBundleInfo>();
    c->Update(r);
    return c;
}

std::string FileUrl(const std::string& path) { return "file://" + path; }

}  // namespace

// Be ready for the callback to run before this returns: a refused name reports false at once.
// Otherwise the result comes from the writer's callback, and true means the write reported no
// error.
void GFileManager::StoreInDataFolder(const std::string& fileName, std::vector<uint8_t> bytes, std::function<void(bool)> stored) {
    const std::string path = DataFolderFileFor(fileName, "file name");
    if (path.empty()) {
        stored(false);
        return;
    }
    try {
        engine::files::CreateDirectory(engine::files::DirectoryName(path));
    } catch (const engine::Exception&) {
        // the write reports it
    }
    // The old file stays whole until the new one is complete.
    writer_->Write(path, std::move(bytes), [path, stored = std::move(stored)](const std::string& error) {
        if (!error.empty()) engine::log::Error("GFileManager: cannot write " + path + ": " + error);
        stored(error.empty());
    });
}

std::shared_ptr<GBinaryLoader> GFileManager::MakeBundleDownload(const std::vector<std::string>& bases, const GFileBundleInfo& record,
                                                                const std::string& resumeFrom) {
    auto loader = std::make_shared<GBinaryLoader>();
    loader->SetName(record.NameOrEmpty());
    std::vector<std::string> urls;
    // The stored file goes in front of the bases. With a stored file and two bases there are three
    // addresses, tried in that order, so the network is used only if the stored copy fails.
    if (!resumeFrom.empty()) urls.push_back(FileUrl(resumeFrom));
    for (const auto& base : bases) urls.push_back(Join(base, record.nameWithHash));
    // front() needs at least one address. Both public download methods see to it: one throws on an
    // empty base list, the other stops when there are records but no bases.
    loader->SetUrl(urls.front());
    loader->SetFallbackUrl(std::move(urls));
    // A file of the wrong size or digest fails like a failed request, so the next base is tried;
    // a body past the size is cut off as it arrives.
    const int64_t size = record.byteSize;
    // A size of zero or less sets no limit and skips the length check below, which leaves the
    // digest, if enabled, as the remaining test.
    if (size > 0) loader->SetMaxBytes(static_cast<uint64_t>(size));
    const std::string hash = record.HashOrEmpty();
    // The setting is read when the loader is made, so a change during the download does not affect
    // this check.
    const bool md5 = ResourcePathSource::Get().Md5BundleHash();
    loader->SetContentCheck([size, hash, md5](const GBinaryLoader& l) {
        // Read in place: a copy of every body would cost the frame its allocation.
        const auto& request = l.request();
        if (!request || !request->downloadHandler) return false;
        const std::vector<uint8_t>* bytes = &request->downloadHandler->data();
        if (size > 0 && static_cast<int64_t>(bytes->size()) != size) {
            engine::log::Error("GFileManager: " + l.GetName() + " arrived with " + std::to_string(bytes->size()) + " bytes instead of " +
                               std::to_string(size));
            return false;
        }
        if (md5 && !SameHexDigest(engine::text::Md5Hex(*bytes), hash)) {
            engine::log::Error("GFileManager: " + l.GetName() + " arrived with an MD5 other than " + hash);
            return false;
        }
        return true;
    });
    return loader;
}

// Tells whether writing the file under its own name would disturb the build on disk. If a record
// moves from "a_1" to "a_2", "a_2" is not in use and can be written directly; if the new content
// is again called "a_1", it has to be staged.
bool GFileManager::MustStage(const std::string& file) const {
    if (file == FILENAME_BUILDVERSION_TXT || file == FILENAME_BUNDLESTABLE_TXT) return true;
    bool inUse = false;
    _storageBundlesInfo->ForEach([&](const GFileBundleInfoPtr& live) {
        GFileBundleInfoPtr r = live;
        // A held record replaces the live one, because it is what the catalogue on disk still
        // shows. A null hold means the name is not in that catalogue, so it protects no file.
        if (auto it = held_.find(live->NameOrEmpty()); it != held_.end()) r = it->second;
        if (r && r->location == BundleStorageLocation::STORAGE && r->nameWithHash == file) inUse = true;
    });
    return inUse;
}

void GFileManager::DownloadRecords(const std::vector<std::string>& bases, std::vector<GFileBundleInfoPtr> records, QueueHandler onProgress,
                                   DownloadEnd onEnd, bool startUpUpdate) {
    auto self = Self();
    auto run = std::make_shared<UpdateRun>();
    run->startUpUpdate = startUpUpdate;
    run->queue = std::make_shared<GLoaderQueue>();
    run->records = std::make_shared<const std::vector<GFileBundleInfoPtr>>(std::move(records));
    run->expected = run->records->size();
    run->onEnd = std::move(onEnd);
    if (startUpUpdate) {
        // What an earlier launch stored of this same update is read from the data folder first.
        const std::string side = Join(DOVoruruvod::Util::DataPath(), PendingUpdate::FILENAME);
        PendingUpdate earlier;
        try {
            if (engine::files::FileExists(side)) earlier = PendingUpdate::Parse(engine::files::ReadText(side));
        } catch (const engine::Exception& e) {
            engine::log::Error("GFileManager: cannot read " + side + ": " + e.Message());
        }
        for (const auto& d : *run->records) {
            if (!d) continue;
            // An earlier arrival is matched by content, not just by name. If several match, the
            // last one listed is kept.
            for (const auto& a : earlier.arrived)
                if (SameFile(*a.record, *d)) run->resumeFiles[d->NameOrEmpty()] = a.file;
        }
    }
    // A refused record is skipped but stays in the expected count, so the other files still
    // download and the run ends as incomplete.
    for (const auto& d : *run->records) {
        if (!d) throw engine::NullReferenceException();
        if (!engine::files::IsPlainName(d->nameWithHash)) {
            engine::log::Error("GFileManager: refused to download " + d->NameOrEmpty() + ": \"" + d->nameWithHash +
                               "\" is not a plain file name");
            continue;
        }
        if (d->nameWithHash == FILENAME_FILES_TXT || d->nameWithHash == PendingUpdate::FILENAME || PendingUpdate::IsStagedName(d->nameWithHash) ||
            engine::files::InterruptedWriteProcess(d->nameWithHash)) {
            // The catalogue's own files: a bundle stored there would replace them.
            engine::log::Error("GFileManager: refused to download " + d->NameOrEmpty() + ": \"" + d->nameWithHash +
                               "\" is a name the catalogue keeps for itself");
            continue;
        }
        if (!d->CanBeWrittenAsLine()) {
            // Stored, it would be a file that no catalogue line could name.
            engine::log::Error("GFileManager: refused to download " + d->NameOrEmpty() + ": a field holds \"|\" or a line break");
            continue;
        }
        // The catalogue on disk keeps the record as it is until the update switches.
        if (startUpUpdate && !held_.count(d->NameOrEmpty())) {
            auto s = GetBundleInfo(d->NameOrEmpty());
            // Null records that the name was absent, which is different from having no hold at
            // all.
            held_[d->NameOrEmpty()] = s ? CopyOf(*s) : nullptr;
        }
        std::string resume;
        if (auto it = run->resumeFiles.find(d->NameOrEmpty()); it != run->resumeFiles.end())
            resume = DataFolderFileFor(it->second, "stored file name");
        auto loader = MakeBundleDownload(bases, *d, resume);
        loader->OnLoadComplete += [self, run](std::shared_ptr<GBaseLoader> l) { self->OnFileDownloaded(run, l); };
        run->queue->AddLoader(loader);
    }
    // Reached with an empty list or when all records were refused. The callback gets true for the
    // empty list and false otherwise, and it runs before this method returns.
    if (run->queue->GetTotalLoadCount() == 0) {
        // A queue without loaders never reports: the end comes at once.
        TryWriteStorageCatalogue();
        run->onEnd(run->queue, run->expected == 0);
        return;
    }
    // The end of the queue is not the end of the run: downloaded files may still be on their way
    // to disk. FinishRun decides, and is asked again after each write.
    auto end = [self, run](std::shared_ptr<GLoaderQueue>) {
        run->queueEnded = true;
        self->FinishRun(run);
    };
    run->queue->OnLoadProgress = [onProgress](std::shared_ptr<GLoaderQueue> q) {
        if (onProgress) onProgress(q);
    };
    run->queue->OnLoadComplete = end;
    run->queue->Load();
}

void GFileManager::OnFileDownloaded(const UpdateRunPtr& run, const std::shared_ptr<GBaseLoader>& l) {
    // The loader carries the record's name from MakeBundleDownload, which is the link back to the
    // record. When the record or the bytes are missing, nothing is added to the arrivals and the
    // run ends as incomplete.
    auto record = GetBundleInfoFormArray(*run->records, l->GetName());
    auto bytes = std::static_pointer_cast<GBinaryLoader>(l)->GetContentBytes();
    if (!record || !bytes) return;
    std::string file = record->nameWithHash;
    if (auto it = run->resumeFiles.find(record->NameOrEmpty()); it != run->resumeFiles.end()) {
        const std::string path = DataFolderFileFor(it->second, "stored file name");
        // The loader's address tells which source delivered. If it is the stored file, no second
        // write is needed; if the loader fell back to a base, the address differs and the new
        // bytes are written below.
        if (!path.empty() && l->GetUrl() == FileUrl(path)) {
            // Read back from the data folder and checked like a download: it is durable already.
            OnFileStored(run, record, it->second, {});
            return;
        }
    }
    // Only a start-up update stages, because only it has a switch that renames staged files
    // afterwards.
    if (run->startUpUpdate && MustStage(file)) file += PendingUpdate::STAGED_SUFFIX;
    // Counted before the hand-over, since StoreInDataFolder may report at once. Counting
    // afterwards would let the unsigned counter drop below zero and wrap, and the run would not
    // end.
    ++run->writing;
    auto self = Self();
    StoreInDataFolder(file, std::move(*bytes), [self, run, record, file](bool stored) {
        --run->writing;
        self->OnFileStored(run, record, file, stored ? std::string() : std::string("not stored"));
    });
}

void GFileManager::OnFileStored(const UpdateRunPtr& run, const GFileBundleInfoPtr& record, const std::string& file, const std::string& error) {
    // A failed store adds no arrival but still reaches FinishRun, as it may be the last thing the
    // run was waiting for.
    if (error.empty()) {
        record->location = BundleStorageLocation::STORAGE;
        UpdateStorageBundleInfo(record);
        SetWriteBundleInfoDirty();
        run->arrived.push_back({CopyOf(*record), file});
        if (run->startUpUpdate) WriteSideRecord(run);
    }
    FinishRun(run);
}

// Records what has arrived so far, so that a later launch can resume. If three files arrive during
// one write, they set the flag and share a single further write.
void GFileManager::WriteSideRecord(const UpdateRunPtr& run) {
    if (run->sideRecordWriting) {
        run->sideRecordAgain = true;  // one write at a time, the last one with everything
        return;
    }
    run->sideRecordWriting = true;
    run->sideRecordAgain = false;
    PendingUpdate side;
    side.arrived = run->arrived;
    const std::string text = side.Text();
    auto self = Self();
    writer_->Write(Join(DOVoruruvod::Util::DataPath(), PendingUpdate::FILENAME), std::vector<uint8_t>(text.begin(), text.end()),
                   [self, run](const std::string& error) {
                       if (!error.empty()) engine::log::Error("GFileManager: cannot write the update's side record: " + error);
                       // Cleared before the next call, which would otherwise see a write in
                       // progress, set the flag again and return without writing. A failed write
                       // is logged and does not stop the run.
                       run->sideRecordWriting = false;
                       if (run->sideRecordAgain) self->WriteSideRecord(run);
                       else self->FinishRun(run);
                   });
}

void GFileManager::FinishRun(const UpdateRunPtr& run) {
    // Called after the queue ends, after each stored file and after the side record is written.
    // Whichever comes last passes this test, and the emptied onEnd keeps later calls from
    // reporting twice.
    if (!run->queueEnded || run->writing > 0 || run->sideRecordWriting || !run->onEnd) return;
    const bool allArrived = run->arrived.size() == run->expected;
    // With five expected and four arrived, a start-up update does not switch: it takes the path
    // below and reports false, and the holds stay in place.
    if (run->startUpUpdate && allArrived && run->expected > 0) {
        SwitchToNewBuild(run);
        return;
    }
    auto onEnd = std::move(run->onEnd);
    run->onEnd = nullptr;
    // Cleared before the write starts, so a change made while it is running marks the catalogue
    // dirty again and is not lost.
    _writeBundleInfoDirty = false;
    WriteStorageCatalogueDurably([run, onEnd, allArrived] { onEnd(run->queue, allArrived); });
}

// Turns a complete start-up update into the build on disk. The new catalogue is written under a
// staged name, then the side record with the list of renames, then the renames are made and the
// side record is removed. Each step starts in the callback of the one before.
void GFileManager::SwitchToNewBuild(const UpdateRunPtr& run) {
    auto onEnd = std::move(run->onEnd);
    run->onEnd = nullptr;
    // From here the catalogue on disk is to show this update's records.
    std::unordered_map<std::string, GFileBundleInfoPtr> released;
    // The holds must be gone before CatalogueText is called below, or the new catalogue would
    // still show the old records. They are kept in released so that abandon can put them back.
    for (const auto& a : run->arrived) {
        const std::string name = a.record->NameOrEmpty();
        if (auto it = held_.find(name); it != held_.end()) {
            released.insert(*it);
            held_.erase(it);
        }
    }
    switching_ = true;
    PendingUpdate side;
    side.arrived = run->arrived;
    const std::string catalogue = std::string(FILENAME_FILES_TXT) + std::string(PendingUpdate::STAGED_SUFFIX);
    side.moves.emplace_back(catalogue, FILENAME_FILES_TXT);
    std::vector<std::pair<std::string, std::string>> last;
    for (const auto& a : run->arrived) {
        // A file already stored under its final name needs no rename.
        if (a.file == a.record->nameWithHash) continue;
        auto& into = (a.record->nameWithHash == FILENAME_BUILDVERSION_TXT || a.record->nameWithHash == FILENAME_BUNDLESTABLE_TXT) ? last : side.moves;
        into.emplace_back(a.file, a.record->nameWithHash);
    }
    // The build version sorts ahead of the bundles table. The full list is thus the catalogue, the
    // staged bundles, the build version and the bundles table, leaving out those that were not
    // staged.
    std::sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a.second == FILENAME_BUILDVERSION_TXT && b.second != a.second; });
    side.moves.insert(side.moves.end(), last.begin(), last.end());

    const std::string folder = DOVoruruvod::Util::DataPath();
    std::vector<std::pair<std::string, std::string>> moves;
    // The side record keeps bare file names, while the writer gets full paths.
    for (const auto& [from, to] : side.moves) moves.emplace_back(Join(folder, from), Join(folder, to));
    const std::string sidePath = Join(folder, PendingUpdate::FILENAME);
    const std::string catalogueText = CatalogueText();
    const std::string sideText = side.Text();
    auto self = Self();
    // A failure before the side record names the renames leaves the old build in place.
    auto abandon = [self, run, released, onEnd](const std::string& what, const std::string& error) {
        engine::log::Error("GFileManager: the update stays on the old build, cannot write " + what + ": " + error);
        for (const auto& held : released) self->held_.insert(held);
        self->switching_ = false;
        self->WriteStorageCatalogueDurably([run, onEnd] { onEnd(run->queue, true); });
    };
    // Takes the result of the renames or of the removal. On an error the side record has not been
    // removed, so the list of renames is still there for the next launch.
    auto finish = [self, run, onEnd](const std::string& error) {
        if (!error.empty()) engine::log::Error("GFileManager: the switch to the new build ends at the next launch: " + error);
        self->switching_ = false;
        onEnd(run->queue, true);
    };
    _writeBundleInfoDirty = false;
    // The order matters: once the side record is on disk it names the staged catalogue as a
    // source, so that file has to be complete by then.
    writer_->Write(Join(folder, catalogue), std::vector<uint8_t>(catalogueText.begin(), catalogueText.end()),
                   [self, sidePath, sideText, moves, abandon, finish](const std::string& error) {
                       if (!error.empty()) return abandon(FILENAME_FILES_TXT, error);
                       self->writer_->Write(sidePath, std::vector<uint8_t>(sideText.begin(), sideText.end()),
                                            [self, sidePath, moves, abandon, finish](const std::string& error) {
                                                if (!error.empty()) return abandon(PendingUpdate::FILENAME, error);
                                                self->writer_->Move(moves, [self, sidePath, finish](const std::string& error) {
                                                    if (!error.empty()) return finish(error);
                                                    // Removed only after the renames succeeded, since it
                                                    // is the one record of which staged file belongs
                                                    // under which name.
                                                    self->writer_->Remove(sidePath, finish);
                                                });
                                            });
                   });
}

void GFileManager::DownloadFilesByBundleInfo(const std::vector<std::string>& prefixURL, const std::vector<GFileBundleInfoPtr>& downloadInfoArray,
                                             OnLoadQueueProgressDelegate onProgress, OnLoadQueueCompleteDelegate onComplete) {
    // Checked here because MakeBundleDownload takes the first address of its list without testing
    // for an empty one.
    if (prefixURL.empty()) throw engine::ArgumentException("DownloadFilesByBundleInfo: no content-delivery base to download from");
    DownloadRecords(
        prefixURL, downloadInfoArray,
        [onProgress](const std::shared_ptr<GLoaderQueue>& q) {
            if (onProgress) onProgress(q);
        },
        [onComplete](const std::shared_ptr<GLoaderQueue>& q, bool) {
            if (onComplete) onComplete(q);
        },
        true);
}

void GFileManager::DownloadBundleByTag(const std::string& tag, OnTagProgress progress, OnTagComplete complete) {
    const std::vector<std::string> bases = ResourcePathSource::Get().CDNBases();
    std::vector<GFileBundleInfoPtr> records = GetCDNBundlesByTags(tag);
    // Computed once before the download and passed unchanged to each progress call, next to the
    // queue's current figures.
    const float totalSize = GetSizeByTags(tag);
    // Without bases but also without records there is nothing to fetch. That case goes on to
    // DownloadRecords, which completes at once with true.
    if (bases.empty() && !records.empty()) {
        engine::log::Error("GFileManager.DownloadBundleByTag: no content-delivery base to download " + tag + " from");
        TryWriteStorageCatalogue();
        if (complete) complete(false);
        return;
    }
    DownloadRecords(
        bases, std::move(records),
        [progress, totalSize](const std::shared_ptr<GLoaderQueue>& q) {
            if (progress) progress(totalSize, q->GetProgressByteSize(), q->GetTotalLoadCount(), q->GetCurrentLoadedCount());
        },
        [complete](const std::shared_ptr<GLoaderQueue>&, bool allArrived) {
            if (complete) complete(allArrived);
        },
        false);
}

void GFileManager::WriteBundleToStorageAndUpdateBundleInfo(const std::string& name, const std::shared_ptr<GAssetBundleLoader>& loader) {
    if (PlatformUtil::IsRunInEditor() || !loader) return;
    auto bytes = loader->GetContentBytes();
    if (!bytes) {
        // The bundle receiver keeps no raw bytes unless asked to before the load.
        engine::log::Error("GFileManager: no downloaded bytes to store for " + name);
        return;
    }
    WriteBundleToStorageAndUpdateBundleInfo(name, *bytes);
}

void GFileManager::WriteBundleToStorageAndUpdateBundleInfo(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (PlatformUtil::IsRunInEditor()) return;
    auto c = _cdnBundlesInfo->Find(name);
    // A name the server's catalogue lacks, or whose record is not on the CDN, is ignored without a
    // message.
    if (!c || c->location != BundleStorageLocation::CDN) return;
    if (!c->CanBeWrittenAsLine()) {
        engine::log::Error("GFileManager: not stored, a field of its record holds \"|\" or a line break: " + name);
        return;
    }
    // Written first: the record turns STORAGE only once its file is durable.
    auto self = Self();
    // The bytes are copied for the write, so the caller may release its own vector as soon as this
    // returns.
    StoreInDataFolder(c->nameWithHash, bytes, [self, c](bool stored) {
        // After a failed write the catalogue is left untouched, so it does not claim a file that
        // was not stored.
        if (!stored) return;
        self->UpdateStorageBundleInfo(c);
        // The location is set on the record looked up after the update, because that is the one
        // the storage catalogue holds.
        if (auto s = self->GetBundleInfo(c->NameOrEmpty())) s->location = BundleStorageLocation::STORAGE;
        self->SetWriteBundleInfoDirty();
    });
}

}  // namespace Rare
