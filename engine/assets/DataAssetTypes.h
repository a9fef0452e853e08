#pragma once
// The data-asset types that bundles may hold typed: a data asset whose JSON names a registered
// type in its "$type" member decodes into that type, its other members read by name:
//     {"$type": "UIDrawModelPanelVO", "prefabKey": "hero", "modelDatas": [{"charType": 1}]}
// A folder registers its types with one function of its own, which the kernel's binding
// registration calls (kernel/DataAssetRegistration.cpp):
//     std::shared_ptr<engine::DataAsset> DecodePanel(const engine::DataAssetFields& f) {...}
//     types.Register("UIDrawModelPanelVO", &DecodePanel);
// JSON that names no type stays a plain DataAsset holding its text; a name nobody registered
// does too, with a warning. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAssetFields.h"
#include "engine/render/DataAsset.h"

namespace engine {

class DataAssetTypes {
public:
    // Fills a new asset of its type from the fields; a field of the wrong kind raises
    // FormatException (DataAssetFields does).
    using Factory = std::shared_ptr<DataAsset> (*)(const DataAssetFields& fields);

    static DataAssetTypes& Instance();

    // Registering a name again with the same factory changes nothing; with another one it
    // raises ArgumentException.
    void Register(std::string typeName, Factory factory);
    bool IsRegistered(std::string_view typeName) const;

    // The asset of a data asset's JSON text; FormatException for malformed JSON or a field of
    // the wrong kind, the message naming the type and the field.
    std::shared_ptr<DataAsset> Decode(const std::string& json) const;

private:
    DataAssetTypes() = default;
    struct Entry {
        std::string name;
        Factory factory;
    };
    const Entry* Find(std::string_view typeName) const;
    std::vector<Entry> types_;
};

}  // namespace engine
