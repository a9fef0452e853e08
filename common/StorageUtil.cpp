/*
 * Reads and writes save files below the engine's persistent data path. Every path comes from
 * SavePath(), which applies the PathInside() check. Loads go through GetStoragePath(), so loading
 * an unknown name creates an empty file first and then reads it.
 */
#include "common/StorageUtil.h"

#include "common/UserFileName.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"

// The check covers the joined text, extension included: "slot1" and "json" are tested as
// "slot1.json".
static std::string SavePath(const std::string& name, const std::string& extension) {
    return common_detail::PathInside(engine::App().persistentDataPath, name + "." + extension);
}

std::string StorageUtil::GetStoragePath(const std::string& name, const std::string& extension) {
    std::string path = SavePath(name, extension);
    if (!engine::files::FileExists(path)) engine::files::WriteBytes(path, nullptr, 0);
    return path;
}

engine::files::Bytes StorageUtil::LoadStorage(const std::string& name) {
    return engine::files::ReadBytes(GetStoragePath(name));
}

// An empty buffer is valid and writes an empty file; only a null pointer throws.
void StorageUtil::SaveStorage(const std::string& name, const engine::files::Bytes* data) {
    if (!data) throw engine::NullReferenceException();
    engine::files::WriteBytes(SavePath(name, "json"), *data);
}

void StorageUtil::SaveStringStorage(const std::string& name, const std::string& text) {
    engine::files::WriteText(SavePath(name, "json"), text);
}

std::string StorageUtil::LoadStringStorage(const std::string& name) {
    return engine::files::ReadText(GetStoragePath(name));
}
