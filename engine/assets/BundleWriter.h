#pragma once
// Builds bundle files. A source folder packs as one bundle: each file is an asset whose asset
// path is its path relative to the folder and whose kind follows its extension. A sidecar
// "FILE.meta.json" beside a file is no asset: it holds the file's settings (sprite rect,
// pivot, pixelsPerUnit, extrude, meshType, border) and may name its kind ("kind": "sprite").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetKind.h"

namespace engine {

class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

    void AddAsset(const std::string& path, std::vector<uint8_t> payload, AssetKind kind, const std::string& settingsJson = "{}");
    // Every file below dir, in sorted path order. Raises IOException or FormatException (a
    // malformed sidecar).
    void AddFolder(const std::string& dir);
    size_t assetCount() const { return assets_.size(); }
    std::vector<std::string> assetPaths() const {
        std::vector<std::string> out;
        for (auto& a : assets_) out.push_back(a.path);
        return out;
    }

    // Writes the bundle file; raises IOException.
    void Write(const std::string& outPath) const;

    // The manifest bundle: one asset, the manifest, under AssetBundleManifest::kAssetName.
    static void WriteManifestBundle(const std::string& outPath, const std::string& platformName, const AssetBundleManifest& manifest);

    // The asset name of an asset path: the file name without its extension.
    static std::string AssetNameOf(const std::string& path);

private:
    struct Asset {
        std::string path;
        std::vector<uint8_t> payload;
        AssetKind kind;
        std::string settings;
    };
    std::string name_;
    std::vector<Asset> assets_;
};

}  // namespace engine
