#pragma once
// The atlas packer's cache: below persistent data path + "/TexturePacker/" + folder of the
// cache name, one folder per version holding the pages as PNG files and "atlas.json" with the
// sprite rectangles. A version is written into a temporary folder and renamed into place once
// whole; a version that does not read back whole counts as absent. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/AtlasPages.h"

namespace engine {

class AtlasCache {
public:
    // The cache name's folder: a plain path component without "%" stands for itself; any other
    // name has every byte outside A-Z, a-z, 0-9, ".", "_", "-" written as %XX ("." and ".."
    // escaped whole), so no name reaches outside "TexturePacker/". Raises ArgumentException
    // for an empty name.
    static std::string FolderName(std::string_view cacheName);
    // persistent data path + "/TexturePacker/" + FolderName(cacheName).
    static std::string Folder(std::string_view cacheName);
    static std::string VersionFolder(std::string_view cacheName, int version);

    static bool Exists(std::string_view cacheName, int version);
    // Removes the name's folder with every version in it; false when there was none.
    static bool DeleteAll(std::string_view cacheName);

    // Reading, a page at a time: the manifest gives the sprites and the pages' sizes (pixels
    // empty), LoadPage then fills one page. None or false, with a warning, when the version is
    // missing, truncated or inconsistent.
    static std::optional<AtlasPages> LoadManifest(std::string_view cacheName, int version);
    static bool LoadPage(std::string_view cacheName, int version, size_t index, AtlasPage& page);

    // Writing, a page at a time: BeginSave gives an empty temporary folder beside the
    // version's, SavePage writes one page there, CommitSave writes the manifest and renames the
    // folder over the version's. Raise IOException when the files cannot be written; nothing
    // half-written is ever read as the cache.
    static std::string BeginSave(std::string_view cacheName, int version);
    static void SavePage(const std::string& tempFolder, size_t index, const AtlasPage& page);
    static void CommitSave(std::string_view cacheName, int version, const std::string& tempFolder, const AtlasPages& pages);
};

}  // namespace engine
