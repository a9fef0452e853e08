/*
 * Collects assets in memory and writes them out as one bundle archive. AddAsset and AddFolder
 * queue payloads with their kind and settings text; Write then stores the payloads and builds the
 * index from the same list. Writing does not change the queue. WriteManifestBundle takes the same
 * route with a single JSON asset.
 */
#include "engine/assets/BundleWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::string_view kSidecar = ".meta.json";

bool IsSidecar(const std::string& path) {
    return path.size() > kSidecar.size() && path.compare(path.size() - kSidecar.size(), kSidecar.size(), kSidecar) == 0;
}
}  // namespace

std::string BundleWriter::AssetNameOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The folder goes first so that a dot in it is not taken for an extension: "v1.2/readme" gives
    // "readme". Only the last extension is dropped: "ui/icon.big.png" gives "icon.big".
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

void BundleWriter::AddAsset(const std::string& path, std::vector<uint8_t> payload, AssetKind kind, const std::string& settingsJson) {
    assets_.push_back(Asset{path, std::move(payload), kind, settingsJson});
}

void BundleWriter::AddFolder(const std::string& dir) {
    std::vector<std::string> paths;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) paths.push_back(fs::relative(e.path(), dir).generic_string());
    // Directory iteration has no specified order; sorting gives the same folder the same asset
    // order on each run.
    std::sort(paths.begin(), paths.end());
    for (auto& rel : paths) {
        if (IsSidecar(rel)) continue;
        AssetKind kind = AssetKindForFile(rel);
        std::string settings = "{}";
        std::string sidecar = files::Combine(dir, rel + std::string(kSidecar));
        if (files::FileExists(sidecar)) {
            // With exceptions off, broken JSON yields a discarded value, which is not an object
            // either, so one test covers both cases and can name the file.
            json s = json::parse(files::ReadText(sidecar), nullptr, false);
            if (!s.is_object()) throw FormatException("Malformed settings file \"" + sidecar + "\"");
            if (s.contains("kind")) {
                auto k = AssetKindByName(s["kind"].get<std::string>());
                if (!k) throw FormatException("Unknown asset kind in \"" + sidecar + "\"");
                kind = *k;
                // The kind has its own index field, so it leaves the settings: {"kind": "sprite",
                // "extrude": 0} packs as a sprite with settings {"extrude":0}.
                s.erase("kind");
            }
            settings = s.dump();
        }
        AddAsset(rel, files::ReadBytes(files::Combine(dir, rel)), kind, settings);
    }
}

void BundleWriter::Write(const std::string& outPath) const {
    json index{{"format", 1}, {"name", name_}, {"assets", json::array()}};
    ZipWriter zip(outPath);
    for (auto& a : assets_) {
        // Settings are embedded as JSON, not as quoted text, so malformed text passed to AddAsset
        // raises here and not when it was queued.
        index["assets"].push_back({{"path", a.path}, {"name", AssetNameOf(a.path)}, {"kind", AssetKindName(a.kind)}, {"settings", json::parse(a.settings)}});
        zip.Add("assets/" + a.path, a.payload);
    }
    // The index is complete only after the loop, so it is added after the payloads, and Commit
    // follows the last entry.
    zip.Add("index.json", index.dump(1));
    zip.Commit();
}

void BundleWriter::WriteManifestBundle(const std::string& outPath, const std::string& platformName, const AssetBundleManifest& manifest) {
    BundleWriter w(platformName);
    std::string text = manifest.ToJson();
    // This path has no folder or extension, so AssetNameOf returns it unchanged and the asset's
    // name and path are both kAssetName.
    w.AddAsset(AssetBundleManifest::kAssetName, std::vector<uint8_t>(text.begin(), text.end()), AssetKind::Manifest);
    w.Write(outPath);
}

}  // namespace engine
