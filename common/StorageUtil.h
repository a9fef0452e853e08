#pragma once
// The game's save files, one per name, directly in the persistent data path. A name may carry a
// folder part that must already exist; rooted names and names climbing out with ".." are refused.
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Object.h"

class StorageUtil : public engine::Object {
public:
    // Creates the file empty when it does not exist, then returns its path.
    static std::string GetStoragePath(const std::string& name, const std::string& extension = "json");
    static engine::files::Bytes LoadStorage(const std::string& name);
    // data none fails before anything is written.
    static void SaveStorage(const std::string& name, const engine::files::Bytes* data);
    static void SaveStringStorage(const std::string& name, const std::string& text);
    static std::string LoadStringStorage(const std::string& name);
};
