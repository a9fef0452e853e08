/*
 * Keeps packed atlases on disk and checks them when they are read back. A save runs BeginSave,
 * SavePage for each page, then CommitSave, with the temporary folder's path passed along by the
 * caller. A load runs LoadManifest first, because LoadPage needs the page sizes it returns. The
 * class holds no state of its own, so the folders are all that links one call to the next. Load
 * failures end in a warning and an empty or false result, while a failed commit throws.
 */
#include "engine/render/AtlasCache.h"

#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/PngEncoding.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "atlas.json";

// LoadPage builds the name from the index again and does not read the manifest's "file" entry, so
// a change here makes saved caches unreadable.
std::string PageFile(size_t index) { return "page" + std::to_string(index) + ".png"; }

bool KeptAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

std::string Escaped(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : name) {
        // A plain char may be negative for bytes above 127 and would then index outside the hex
        // table.
        auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(ch) && name != "." && name != "..") {
            out += ch;
        } else {
            // The high four bits come first: "/" is 0x2F, so "a/b" becomes "a%2Fb".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void Warn(std::string_view cacheName, const std::string& why) {
    log::Warning("Atlas cache '" + std::string(cacheName) + "' ignored: " + why);
}

}  // namespace

std::string AtlasCache::FolderName(std::string_view cacheName) {
    if (cacheName.empty()) throw ArgumentException("The atlas cache name must not be empty");
    // A name that contains "%" is escaped too, so "a%2Fb" becomes "a%252Fb" and does not share a
    // folder with "a/b".
    if (files::IsPlainName(cacheName) && cacheName.find('%') == std::string_view::npos) return std::string(cacheName);
    return Escaped(cacheName);
}

std::string AtlasCache::Folder(std::string_view cacheName) {
    return files::Combine(files::Combine(App().persistentDataPath, "TexturePacker"), FolderName(cacheName));
}

std::string AtlasCache::VersionFolder(std::string_view cacheName, int version) {
    return files::Combine(Folder(cacheName), std::to_string(version));
}

// Looks for the folder only; whether its contents are usable shows in LoadManifest and LoadPage.
bool AtlasCache::Exists(std::string_view cacheName, int version) { return files::DirectoryExists(VersionFolder(cacheName, version)); }

bool AtlasCache::DeleteAll(std::string_view cacheName) {
    std::error_code ec;
    const fs::path folder = Folder(cacheName);
    if (!fs::exists(folder, ec)) return false;
    fs::remove_all(folder, ec);
    if (ec) throw IOException("Cannot delete " + folder.string() + ": " + ec.message());
    return true;
}

std::optional<AtlasPages> AtlasCache::LoadManifest(std::string_view cacheName, int version) {
    const std::string path = files::Combine(VersionFolder(cacheName, version), kManifest);
    if (!files::FileExists(path)) {
        Warn(cacheName, "no " + std::string(kManifest));
        return std::nullopt;
    }
    // Malformed JSON, a missing key or a value of the wrong type throws inside this block, and the
    // handler turns that into a warning and no result.
    try {
        const auto doc = nlohmann::json::parse(files::ReadText(path));
        AtlasPages out;
        // Pages are read before sprites, because each sprite is checked against the size of its
        // page.
        for (const auto& p : doc.at("pages")) {
            AtlasPage page{p.at("width").get<int>(), p.at("height").get<int>(), {}};
            if (page.width <= 0 || page.height <= 0) throw FormatException("a page without pixels");
            out.pages.push_back(std::move(page));
        }
        for (const auto& s : doc.at("sprites")) {
            AtlasSpriteRect r{s.at("name").get<std::string>(), s.at("page").get<int>(), s.at("x").get<int>(), s.at("y").get<int>(),
                              s.at("width").get<int>(), s.at("height").get<int>()};
            if (r.page < 0 || static_cast<size_t>(r.page) >= out.pages.size()) throw FormatException("a sprite on a missing page");
            const auto& page = out.pages[static_cast<size_t>(r.page)];
            // A sprite may touch the page's edge: on a page 100 wide, x 90 with width 10 passes
            // and width 11 does not.
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > page.width || r.y + r.height > page.height)
                throw FormatException("a sprite outside its page");
            out.sprites.push_back(std::move(r));
        }
        return out;
    } catch (const std::exception& e) {
        Warn(cacheName, std::string(kManifest) + ": " + e.what());
        return std::nullopt;
    }
}

bool AtlasCache::LoadPage(std::string_view cacheName, int version, size_t index, AtlasPage& page) {
    files::Bytes bytes;
    try {
        bytes = files::ReadBytes(files::Combine(VersionFolder(cacheName, version), PageFile(index)));
    } catch (const std::exception& e) {
        Warn(cacheName, e.what());
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, so a larger file is treated as undecodable. The 4 asks
    // for RGBA whatever the file holds, and the deleter frees the buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        bytes.size() <= INT32_MAX ? stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4) : nullptr,
        stbi_image_free);
    // The sprite rectangles were checked against the recorded size, so an image of another size
    // cannot stand in for the page.
    if (!data || w != page.width || h != page.height) {
        Warn(cacheName, PageFile(index) + " does not decode to its recorded size");
        return false;
    }
    // Page rows run bottom-up: with h = 4, page row 0 takes PNG row 3.
    page.pixels.resize(static_cast<size_t>(w) * h);
    // PNG rows run top-down.
    for (int y = 0; y < h; ++y)
        std::memcpy(&page.pixels[static_cast<size_t>(y) * w], data.get() + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4);
    return true;
}

std::string AtlasCache::BeginSave(std::string_view cacheName, int version) {
    // The process id keeps two writers of one cache apart.
    const std::string temp = VersionFolder(cacheName, version) + ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    // Removes what an earlier save under the same process id left behind, so its pages do not mix
    // with the new ones.
    fs::remove_all(temp, ec);
    files::CreateDirectory(temp);
    return temp;
}

void AtlasCache::SavePage(const std::string& tempFolder, size_t index, const AtlasPage& page) {
    files::WriteBytes(files::Combine(tempFolder, PageFile(index)), EncodePng(page.width, page.height, page.pixels));
}

void AtlasCache::CommitSave(std::string_view cacheName, int version, const std::string& tempFolder, const AtlasPages& pages) {
    nlohmann::json doc;
    doc["pages"] = nlohmann::json::array();
    for (size_t i = 0; i < pages.pages.size(); ++i)
        doc["pages"].push_back({{"file", PageFile(i)}, {"width", pages.pages[i].width}, {"height", pages.pages[i].height}});
    doc["sprites"] = nlohmann::json::array();
    for (const auto& s : pages.sprites)
        doc["sprites"].push_back({{"name", s.name}, {"page", s.page}, {"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height}});
    // The caller must have written the pages into the folder by now, since the rename below
    // publishes it as it stands.
    files::WriteText(files::Combine(tempFolder, kManifest), doc.dump());
    const std::string target = VersionFolder(cacheName, version);
    std::error_code ec;
    // A rename cannot replace a folder that has files in it, so the old version goes first. The
    // rename then overwrites ec, and only its result is tested.
    fs::remove_all(target, ec);
    fs::rename(tempFolder, target, ec);
    if (ec) {
        fs::remove_all(tempFolder, ec);
        throw IOException("Cannot place the atlas cache at " + target);
    }
    // The rename changed an entry of the cache name's folder, so that folder is synced and not the
    // version's.
    files::SyncDirectory(Folder(cacheName));
}

}  // namespace engine
