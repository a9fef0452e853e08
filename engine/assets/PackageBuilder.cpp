/*
 * Packs each bundle folder into a bundle file and derives the asset table, the manifest and the
 * catalogue along the way. Folder names are collected first, since the settings are checked
 * against them. Catalogue lines take size and hash from files on disk, so a file has to be
 * complete before its line is made. The archive comes last because it copies the finished output
 * tree. Sorted containers keep the order of bundles and table lines the same from run to run.
 */
#include "engine/assets/PackageBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/text/Md5.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr const char* kBundleExt = ".ab";

// The defaults are also what a bundle without an entry in bundles.json gets: no dependencies, no
// tag, Local.
struct BundleSettings {
    std::vector<std::string> dependencies;  // bundle names
    std::string tag;
    int locationType = 0;  // Local 0, OnLine 1
};

// Both "ui" and "ui.ab" give "ui.ab". The length test keeps size() - 3 from wrapping around on
// short names.
std::string WithExt(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, kBundleExt) == 0 ? name : name + kBundleExt;
}
std::string WithoutExt(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, kBundleExt) == 0 ? name.substr(0, name.size() - 3) : name;
}

// Keys and dependencies are stored without the extension, so bundles.json may write "ui" or
// "ui.ab" for the folder "ui". A missing file gives an empty map.
std::map<std::string, BundleSettings> ReadBundleSettings(const std::string& path, const std::set<std::string>& bundles) {
    std::map<std::string, BundleSettings> settings;
    if (!files::FileExists(path)) return settings;
    json doc = json::parse(files::ReadText(path), nullptr, false);
    if (!doc.is_object()) throw FormatException("\"" + path + "\" is not a JSON object");
    for (auto& [name, e] : doc.items()) {
        std::string bundle = WithoutExt(name);
        if (!bundles.count(bundle)) throw ArgumentException("bundles.json names the unknown bundle \"" + name + "\"");
        BundleSettings entrySettings;
        // The typed reads below throw a json exception when the entry or one of its members has
        // the wrong kind; the catch adds the bundle's name. The ArgumentExceptions raised inside
        // pass through unchanged.
        try {
            for (auto& d : e.value("dependencies", std::vector<std::string>{})) {
                std::string dep = WithoutExt(d);
                if (!bundles.count(dep)) throw ArgumentException("bundle \"" + bundle + "\" depends on the unknown bundle \"" + d + "\"");
                entrySettings.dependencies.push_back(dep);
            }
            entrySettings.tag = e.value("tag", std::string());
            std::string location = e.value("location", std::string("Local"));
            if (location != "Local" && location != "OnLine") throw ArgumentException("bundle \"" + bundle + "\": location must be Local or OnLine");
            entrySettings.locationType = location == "OnLine" ? 1 : 0;
        } catch (const json::exception& ex) {
            throw FormatException("bundles.json, bundle \"" + bundle + "\": " + ex.what());
        }
        // The tag becomes one field of a catalogue line, where '|' separates fields and a line
        // break ends the record.
        if (entrySettings.tag.find_first_of("|\r\n") != std::string::npos) throw ArgumentException("bundle \"" + bundle + "\": a tag cannot hold '|' or a line break");
        settings[bundle] = std::move(entrySettings);
    }
    return settings;
}

// Direct dependencies first, each followed by its own, without repeats; cycles are refused.
std::vector<std::string> AllDependencies(const std::string& bundle, const std::map<std::string, BundleSettings>& settings) {
    std::vector<std::string> out;
    // onPath holds the chain from the start bundle down to the current one, while out holds
    // everything listed so far. If A needs B and C, and both need D, the result is B, D, C: the
    // second D is a repeat, not a cycle, because it left the path when B was done.
    std::set<std::string> onPath{bundle};
    std::function<void(const std::string&)> walk = [&](const std::string& b) {
        auto it = settings.find(b);
        if (it == settings.end()) return;
        for (auto& d : it->second.dependencies) {
            // This test has to precede the repeat test. A bundle on the path below the start is
            // also in out already, so a loop such as B to C to B would otherwise be skipped as a
            // repeat.
            if (onPath.count(d)) throw ArgumentException("bundle dependencies form a cycle through \"" + d + "\"");
            if (std::find(out.begin(), out.end(), d) != out.end()) continue;
            out.push_back(d);
            onPath.insert(d);
            walk(d);
            onPath.erase(d);
        }
    };
    walk(bundle);
    return out;
}

// The same name fills the first two fields, so the hash appears only in its own field.
std::string CatalogueLine(const std::string& name, const std::string& file, const std::string& tag, int locationType) {
    auto bytes = files::ReadBytes(file);
    // name|nameWithHash|byteSize|crcOrMD5Hash|location|bundleTag|loactionType; 1 = STREAMINGASSETS
    return name + "|" + name + "|" + std::to_string(bytes.size()) + "|" + text::Md5Hex(bytes) + "|1|" + tag + "|" + std::to_string(locationType);
}

void WriteArchive(const std::string& tree, const std::string& archive) {
    ZipWriter zip(archive);
    std::vector<std::string> paths;
    for (auto& e : fs::recursive_directory_iterator(tree))
        if (e.is_regular_file()) paths.push_back(fs::relative(e.path(), tree).generic_string());
    // Directory iteration has no fixed order; sorting, together with the fixed entry times
    // ZipWriter sets, lets equal trees give equal archives.
    std::sort(paths.begin(), paths.end());
    for (auto& p : paths) zip.Add("assets/" + p, files::ReadBytes(files::Combine(tree, p)));
    zip.Commit();
}
}  // namespace

// Both required inputs are checked before anything is written. A failure later on leaves the files
// written so far in the output folder.
PackSummary PackPackage(const PackOptions& o) {
    std::string bundlesDir = files::Combine(o.source, "bundles");
    if (!files::DirectoryExists(bundlesDir)) throw IOException("\"" + bundlesDir + "\" is missing");
    std::string versionFile = files::Combine(o.source, "buildversion.txt");
    if (!files::FileExists(versionFile)) throw IOException("\"" + versionFile + "\" is missing");

    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(bundlesDir))
        if (e.is_directory()) {
            std::string n = e.path().filename().string();
            // A folder name becomes a file name and also a field in the table and the catalogue,
            // so it has to fit both uses.
            if (!files::IsPlainName(n) || n.find_first_of("|\r\n") != std::string::npos) throw ArgumentException("\"" + n + "\" is no plain bundle name");
            names.insert(n);
        }
    auto settings = ReadBundleSettings(files::Combine(o.source, "bundles.json"), names);

    std::string platformDir = files::Combine(files::Combine(o.output, "AssetBundles"), o.platform);
    files::CreateDirectory(platformDir);

    PackSummary summary;
    // Shared by all bundles, so an asset path can belong to just one of them. When emplace meets a
    // path already there, it leaves the first owner in place, and the error names both bundles.
    std::map<std::string, std::string> table;  // asset path -> bundle name
    AssetBundleManifest manifest;
    std::vector<std::string> catalogue;
    for (auto& name : names) {
        BundleWriter writer(name);
        std::string dir = files::Combine(bundlesDir, name);
        writer.AddFolder(dir);
        for (auto& rel : writer.assetPaths()) {
            if (rel.find_first_of("|\r\n") != std::string::npos) throw ArgumentException("asset path \"" + rel + "\" holds '|' or a line break");
            auto [it, fresh] = table.emplace(rel, name);
            if (!fresh) throw ArgumentException("asset path \"" + rel + "\" is in bundles \"" + it->second + "\" and \"" + name + "\"");
        }
        std::string file = files::Combine(platformDir, WithExt(name));
        writer.Write(file);
        summary.assets += writer.assetCount();
        BundleSettings entrySettings = settings.count(name) ? settings[name] : BundleSettings{};
        // With ui needing fonts and fonts needing base, the entry for ui.ab has fonts.ab as
        // direct, and fonts.ab and base.ab as all.
        AssetBundleManifest::Entry entry;
        for (auto& d : entrySettings.dependencies) entry.direct.push_back(WithExt(d));
        for (auto& d : AllDependencies(name, settings)) entry.all.push_back(WithExt(d));
        manifest.Set(WithExt(name), std::move(entry));
        catalogue.push_back(CatalogueLine(WithExt(name), file, entrySettings.tag, entrySettings.locationType));
        summary.bundles.push_back(name);
    }
    // Written after the loop, when each bundle has its entry. The manifest bundle itself gets no
    // catalogue line.
    BundleWriter::WriteManifestBundle(files::Combine(platformDir, o.platform), o.platform, manifest);

    std::string tableText;
    for (auto& [path, bundle] : table) tableText += path + "|" + bundle + "\n";
    files::WriteText(files::Combine(platformDir, "bundles_table.txt"), tableText);
    files::Copy(versionFile, files::Combine(platformDir, "buildversion.txt"));

    std::string configFile = files::Combine(o.source, "app_config.json");
    // Starting from an empty object means a config is written even when the source has none.
    json config = json::object();
    if (files::FileExists(configFile)) {
        config = json::parse(files::ReadText(configFile), nullptr, false);
        if (!config.is_object()) throw FormatException("\"" + configFile + "\" is not a JSON object");
    }
    // Replaces any value from the source, because the catalogue hashes are always made with
    // Md5Hex.
    config["bundle_hash"] = "md5";
    files::WriteText(files::Combine(o.output, "app_config.json"), config.dump(2) + "\n");

    // These two lines go ahead of the bundles. Both files were written above, as their size and
    // hash are read back here. The catalogue cannot list itself, since its hash would depend on
    // that line.
    catalogue.insert(catalogue.begin(), {CatalogueLine("bundles_table.txt", files::Combine(platformDir, "bundles_table.txt"), "", 0),
                                         CatalogueLine("buildversion.txt", files::Combine(platformDir, "buildversion.txt"), "", 0)});
    std::string catalogueText;
    for (auto& line : catalogue) catalogueText += line + "\n";
    files::WriteText(files::Combine(platformDir, "bundleFiles.txt"), catalogueText);

    // Takes in everything the output folder holds at this point, including the config beside
    // AssetBundles.
    if (!o.archive.empty()) WriteArchive(o.output, o.archive);
    return summary;
}

}  // namespace engine
