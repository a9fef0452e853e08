/*
 * Reads and writes cache files as text or bytes. Every access turns its name into a path through
 * the same function, so the check that keeps names inside the cache folder applies to all of them.
 */
#include "common/CacheUtil.h"

#include "common/UserFileName.h"
#include "engine/core/Files.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"

std::string CacheUtil::GetCacheFilePath(const std::string& FILENAME) {
    return common_detail::PathInside(engine::files::Combine(engine::App().persistentDataPath, "CacheFiles"), FILENAME);
}

bool CacheUtil::HasCacheFile(const std::string& FILENAME) {
    return engine::files::FileExists(GetCacheFilePath(FILENAME));
}

std::string CacheUtil::LoadCacheFile(const std::string& FILENAME) {
    return engine::files::ReadText(GetCacheFilePath(FILENAME));
}

void CacheUtil::SaveStorageFile(const std::string& FILENAME, const std::string& filecontent) {
    engine::files::WriteText(GetCacheFilePath(FILENAME), filecontent);
}

void CacheUtil::SaveStorageFileByBytes(const std::string& FILENAME, const engine::ByteArrayPtr& content) {
    // Checked before the path is built, so none content raises without touching an existing file.
    if (!content) throw engine::NullReferenceException();
    engine::files::WriteBytes(GetCacheFilePath(FILENAME), content->Data(), content->Length());
}

engine::ByteArrayPtr CacheUtil::LoadCacheFileByBytes(const std::string& FILENAME) {
    const std::string path = GetCacheFilePath(FILENAME);
    // Tested first so that a missing file gives none, while an empty file goes on to be read.
    if (!engine::files::FileExists(path)) return nullptr;
    return engine::ByteArray::Make(engine::files::ReadBytes(path));
}
