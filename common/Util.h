#pragma once
// The scripts' static helper class. Every member computes its answer from its arguments, the
// scene and the engine's application facts at the moment of the call; nothing is cached.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Color.h"

namespace DOVoruruvod {

class Util {
public:
    // A script value as the number conversions see it: null, a number, a text, a boolean, or
    // anything else (by its type name, for the error).
    struct OtherValue {
        std::string typeName;
    };
    using Convertible = std::variant<std::monostate, double, std::string, bool, OtherValue>;

    // --- conversions and random numbers ---
    // Numbers round to the nearest integer, ties to even; text must hold an integer.
    static int32_t Int(const Convertible& o);
    static int64_t Long(const Convertible& o);
    // To a float, then rounded to 2 decimal places, ties to even.
    static float Float(const Convertible& o);
    static int32_t Random(int32_t min, int32_t max);
    static float Random(float min, float max);
    // The part after the last '_'; null fails.
    static std::string Uid(const std::optional<std::string>& uid);
    static engine::Color HtmlStringToColor(const std::string& colorstr, engine::Color def);
    static std::string ColorToHtmlString(engine::Color color);  // "RRGGBBAA"

    // --- digests ---
    // MD5 of the UTF-8 bytes; none fails.
    static std::string md5(const std::optional<std::string>& source);
    // MD5 of the file's content, opened for reading only; every failure is reported as
    // "md5file() fail, error:" + the cause.
    static std::string md5file(const std::string& file);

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
