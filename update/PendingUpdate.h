#pragma once
// The side record of a start-up update that has not switched yet, kept beside the catalogue in
// the data folder: the files that have arrived (each record as it will be written, with the
// data-folder file that holds it) and, once every file is there, the renames that switch the
// data folder to the new build, in order: the catalogue, the bundles that replace a file of the
// old build, the build version and the bundle table. A launch that finds renames left finishes
// them before anything reads the data folder; a start-up update resumes from the arrivals.
//
// Text form, one entry a line:  "arrived|FILE|" + the record's catalogue line,  "move|FROM|TO".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "update/GFileBundleInfo.h"

namespace Rare {

struct PendingUpdate {
    static constexpr const char* FILENAME = "bundleFiles.pending.txt";
    // A file of the update that must not replace its target before the switch lies under its
    // target's name with this suffix.
    static constexpr std::string_view STAGED_SUFFIX = ".staged";

    struct Arrival {
        GFileBundleInfoPtr record;
        std::string file;
    };
    std::vector<Arrival> arrived;
    std::vector<std::pair<std::string, std::string>> moves;

    std::string Text() const;
    // Lines that do not read are left out.
    static PendingUpdate Parse(std::string_view text);
    static bool IsStagedName(std::string_view fileName);
};

}  // namespace Rare
