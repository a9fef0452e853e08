/*
 * Keeps one process-wide list of type names with their factories and turns a data asset's JSON
 * text into the object its named factory makes. Decode leaves with a plain asset as soon as the
 * text cannot lead to a factory, and throws when a chosen factory yields nothing. Types have to be
 * registered before their assets are decoded, because an asset that stayed plain is not revisited.
 */
#include "engine/assets/DataAssetTypes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Json.h"

namespace engine {

DataAssetTypes& DataAssetTypes::Instance() {
    static DataAssetTypes types;
    return types;
}

// The pointer leads into types_, so it holds only until the next Register, which may move the
// entries.
const DataAssetTypes::Entry* DataAssetTypes::Find(std::string_view typeName) const {
    for (auto& e : types_)
        if (e.name == typeName) return &e;
    return nullptr;
}

void DataAssetTypes::Register(std::string typeName, Factory factory) {
    if (!factory) throw ArgumentNullException("factory");
    if (const Entry* e = Find(typeName)) {
        if (e->factory != factory) throw ArgumentException("the data-asset type " + typeName + " is already registered");
        return;
    }
    types_.push_back({std::move(typeName), factory});
}

bool DataAssetTypes::IsRegistered(std::string_view typeName) const { return Find(typeName) != nullptr; }

std::shared_ptr<DataAsset> DataAssetTypes::Decode(const std::string& json) const {
    // Only an object with a "$type" is read; anything else keeps today's plain text asset.
    if (json.find("\"$type\"") == std::string::npos) return std::make_shared<DataAsset>(json);
    // The text search is only a cheap filter: "$type" may also sit in a nested object or be a
    // value, as in {"a": "$type"}, so the parsed top level decides.
    text::Json doc = text::ParseJson(json, AssetBundle::kMaxJsonDepth);
    auto type = doc.is_object() ? doc.find("$type") : doc.end();
    if (!doc.is_object() || type == doc.end()) return std::make_shared<DataAsset>(json);
    if (!type->is_string()) throw FormatException("a data asset's $type is the name of its type");
    const std::string& name = type->get_ref<const std::string&>();
    const Entry* e = Find(name);
    if (!e) {
        log::Warning("data-asset type '" + name + "' is not registered: the asset stays plain");
        return std::make_shared<DataAsset>(json);
    }
    // The fields refer to doc rather than owning it, so a factory must copy out what it keeps.
    auto asset = e->factory(DataAssetFields(name, doc));
    if (!asset) throw FormatException("the data-asset type " + name + " made no asset");
    return asset;
}

}  // namespace engine
