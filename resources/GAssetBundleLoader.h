#pragma once
// A web loader whose body is opened as an asset bundle; also the script environment's module
// loader: every module path answers with the text asset "Scripts/" + path, read synchronously
// through the resource manager out of the bundles. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/script/IScriptLoader.h"
#include "resources/WebBundleLoader.h"

class GAssetBundleLoader : public WebBundleLoader, public engine::IScriptLoader {
public:
    // Where ReadFile gets text assets: the resource manager's synchronous LoadTextAsset.
    using TextAssetSource = std::function<std::shared_ptr<engine::TextAsset>(const std::string& assetPath)>;
    static void SetTextAssetSource(TextAssetSource source);

    bool FileExists(const std::string& filepath) override { return WebBundleLoader::FileExists(filepath); }
    std::optional<std::string> ReadFile(const std::string& filepath, std::string& debugpath) override;

    // The debugger's name for a module: the data path with "Assets" turned into
    // "TsProj/jsOutPut/", the script path after it, "/Scripts" dropped, '\' separators.
    static std::string DebugPathOf(const std::string& dataPath, const std::string& scriptPath);

private:
    static TextAssetSource& Source();
};
