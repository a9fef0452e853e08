#pragma once
// The process-wide keeper of the bundle catalogue: the storage catalogue (the data folder's
// "bundleFiles.txt", the only one written back) and the content-delivery catalogue (the server's
// last read copy), the package and data-folder paths, the 15-second write-back, the hot-update
// check and downloads, and whole-file copies. Main thread only: loaders complete from the tick
// list, so every catalogue change and callback happens there. Downloaded files are made durable
// on writer threads (DataFolderWriter), whose completions come back on the main thread: a record
// turns STORAGE only once its file is durable, and the catalogue written afterwards names only
// such files. A start-up update (DownloadFilesByBundleInfo) keeps the catalogue, the build
// version and the bundle table on disk on the old build until its last file is durable, then
// switches them in that order (PendingUpdate). The asynchronous operations and the tick
// registration need the manager to be held by a std::shared_ptr.
//
// Where each group lives:
//   GFileManager.cpp            paths, catalogue load and queries, the write-back
//   GFileManagerTicker.cpp      the tick-list entry (write-back check every frame)
//   GFileManagerHotUpdate.cpp   the build-version check, the catalogue comparison, downloads,
//                               the switch to a new build
//   GFileManagerCopies.cpp      whole-file copies, single downloads, cache files
//   GFileManagerLoads.cpp       reads through loaders (package copies, single downloads)
//   GFileManagerTidy.cpp        the start-up tidy of the data folder
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ByteArray.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "kernel/tick/ITicker.h"
#include "resources/BundleCatalogue.h"
#include "update/BundleInfoMap.h"
#include "update/GFileBundleInfo.h"

class GAssetBundleLoader;
class GBaseLoader;
class GBinaryLoader;
class GLoaderQueue;

namespace Rare {

class DataFolderWriter;

class GFileManager : public engine::Object, public ITicker, public BundleCatalogue {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;
    using OnErrorDelegate = engine::Delegate<void()>;
    using OnItemCompleteDelegate = engine::Delegate<void()>;
    using OnCompareCDNBuildVersionResult = engine::Delegate<void(bool needDownloadapp)>;
    using OnCompareCDNResult = engine::Delegate<void(std::vector<GFileBundleInfoPtr> diffFilesInfo, float totalByteSize)>;
    using OnLoadQueueProgressDelegate = engine::Delegate<void(std::shared_ptr<GLoaderQueue> queue)>;
    using OnLoadQueueCompleteDelegate = engine::Delegate<void(std::shared_ptr<GLoaderQueue> queue)>;
    // DownloadBundleByTag: size still to download, bytes so far, files, files arrived; and the end.
    using OnTagProgress = engine::Delegate<void(float totalSize, float loadedSize, int32_t fileCount, int32_t loadedCount)>;
    using OnTagComplete = engine::Delegate<void(bool allArrived)>;
    using OnDownLoadFileComplete = engine::Delegate<void(engine::ByteArrayPtr bytes)>;

    static constexpr const char* FILENAME_FILES_TXT = "bundleFiles.txt";
    static constexpr const char* FILENAME_BUILDVERSION_TXT = "buildversion.txt";
    static constexpr const char* FILENAME_BUNDLESTABLE_TXT = "bundles_table.txt";
    static constexpr const char* FILENAME_APPCONFIG_JSON = kAppConfigFileName;
    // Seconds of game time between two write-back checks.
    static constexpr float WriteBackInterval = 15.0f;

    std::string cdnBuildVersion;
    std::string storageBuildVersion;

    GFileManager();
    static std::shared_ptr<GFileManager> GetInstance();

    // --- paths; each only forms the text ---
    std::string GetBundlesInfoConfigStreamingAssetsPath() const;
    std::string GetBundlesInfoConfigPersistentDataPath() const;
    std::string GetBuildVersionConfigStreamingAssetsPath() const;
    std::string GetBuildVersionConfigPersistentDataPath() const;
    std::string GetBundlesTableConfigStreamingAssetsPath() const;
    std::string GetBundlesTableConfigPersistentDataPath() const;
    std::string GetAppConfigJSONPath() const;

    // --- the catalogues ---
    void LoadBundlesInfo();
    void UpdateStorageBundleInfo(const GFileBundleInfoPtr& newInfo);
    void UpdateCDNBundleInfo(const GFileBundleInfoPtr& newInfo);
    GFileBundleInfoPtr GetBundleInfo(const std::string& name) const;
    bool HasBundleInfoOnStorage(const std::string& name) const;
    std::vector<GFileBundleInfoPtr> GetBundlesByTags(const std::string& tag) const;
    std::vector<GFileBundleInfoPtr> GetCDNBundlesByTags(const std::string& tag) const;
    float GetSizeByTags(const std::string& tag) const;
    std::vector<GFileBundleInfoPtr> GetStorageBundleInfoListBySubpackage(const std::string& tag) const;
    // Replaces the data folder's "bundleFiles.txt" at once; a failure is logged.
    void WriteStorageBundlesInfoToFilesTxt();
    void SetWriteBundleInfoDirty() { _writeBundleInfoDirty = true; }

    // What the resource manager reads and stores through the catalogue.
    std::optional<CatalogueRecord> FindRecord(const std::string& fileName) const override;
    void StoreDownloadedBundle(const std::string& fileName, const std::vector<uint8_t>& bytes) override;

    // The write-back check, every frame once the catalogue was loaded.
    void OnTick() override;
    void OnLateTick() override {}

    const BundleInfoMapPtr& GetStorageBundlesInfo() const { return _storageBundlesInfo; }
    void SetStorageBundlesInfo(BundleInfoMapPtr map);
    const BundleInfoMapPtr& GetCDNBundlesInfo() const { return _cdnBundlesInfo; }
    void SetCDNBundlesInfo(BundleInfoMapPtr map);

    bool IsWriteBundleInfoDirty() const { return _writeBundleInfoDirty; }
    bool IsCDNBundlesInfoInitialized() const { return _initalizedCDNBundlesInfo; }

    // --- hot update: each starts its reads and reports through its callbacks ---
    // onError once per failed read (a version text that does not parse counts as one), then
    // onCompareResult(Build parts differ) once both reads ended.
    void CompareCDNBuildVersion(const std::string& cdnBuildVersionURL, OnCompareCDNBuildVersionResult onCompareResult,
                                OnErrorDelegate onError);
    void CacheCDNBundleInfo(const std::string& cdnFilesURL, OnCompleteDelegate onCompleteDelegate);
    // The start-up files that differ from the server's; onError when the server's catalogue
    // cannot be read.
    void CompareFiles(const std::string& cdnFilesURL, OnCompareCDNResult onCompareResult, OnErrorDelegate onError = {});
    // Files are tried at every base in turn; one of the wrong size (or MD5, when the package
    // declares MD5 hashes) fails like a failed request. The catalogue is written before the end:
    // on the new build when every file arrived, else on the old one, with what arrived kept in
    // the side record so that the next call resumes without fetching those files again.
    void DownloadFilesByBundleInfo(const std::vector<std::string>& prefixURL, const std::vector<GFileBundleInfoPtr>& downloadInfoArray,
                                   OnLoadQueueProgressDelegate onProgress, OnLoadQueueCompleteDelegate onComplete);
    // complete(true) only when every file of the group that was not stored arrived.
    void DownloadBundleByTag(const std::string& tag, OnTagProgress progress, OnTagComplete complete);
    // Keeps a bundle fetched from the server: the loader must have kept its downloaded bytes.
    void WriteBundleToStorageAndUpdateBundleInfo(const std::string& name, const std::shared_ptr<GAssetBundleLoader>& loader);
    // The same with the (verified) bytes themselves, for the resource manager.
    void WriteBundleToStorageAndUpdateBundleInfo(const std::string& name, const std::vector<uint8_t>& bytes);
    std::vector<GFileBundleInfoPtr> GetBundleInfoListDifferFromCDNBundleInfo(const std::vector<GFileBundleInfoPtr>& bundlesInfo) const;

    // --- whole files ---
    // A destFolderPath ending in "/" is a folder (the source's file name is kept); otherwise it is
    // the destination file itself. On the Android player the package is read through loaders and
    // the calls return before the copies are done; elsewhere they copy at once.
    void CopyFile(const std::string& sourceFile, const std::string& destFolderPath, OnCompleteDelegate onComplete = {});
    void CopyFiles(const std::vector<std::string>& sourceFilePathArray, const std::string& destFolderPath,
                   OnCompleteDelegate onComplete = {}, OnItemCompleteDelegate onItemComplete = {});
    // Fetches filePath + "/" + fileName into the data folder's file fileName.
    void DownLoadFile(const std::string& filePath, const std::string& fileName, OnDownLoadFileComplete complete);
    bool HasCacheFile(const std::string& fileName) const;
    engine::ByteArrayPtr ReadCacheFile(const std::string& fileName) const;

    // At start-up, before anything reads the data folder: finishes a switch to a new build that
    // was cut short, and removes what interrupted writes of this shell left behind (temporary
    // files of other processes, staged files that no side record names).
    void TidyDataFolder();

    // Folder/name join of the catalogue's paths and download URLs: one "/" between the parts,
    // left out when the first already ends in "/".
    static std::string Join(const std::string& first, const std::string& second);

private:
    using QueueHandler = std::function<void(const std::shared_ptr<GLoaderQueue>&)>;
    using DownloadEnd = std::function<void(const std::shared_ptr<GLoaderQueue>&, bool allArrived)>;
    struct UpdateRun;
    using UpdateRunPtr = std::shared_ptr<UpdateRun>;

    std::shared_ptr<GFileManager> Self();
    // One line of the server's catalogue; none (and an error log) for a line without a name or
    // with a file name that is not plain.
    static GFileBundleInfoPtr ReadServerRecord(std::string_view piece);
    static GFileBundleInfoPtr GetBundleInfoFormArray(const std::vector<GFileBundleInfoPtr>& infoArray, const std::string& name);
    // `resumeFrom`, when not empty, is a data-folder file that an earlier launch stored: it is
    // read first, and the bases only when it fails the size or digest check.
    static std::shared_ptr<GBinaryLoader> MakeBundleDownload(const std::vector<std::string>& bases, const GFileBundleInfo& record,
                                                             const std::string& resumeFrom);
    // startUpUpdate: the files are one update that switches the build once all arrived.
    void DownloadRecords(const std::vector<std::string>& bases, std::vector<GFileBundleInfoPtr> records, QueueHandler onProgress,
                         DownloadEnd onEnd, bool startUpUpdate);
    void OnFileDownloaded(const UpdateRunPtr& run, const std::shared_ptr<GBaseLoader>& loader);
    // The file lands durably first; then the record turns STORAGE.
    void OnFileStored(const UpdateRunPtr& run, const GFileBundleInfoPtr& record, const std::string& file, const std::string& error);
    void WriteSideRecord(const UpdateRunPtr& run);
    void FinishRun(const UpdateRunPtr& run);
    void SwitchToNewBuild(const UpdateRunPtr& run);
    // Whether a file of a start-up update must wait for the switch: a data-folder file the old
    // build reads under that name.
    bool MustStage(const std::string& file) const;
    // Writes a file of the data folder through a temporary file on a writer thread; stored(false)
    // (and an error log) when the name is not plain or the write failed.
    void StoreInDataFolder(const std::string& fileName, std::vector<uint8_t> bytes, std::function<void(bool)> stored);
    static std::string CopyDestination(const std::string& sourceFile, const std::string& destFolderPath, bool destIsFolder);
    // A copy onto its own source would destroy it: refused with an error log.
    static bool IsSelfCopy(const std::string& sourceFile, const std::string& destination);
    void CopyFileThroughLoader(const std::string& sourceFile, const std::string& destination, OnCompleteDelegate onComplete);
    void CopyFilesThroughLoaders(const std::vector<std::string>& sources, const std::string& destFolderPath, bool destIsFolder,
                                 OnCompleteDelegate onComplete, OnItemCompleteDelegate onItemComplete);
    // Joins the tick list for every frame; a second call keeps the one entry.
    void RegisterTicker();
    // The catalogue as the data folder is to hold it: records of a start-up update that has not
    // switched as they were before it.
    std::string CatalogueText() const;
    // Writes the storage catalogue; false (and an error log) when the file could not be written
    // or a switch to a new build is under way (its own catalogue goes first).
    bool TryWriteStorageCatalogue();
    // The same on a writer thread.
    void WriteStorageCatalogueDurably(std::function<void()> then);
    // The data folder joined with a plain name from outside; empty (and an error log) otherwise.
    std::string DataFolderFileFor(const std::string& fileName, const char* what) const;

    BundleInfoMapPtr _storageBundlesInfo;
    BundleInfoMapPtr _cdnBundlesInfo;
    std::shared_ptr<DataFolderWriter> writer_;
    // Records of start-up updates that have not switched, as the catalogue on disk has them
    // (null: the catalogue on disk lacks the name).
    std::unordered_map<std::string, GFileBundleInfoPtr> held_;
    bool switching_ = false;
    bool _initalizedCDNBundlesInfo = false;
    bool _writeBundleInfoDirty = false;
    float _writeBundleInfoTime = 0;
};

}  // namespace Rare
