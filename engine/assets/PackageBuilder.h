#pragma once
// Turns a package source folder into the package's streaming-assets tree, as the packer tool
// and the tests do:
//   SRC/bundles/NAME/...   each folder one bundle "NAME.ab"; asset path = path below it
//   SRC/bundles.json       optional: {"NAME": {"dependencies": ["OTHER"], "tag": "T",
//                          "location": "Local" | "OnLine"}}
//   SRC/app_config.json    copied to OUT/ with "bundle_hash": "md5" added
//   SRC/buildversion.txt   copied
// OUT/AssetBundles/PLATFORM/ receives the bundles, the manifest bundle PLATFORM,
// "bundles_table.txt" (asset path|bundle name), "buildversion.txt" and the catalogue
// "bundleFiles.txt". With an archive path the whole tree is also written to a zip archive
// under "assets/", the way a phone's package carries it.
#include <string>
#include <vector>

namespace engine {

struct PackOptions {
    std::string source;
    std::string output;
    std::string archive;  // "" = none
    std::string platform = "Android";
};

struct PackSummary {
    std::vector<std::string> bundles;  // bundle names, sorted
    size_t assets = 0;
};

// Raises IOException for unreadable or unwritable files and FormatException or
// ArgumentException for a malformed source (bad JSON, unknown or cyclic dependencies, an
// asset path in two bundles, a bundle name that is no plain file name).
PackSummary PackPackage(const PackOptions& options);

}  // namespace engine
