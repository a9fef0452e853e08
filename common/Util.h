#pragma once
// The scripts' static helper class. Every member computes its answer from its arguments, the
// scene and the engine's application facts at the moment of the call; nothing is cached.
#include <cstdint>
#include <string>

namespace DOVoruruvod {

class Util {
public:
    // --- data folder, package content, clock and network ---
    // The writable data folder, always ending in "/"; only forms the text.
    static std::string DataPath();
    // The package content folder as the running platform exposes it, ending in "/".
    static std::string AppContentPath();
    // The whole file as text: UTF-8, or the encoding its byte-order mark names.
    static std::string GetFileText(const std::string& path);
    // Whole milliseconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static int64_t GetTime();
    static bool NetAvailable();
    static bool IsWifi();  // reachable through a local-area network only
};

}  // namespace DOVoruruvod
