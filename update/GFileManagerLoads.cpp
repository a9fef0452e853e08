// The catalogue manager's reads through loaders: package copies on the Android player and
// single downloads into the data folder.
#include <functional>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "resources/GBinaryLoader.h"
#include "resources/GLoaderQueue.h"
#include "update/GFileManager.h"

namespace Rare {

namespace {

// The package read of one copy: `written` after the destination was written, `failed` (with an
// error log) when the source could not be read or the destination not written.
std::shared_ptr<GBinaryLoader> CopyLoader(const std::string& source, const std::string& destination, std::function<void()> written,
                                          std::function<void()> failed) {
    auto loader = std::make_shared<GBinaryLoader>();
    loader->SetUrl(source);
    // The handlers own copies of everything they use, because they run after this function has
    // returned. The loader itself is not captured but comes in as the argument, so its own handler
    // list does not keep it alive.
    loader->OnLoadComplete += [destination, written, failed](std::shared_ptr<GBaseLoader> l) {
        auto bytes = std::static_pointer_cast<GBinaryLoader>(l)->GetContentBytes();
        try {
            // A load that ends without content still writes the destination, as an empty file, and
            // counts as written.
            engine::files::WriteBytes(destination, bytes ? *bytes : std::vector<uint8_t>());
        } catch (const engine::Exception& e) {
            engine::log::Error("GFileManager: cannot write " + destination + ": " + e.Message());
            if (failed) failed();
            // Leaving here keeps the outcomes exclusive: a copy that could not be written reports
            // `failed` and never `written` as well.
            return;
        }
        // Called outside the try block, so an exception thrown by the callback is not taken for a
        // failed write.
        if (written) written();
    };
    loader->OnLoadError += [source, failed](std::shared_ptr<GBaseLoader> l) {
        engine::log::Error("GFileManager: cannot read " + source + ": " + std::static_pointer_cast<GBinaryLoader>(l)->GetError());
        if (failed) failed();
    };
    return loader;
}

}  // namespace

// An empty source or a copy onto itself calls onComplete before this method returns; other copies
// call it from the loader's handlers. The callback carries no result, so a caller that needs the
// file must look for it.
void GFileManager::CopyFileThroughLoader(const std::string& sourceFile, const std::string& destination, OnCompleteDelegate onComplete) {
    if (sourceFile.empty() || IsSelfCopy(sourceFile, destination)) {
        if (sourceFile.empty()) engine::log::Error("GFileManager: no source to copy to " + destination);
        if (onComplete) onComplete();
        return;
    }
    // A failed copy completes too, with the file missing, so the extraction goes on.
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    CopyLoader(sourceFile, destination, done, done)->Load();
}

// Builds one loader for each source worth copying and runs them as a single queue. onItemComplete
// counts written files, not sources: with one empty source, one unreadable and one good, two
// loaders are queued and it runs once.
void GFileManager::CopyFilesThroughLoaders(const std::vector<std::string>& sources, const std::string& destFolderPath, bool destIsFolder,
                                           OnCompleteDelegate onComplete, OnItemCompleteDelegate onItemComplete) {
    auto queue = std::make_shared<GLoaderQueue>();
    for (const std::string& source : sources) {
        const std::string destination = CopyDestination(source, destFolderPath, destIsFolder);
        if (source.empty() || IsSelfCopy(source, destination)) {
            if (source.empty()) engine::log::Error("GFileManager: no source to copy to " + destination);
            continue;
        }
        queue->AddLoader(CopyLoader(
            source, destination,
            [onItemComplete] {
                if (onItemComplete) onItemComplete();
            },
            nullptr));
    }
    // With nothing queued, because the list was empty or each source was skipped, completion is
    // reported at once, before this method returns.
    if (queue->GetTotalLoadCount() == 0) {
        if (onComplete) onComplete();
        return;
    }
    queue->OnLoadComplete = [onComplete](std::shared_ptr<GLoaderQueue>) {
        if (onComplete) onComplete();
    };
    queue->Load();
}

// A name for which DataFolderFileFor gives no path ends the call before a loader is made, and
// `complete` is not called.
void GFileManager::DownLoadFile(const std::string& filePath, const std::string& fileName, OnDownLoadFileComplete complete) {
    if (DataFolderFileFor(fileName, "download file name").empty()) return;
    auto self = Self();
    auto loader = std::make_shared<GBinaryLoader>();
    // The slash is added here, so "base" and "a.txt" give "base/a.txt".
    loader->SetUrl(filePath + "/" + fileName);
    loader->OnLoadComplete += [self, fileName, complete](std::shared_ptr<GBaseLoader> l) {
        auto bytes = std::static_pointer_cast<GBinaryLoader>(l)->GetContentBytes();
        auto array = engine::ByteArray::Make(bytes ? std::move(*bytes) : std::vector<uint8_t>());
        // The callback holds the array as well, so the bytes handed to the store and then to
        // `complete` are one buffer that outlives this handler. `complete` runs only once the
        // store reports success; the captured `self` keeps the manager alive until the load ends.
        self->StoreInDataFolder(fileName, array->Vector(), [array, complete](bool stored) {
            if (stored && complete) complete(array);
        });
    };
    loader->Load();
}

}  // namespace Rare
