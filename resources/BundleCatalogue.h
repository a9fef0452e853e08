#pragma once
// What the resource manager reads of the bundle catalogue and hands back to it. The catalogue
// belongs to the file manager, which is built on the loaders here: it registers itself as the
// current catalogue when it is made, so the loaders never link against it. Without a registered
// catalogue every bundle reads as unlisted (the package's copy), as with an empty catalogue.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/BundleStorageLocation.h"

namespace Rare {

// One catalogue record as the loaders need it.
struct CatalogueRecord {
    BundleStorageLocation location = BundleStorageLocation::NONE;
    std::string nameWithHash;
    int64_t byteSize = 0;
    std::string hash;  // empty when the record has none
};

class BundleCatalogue {
public:
    virtual ~BundleCatalogue() = default;

    // The record of a bundle file name ("ui.ab"), if listed.
    virtual std::optional<CatalogueRecord> FindRecord(const std::string& fileName) const = 0;
    // Stores the checked bytes of a downloaded bundle and lists them as stored.
    virtual void StoreDownloadedBundle(const std::string& fileName, const std::vector<uint8_t>& bytes) = 0;

    // The registered catalogue (none until one registers; dropped by the frame driver's reset).
    static std::shared_ptr<BundleCatalogue> Current();
    static void Register(const std::shared_ptr<BundleCatalogue>& catalogue);
};

// The package's application configuration file.
inline constexpr const char* kAppConfigFileName = "app_config.json";
std::string AppConfigJSONPath();

}  // namespace Rare
