#pragma once
// Local locations the asset system and the HTTP client read: a plain path, a "file://" URL, or
// "jar:file://ARCHIVE!/ENTRY", an entry of a zip archive (how a package archive is read, as on
// a phone). Schemes are compared without regard to case.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JarLocation {
    std::string archive;
    std::string entry;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// "jar:file://A!/E" -> {A, E}; none for anything else.
std::optional<JarLocation> ParseJarUrl(std::string_view url);
// "file://P" -> P; a plain path stays as it is.
std::string StripFileScheme(std::string_view pathOrUrl);

// The bytes at a plain path, a "file://" URL or a "jar:" URL; none when nothing reads there.
std::optional<std::vector<uint8_t>> ReadLocalBytes(std::string_view location);

}  // namespace engine
