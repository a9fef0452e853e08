#pragma once
// One record of the bundle catalogue "bundleFiles.txt". Records are shared by reference: the
// catalogue maps hold the objects, and Update copies fields into the held object so that every
// holder sees the change.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "update/BundleLocation.h"
#include "resources/BundleStorageLocation.h"

namespace Rare {

class GFileBundleInfo : public engine::Object {
public:
    std::optional<std::string> name;
    int64_t byteSize = 0;
    std::optional<std::string> crcOrMD5Hash;
    BundleStorageLocation location = BundleStorageLocation::NONE;
    std::string bundleTag;
    std::string nameWithHash;
    BundleLocation loactionType = BundleLocation::Local;

    GFileBundleInfo() = default;

    // Fills the record from one line: name|nameWithHash|byteSize|crcOrMD5Hash|location|
    // bundleTag|loactionType. A line of fewer than seven fields changes nothing; a number that
    // does not read keeps the field's previous value.
    void Parse(std::string_view s);
    // Copies all seven fields, name included.
    void Update(const std::shared_ptr<GFileBundleInfo>& newInfo);
    void Update(const GFileBundleInfo& newInfo);
    // The record as one line, without a line end; an absent text counts as empty.
    std::string Output() const;

    // A text field holding "|" or a line break would shift every field of the written line.
    bool CanBeWrittenAsLine() const;

    std::string NameOrEmpty() const { return name.value_or(std::string()); }
    std::string HashOrEmpty() const { return crcOrMD5Hash.value_or(std::string()); }
};

using GFileBundleInfoPtr = std::shared_ptr<GFileBundleInfo>;

// The lenient integer reading of catalogue number fields: optional white space, an optional
// sign, one or more decimal digits, optional white space, and a value that fits the width.
bool ReadCatalogueInt64(std::string_view text, int64_t& out);
bool ReadCatalogueInt32(std::string_view text, int32_t& out);

}  // namespace Rare
