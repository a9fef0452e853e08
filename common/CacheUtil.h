#pragma once
// Cache files in "CacheFiles" below the persistent data path. Names may hold a sub-path; rooted
// names and names climbing out with ".." are refused. Nothing creates the folder.
#include <string>

#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"

class CacheUtil : public engine::Object {
public:
    static std::string GetCacheFilePath(const std::string& FILENAME);
    static bool HasCacheFile(const std::string& FILENAME);
    static std::string LoadCacheFile(const std::string& FILENAME);
    // Replaces the file in one step: a failed write keeps the old one.
    static void SaveStorageFile(const std::string& FILENAME, const std::string& filecontent);
    static void SaveStorageFileByBytes(const std::string& FILENAME, const engine::ByteArrayPtr& content);
    // None when the file does not exist.
    static engine::ByteArrayPtr LoadCacheFileByBytes(const std::string& FILENAME);
};
