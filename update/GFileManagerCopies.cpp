// Whole-file copies, single downloads and the data folder's cache files.
#include <filesystem>

#include "common/PlatformUtil.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "update/GFileManager.h"

namespace Rare {

// The text alone decides and the disk is not asked: a destination with no last part, such as
// "out/", is a folder, while "out/a.txt" is the path of the copy itself.
static bool IsFolderText(const std::string& destFolderPath) { return engine::files::FileName(destFolderPath).empty(); }

// With "in/a.txt" and the folder "out/" the result is "out/a.txt". Otherwise the destination is
// returned as given and the source's name plays no part.
std::string GFileManager::CopyDestination(const std::string& sourceFile, const std::string& destFolderPath, bool destIsFolder) {
    return destIsFolder ? Join(destFolderPath, engine::files::FileName(sourceFile)) : destFolderPath;
}

// weakly_canonical resolves links and dot parts and accepts a path whose end does not exist yet,
// so two spellings of one file compare equal. If either path cannot be resolved the answer is
// false and the copy goes ahead.
bool GFileManager::IsSelfCopy(const std::string& sourceFile, const std::string& destination) {
    std::error_code ea, eb;
    const auto a = std::filesystem::weakly_canonical(sourceFile, ea), b = std::filesystem::weakly_canonical(destination, eb);
    const bool same = !ea && !eb && a == b;
    if (same) engine::log::Error("GFileManager: refused to copy " + sourceFile + " onto itself");
    return same;
}

void GFileManager::CopyFile(const std::string& sourceFile, const std::string& destFolderPath, OnCompleteDelegate onComplete) {
    const std::string destination = CopyDestination(sourceFile, destFolderPath, IsFolderText(destFolderPath));
    // On Android the loader route takes over the callback. On the route below, the callback runs
    // before this method returns.
    if (PlatformUtil::IsAndroidPlayer()) {
        CopyFileThroughLoader(sourceFile, destination, std::move(onComplete));
        return;
    }
    // The file stays where it is, so the copy is there already.
    if (!IsSelfCopy(sourceFile, destination)) engine::files::Copy(sourceFile, destination, true);
    if (onComplete) onComplete();
}

void GFileManager::CopyFiles(const std::vector<std::string>& sourceFilePathArray, const std::string& destFolderPath,
                             OnCompleteDelegate onComplete, OnItemCompleteDelegate onItemComplete) {
    const bool destIsFolder = IsFolderText(destFolderPath);
    // An empty list completes at once, ahead of the platform choice, so the loader route is not
    // started with nothing to load.
    if (sourceFilePathArray.empty()) {
        if (onComplete) onComplete();
        return;
    }
    if (PlatformUtil::IsAndroidPlayer()) {
        CopyFilesThroughLoaders(sourceFilePathArray, destFolderPath, destIsFolder, std::move(onComplete), std::move(onItemComplete));
        return;
    }
    for (const std::string& source : sourceFilePathArray) {
        const std::string destination = CopyDestination(source, destFolderPath, destIsFolder);
        if (!IsSelfCopy(source, destination)) engine::files::Copy(source, destination, true);
    }
    if (onComplete) onComplete();
}

// A refused name comes back as an empty path and counts as an absent file, whereas ReadCacheFile
// throws for the same name.
bool GFileManager::HasCacheFile(const std::string& fileName) const {
    const std::string path = DataFolderFileFor(fileName, "cache file name");
    return !path.empty() && engine::files::FileExists(path);
}

engine::ByteArrayPtr GFileManager::ReadCacheFile(const std::string& fileName) const {
    const std::string path = DataFolderFileFor(fileName, "cache file name");
    if (path.empty()) throw engine::ArgumentException("Not a plain file name: \"" + fileName + "\"");
    return engine::ByteArray::Make(engine::files::ReadBytes(path));
}

}  // namespace Rare
