// The catalogue manager's reads through loaders: package copies on the Android player and
// single downloads.
#include "engine/core/Log.h"
#include "update/GFileManager.h"

namespace Rare {

void GFileManager::CopyFileThroughLoader(const std::string& sourceFile, const std::string&, OnCompleteDelegate onComplete) {
    engine::log::Error("GFileManager: cannot read " + sourceFile + " without the loaders");
    if (onComplete) onComplete();
}

void GFileManager::CopyFilesThroughLoaders(const std::vector<std::string>&, const std::string&, bool, OnCompleteDelegate onComplete,
                                           OnItemCompleteDelegate) {
    engine::log::Error("GFileManager: cannot read the package without the loaders");
    if (onComplete) onComplete();
}

void GFileManager::DownLoadFile(const std::string&, const std::string&, OnDownLoadFileComplete) {}

}  // namespace Rare
