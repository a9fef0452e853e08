#pragma once
// Cache files in "CacheFiles" below the persistent data path. Names may hold a sub-path; rooted
// names and names climbing out with ".." are refused. Nothing creates the folder.
#include <optional>
#include <string>

#include "engine/core/Files.h"

class CacheUtil {
public:
    static std::string GetCacheFilePath(const std::string& FILENAME);
    static bool HasCacheFile(const std::string& FILENAME);
    static std::string LoadCacheFile(const std::string& FILENAME);
    // Replaces the file in one step: a failed write keeps the old one.
    static void SaveStorageFile(const std::string& FILENAME, const std::string& filecontent);
    static void SaveStorageFileByBytes(const std::string& FILENAME, const engine::files::Bytes* content);
    static std::optional<engine::files::Bytes> LoadCacheFileByBytes(const std::string& FILENAME);
};
