/*
 * Answers script module reads with text assets, taken from a replaceable source or, while none is
 * set, from the resource manager. ReadFile also fills in the debugger's path for the module,
 * whether or not the text was found.
 */
#include "resources/GAssetBundleLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ResetSlot.h"
#include "kernel/state/KernelState.h"
#include "resources/GResManager.h"

namespace {
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that holds the pattern is not
    // replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
}  // namespace

GAssetBundleLoader::TextAssetSource& GAssetBundleLoader::Source() {
    static engine::ResetSlot<TextAssetSource> source;
    return *source;
}

void GAssetBundleLoader::SetTextAssetSource(TextAssetSource source) { Source() = std::move(source); }

std::string GAssetBundleLoader::DebugPathOf(const std::string& dataPath, const std::string& scriptPath) {
    // For example "C:/Game/Assets" and "Scripts/a.js" give "C:\Game\TsProj\jsOutPut\a.js"; the
    // slash that ends the first replacement is what lets "/Scripts" match.
    std::string path = dataPath;
    ReplaceAll(path, "Assets", "TsProj/jsOutPut/");
    path += scriptPath;
    ReplaceAll(path, "/Scripts", "");
    ReplaceAll(path, "/", "\\");
    return path;
}

std::optional<std::string> GAssetBundleLoader::ReadFile(const std::string& filepath, std::string& debugpath) {
    const std::string scriptPath = "Scripts/" + filepath;
    if (KernelState::isDebugEnvironment) engine::log::Info(scriptPath);
    std::optional<std::string> text;
    std::shared_ptr<engine::TextAsset> asset;
    // A set source is final: when it returns no asset, the resource manager is not asked.
    if (auto& source = Source()) asset = source(scriptPath);
    else if (auto resources = GResManager::GetInstance()) asset = resources->LoadTextAsset(scriptPath);
    if (asset) text = asset->text();
    debugpath = DebugPathOf(engine::App().dataPath, scriptPath);
    if (!text) engine::log::Error("not find =>" + scriptPath);
    return text;
}
