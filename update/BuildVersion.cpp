/*
 * Reads dotted version text into four numbers and writes the numbers back without signs, spaces or
 * leading zeros.
 */
#include "update/BuildVersion.h"

#include <vector>

#include "update/CatalogueText.h"
#include "update/GFileBundleInfo.h"

namespace Rare {

std::optional<BuildVersion> BuildVersion::Parse(std::string_view text) {
    const std::vector<std::string_view> pieces = SplitAt(text, '.');
    // "7" gives one piece and "1.2.3.4.5" gives five, so both are refused.
    if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
    int32_t parts[4] = {-1, -1, -1, -1};
    for (size_t i = 0; i < pieces.size(); ++i) {
        int32_t v = 0;
        // An empty piece, as in "1..2", does not read and refuses the whole text.
        if (!ReadCatalogueInt32(pieces[i], v) || v < 0) return std::nullopt;
        parts[i] = v;
    }
    return BuildVersion{parts[0], parts[1], parts[2], parts[3]};
}

std::string BuildVersion::Normalised() const {
    std::string out = std::to_string(major) + "." + std::to_string(minor);
    if (build >= 0) out.append(1, '.').append(std::to_string(build));
    if (build >= 0 && revision >= 0) out.append(1, '.').append(std::to_string(revision));
    return out;
}

}  // namespace Rare
