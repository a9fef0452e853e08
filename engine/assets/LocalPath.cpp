/*
 * Resolves a location string to bytes: the jar form is tried first, and whatever does not parse as
 * one is treated as a file path with an optional scheme in front. A missing archive, entry or file
 * gives none.
 */
#include "engine/assets/LocalPath.h"

#include <cctype>

#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"

namespace engine {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // The casts matter: std::tolower is undefined for the negative values a plain char may hold.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) return false;
    return true;
}

std::optional<JarLocation> ParseJarUrl(std::string_view url) {
    constexpr std::string_view kPrefix = "jar:file://";
    if (!StartsWithNoCase(url, kPrefix)) return std::nullopt;
    std::string_view rest = url.substr(kPrefix.size());
    auto bang = rest.find("!/");
    if (bang == std::string_view::npos || bang == 0) return std::nullopt;
    return JarLocation{std::string(rest.substr(0, bang)), std::string(rest.substr(bang + 2))};
}

std::string StripFileScheme(std::string_view pathOrUrl) {
    constexpr std::string_view kPrefix = "file://";
    if (StartsWithNoCase(pathOrUrl, kPrefix)) return std::string(pathOrUrl.substr(kPrefix.size()));
    return std::string(pathOrUrl);
}

std::optional<std::vector<uint8_t>> ReadLocalBytes(std::string_view location) {
    if (auto jar = ParseJarUrl(location)) {
        auto archive = ZipReader::OpenFile(jar->archive);
        if (!archive) return std::nullopt;
        return archive->Read(jar->entry);
    }
    std::string path = StripFileScheme(location);
    if (!files::FileExists(path)) return std::nullopt;
    // The file can still vanish or refuse to open after the check above.
    try {
        return files::ReadBytes(path);
    } catch (const IOException&) {
        return std::nullopt;
    }
}

}  // namespace engine
