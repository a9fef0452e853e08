// Feeds arbitrary text to the readers of the catalogue files: every line of "bundleFiles.txt"
// as a record, the whole text as a build version. A record that can be written as a line must
// read back to the same line, and a build version's normalised text must read back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "update/BuildVersion.h"
#include "update/CatalogueText.h"
#include "update/GFileBundleInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view piece : Rare::SplitAtLineFeeds(text)) {
        if (piece.empty()) continue;
        Rare::GFileBundleInfo record;
        record.Parse(piece);
        if (!record.name || !record.CanBeWrittenAsLine()) continue;
        const std::string line = record.Output();
        Rare::GFileBundleInfo again;
        again.Parse(line);
        if (again.Output() != line) __builtin_trap();
    }
    if (auto version = Rare::BuildVersion::Parse(text)) {
        auto again = Rare::BuildVersion::Parse(version->Normalised());
        if (!again || again->Normalised() != version->Normalised()) __builtin_trap();
    }
    return 0;
}
