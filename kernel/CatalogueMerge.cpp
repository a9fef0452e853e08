/*
 * Compares the package's catalogue with the data folder's and sorts the package's records into
 * storage updates, names to copy and names to delete. Parse indexes each text by name, and the
 * merge then walks the package's names in line order. Names found only in the data text are not
 * looked at.
 */
#include "kernel/CatalogueMerge.h"

#include <unordered_map>

namespace {

struct ParsedCatalogue {
    std::vector<std::string> order;  // names by first line
    std::unordered_map<std::string, Rare::GFileBundleInfoPtr> byName;
};

// A repeated name keeps its first position but takes its last record: lines a, b, a give the order
// a, b with the second a. Empty lines and records without a name are skipped.
ParsedCatalogue Parse(std::string_view text) {
    ParsedCatalogue out;
    size_t start = 0;
    // Start may equal the size, after a final newline or for an empty text; that yields one empty
    // line and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty()) {
            auto record = std::make_shared<Rare::GFileBundleInfo>();
            record->Parse(line);
            if (record->name) {
                auto [it, added] = out.byName.insert_or_assign(*record->name, record);
                if (added) out.order.push_back(*record->name);
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

CatalogueMergeResult MergeCatalogues(std::string_view packageText, std::string_view dataText) {
    using Rare::BundleLocation;
    using Rare::BundleStorageLocation;
    const ParsedCatalogue package = Parse(packageText);
    const ParsedCatalogue data = Parse(dataText);
    CatalogueMergeResult result;
    for (const std::string& name : package.order) {
        const auto& p = package.byName.at(name);
        auto d = data.byName.find(name);
        // These two are copied on every merge, whatever their location type or hash.
        if (name == "bundles_table.txt" || name == "buildversion.txt") {
            p->location = BundleStorageLocation::STORAGE;
            result.storageUpdates.push_back(p);
            result.copyNames.push_back(name);
        } else if (p->loactionType == BundleLocation::OnLine) {
            // An online bundle the data folder does not list needs no change; one it lists is
            // marked for the CDN and for deletion only if the hashes differ.
            if (d == data.byName.end()) continue;
            if (d->second->crcOrMD5Hash != p->crcOrMD5Hash) {
                p->location = BundleStorageLocation::CDN;
                result.storageUpdates.push_back(p);
                result.deleteNames.push_back(name);
            }
        } else {
            // Other bundles are updated and their names marked for deletion without a hash
            // comparison, keeping the location they were parsed with.
            result.storageUpdates.push_back(p);
            result.deleteNames.push_back(name);
        }
    }
    return result;
}
