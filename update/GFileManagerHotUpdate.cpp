// The hot-update half of the catalogue manager: the build-version check against the server, the
// comparison with the server's catalogue, and bundle downloads through loader queues.
#include <algorithm>
#include <cctype>

#include "common/PlatformUtil.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Md5.h"
#include "kernel/ApplicationKernel.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GBinaryLoader.h"
#include "resources/GLoaderQueue.h"
#include "resources/GTextLoader.h"
#include "update/BuildVersion.h"
#include "update/CatalogueText.h"
#include "update/GFileManager.h"
#include "update/ResourcePathSource.h"

namespace Rare {

namespace {

bool SameHexDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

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

std::shared_ptr<GFileManager> GFileManager::Self() { return std::static_pointer_cast<GFileManager>(shared_from_this()); }

// --- build version ---

void GFileManager::CompareCDNBuildVersion(const std::string& cdnBuildVersionURL, OnCompareCDNBuildVersionResult onCompareResult,
                                          OnErrorDelegate onError) {
    struct Check {
        std::optional<BuildVersion> server, storage;
    };
    auto check = std::make_shared<Check>();
    auto self = Self();
    // A text that does not parse counts as a failed read: its error comes before the result.
    auto read = [onError](const char* whose, const std::string& text, std::optional<BuildVersion>& into) {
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
        ApplicationKernel::onlineBuildVersion = self->cdnBuildVersion;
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
        const bool needDownloadapp = check->server && check->storage && BuildPartDiffers(*check->server, *check->storage);
        if (onCompareResult) onCompareResult(needDownloadapp);
    };
    queue->Load();
}

// --- the server's catalogue ---

GFileBundleInfoPtr GFileManager::ReadServerRecord(std::string_view piece) {
    auto r = std::make_shared<GFileBundleInfo>();
    r->Parse(piece);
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
    if (_initalizedCDNBundlesInfo) {
        if (onCompleteDelegate) onCompleteDelegate();
        return;
    }
    auto self = Self();
    auto loader = TextLoader(cdnFilesURL);
    loader->OnLoadComplete += [self, onCompleteDelegate](std::shared_ptr<GBaseLoader> l) {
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
                download = startUp && s->crcOrMD5Hash != r->crcOrMD5Hash;
                if (s->bundleTag != r->bundleTag) {
                    s->bundleTag = r->bundleTag;
                    self->SetWriteBundleInfoDirty();
                }
            } else {
                if (r->location == BundleStorageLocation::CDN) {
                    self->UpdateStorageBundleInfo(r);
                    self->SetWriteBundleInfoDirty();
                }
                download = startUp;
            }
            if (download) {
                auto d = std::make_shared<GFileBundleInfo>();
                d->Update(*r);
                d->location = BundleStorageLocation::CDN;
                downloads.push_back(d);
            }
        }
        self->_initalizedCDNBundlesInfo = true;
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
        auto c = _cdnBundlesInfo->Find(b->NameOrEmpty());
        if (c && (b->location == BundleStorageLocation::CDN || b->crcOrMD5Hash != c->crcOrMD5Hash)) out.push_back(b);
    }
    return out;
}

// --- downloads ---

GFileBundleInfoPtr GFileManager::GetBundleInfoFormArray(const std::vector<GFileBundleInfoPtr>& infoArray, const std::string& name) {
    for (const auto& r : infoArray)
        if (r && r->name == name) return r;
    return nullptr;
}

bool GFileManager::StoreInDataFolder(const std::string& fileName, const std::vector<uint8_t>& bytes) const {
    const std::string path = DataFolderFileFor(fileName, "file name");
    if (path.empty()) return false;
    try {
        engine::files::CreateDirectory(engine::files::DirectoryName(path));
        engine::files::WriteBytes(path, bytes);  // the old file stays whole until the new one is complete
        return true;
    } catch (const engine::Exception& e) {
        engine::log::Error("GFileManager: cannot write " + path + ": " + e.Message());
        return false;
    }
}

std::shared_ptr<GBinaryLoader> GFileManager::MakeBundleDownload(const std::vector<std::string>& bases, const GFileBundleInfo& record) {
    auto loader = std::make_shared<GBinaryLoader>();
    loader->SetUrl(Join(bases.front(), record.nameWithHash));
    loader->SetName(record.NameOrEmpty());
    std::vector<std::string> urls;
    for (const auto& base : bases) urls.push_back(Join(base, record.nameWithHash));
    loader->SetFallbackUrl(std::move(urls));
    // A file of the wrong size or digest fails like a failed request, so the next base is tried;
    // a body past the size is cut off as it arrives.
    const int64_t size = record.byteSize;
    if (size > 0) loader->SetMaxBytes(static_cast<uint64_t>(size));
    const std::string hash = record.HashOrEmpty();
    const bool md5 = ResourcePathSource::Get().Md5BundleHash();
    loader->SetContentCheck([size, hash, md5](const GBinaryLoader& l) {
        auto bytes = l.GetContentBytes();
        if (!bytes) return false;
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

void GFileManager::DownloadRecords(const std::vector<std::string>& bases, std::vector<GFileBundleInfoPtr> records, QueueHandler onProgress,
                                   DownloadEnd onEnd) {
    auto self = Self();
    auto queue = std::make_shared<GLoaderQueue>();
    auto shared = std::make_shared<const std::vector<GFileBundleInfoPtr>>(std::move(records));
    auto stored = std::make_shared<size_t>(0);
    for (const auto& d : *shared) {
        if (!d) throw engine::NullReferenceException();
        if (!engine::files::IsPlainName(d->nameWithHash)) {
            engine::log::Error("GFileManager: refused to download " + d->NameOrEmpty() + ": \"" + d->nameWithHash +
                               "\" is not a plain file name");
            continue;
        }
        auto loader = MakeBundleDownload(bases, *d);
        // The per-file step: the record turns STORAGE only once its file is on disk.
        loader->OnLoadComplete += [self, shared, stored](std::shared_ptr<GBaseLoader> l) {
            auto record = GetBundleInfoFormArray(*shared, l->GetName());
            auto bytes = std::static_pointer_cast<GBinaryLoader>(l)->GetContentBytes();
            if (!record || !bytes || !self->StoreInDataFolder(record->nameWithHash, *bytes)) return;
            record->location = BundleStorageLocation::STORAGE;
            self->UpdateStorageBundleInfo(record);
            self->SetWriteBundleInfoDirty();
            ++*stored;
        };
        queue->AddLoader(loader);
    }
    const size_t expected = shared->size();
    auto end = [self, stored, expected, onEnd](std::shared_ptr<GLoaderQueue> q) {
        self->TryWriteStorageCatalogue();
        if (onEnd) onEnd(q, *stored == expected);
    };
    if (queue->GetTotalLoadCount() == 0) {
        // A queue without loaders never reports: the end comes at once.
        end(queue);
        return;
    }
    queue->OnLoadProgress = [onProgress](std::shared_ptr<GLoaderQueue> q) {
        if (onProgress) onProgress(q);
    };
    queue->OnLoadComplete = end;
    queue->Load();
}

void GFileManager::DownloadFilesByBundleInfo(const std::vector<std::string>& prefixURL, const std::vector<GFileBundleInfoPtr>& downloadInfoArray,
                                             OnLoadQueueProgressDelegate onProgress, OnLoadQueueCompleteDelegate onComplete) {
    if (prefixURL.empty()) throw engine::ArgumentException("DownloadFilesByBundleInfo: no content-delivery base to download from");
    DownloadRecords(
        prefixURL, downloadInfoArray,
        [onProgress](const std::shared_ptr<GLoaderQueue>& q) {
            if (onProgress) onProgress(q);
        },
        [onComplete](const std::shared_ptr<GLoaderQueue>& q, bool) {
            if (onComplete) onComplete(q);
        });
}

void GFileManager::DownloadBundleByTag(const std::string& tag, OnTagProgress progress, OnTagComplete complete) {
    const std::vector<std::string> bases = ResourcePathSource::Get().CDNBases();
    std::vector<GFileBundleInfoPtr> records = GetCDNBundlesByTags(tag);
    const float totalSize = GetSizeByTags(tag);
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
        });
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
    if (!c || c->location != BundleStorageLocation::CDN) return;
    // Written first: the record turns STORAGE only once its file exists.
    if (!StoreInDataFolder(c->nameWithHash, bytes)) return;
    UpdateStorageBundleInfo(c);
    if (auto s = GetBundleInfo(c->NameOrEmpty())) s->location = BundleStorageLocation::STORAGE;
    SetWriteBundleInfoDirty();
}

}  // namespace Rare
