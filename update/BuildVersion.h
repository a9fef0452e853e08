#pragma once
// The text of every "buildversion.txt": two to four non-negative decimal parts joined by ".",
// Major.Minor[.Build[.Revision]]; a part that is not present counts as -1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Rare {

struct BuildVersion {
    int32_t major = -1;
    int32_t minor = -1;
    int32_t build = -1;
    int32_t revision = -1;

    // Each piece may carry white space around an optional sign and its digits.
    static std::optional<BuildVersion> Parse(std::string_view text);
    // The present parts as plain decimals joined by ".": " 01.0.3.12\n" gives "1.0.3.12".
    std::string Normalised() const;
};

// The server asks for a store update only when its Build part differs from the installed one.
inline bool BuildPartDiffers(const BuildVersion& server, const BuildVersion& installed) { return server.build != installed.build; }

}  // namespace Rare
