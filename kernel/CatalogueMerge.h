#pragma once
// The merge of the package's bundle catalogue into the data folder's, as a pure function: which
// records the storage catalogue takes, which package files are copied into the data folder and
// which data-folder files are deleted.
#include <string>
#include <string_view>
#include <vector>

#include "update/GFileBundleInfo.h"

struct CatalogueMergeResult {
    std::vector<Rare::GFileBundleInfoPtr> storageUpdates;  // in package order
    std::vector<std::string> copyNames;                    // package files to copy
    std::vector<std::string> deleteNames;                  // data-folder files to delete
};

// Both texts are split at line feeds; a later line of the same name replaces the earlier one.
// Lines that yield no name are skipped.
CatalogueMergeResult MergeCatalogues(std::string_view packageText, std::string_view dataText);
