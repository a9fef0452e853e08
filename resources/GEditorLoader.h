#pragma once
// The web bundle loader whose module reading is the editor's: in the application it reads no
// script at all.
#include <optional>
#include <string>

#include "engine/script/IScriptLoader.h"
#include "resources/WebBundleLoader.h"

class GEditorLoader : public WebBundleLoader, public engine::IScriptLoader {
public:
    bool FileExists(const std::string& filepath) override { return WebBundleLoader::FileExists(filepath); }
    // debugpath = the application data path + "/Res/" joined with filepath; always none.
    std::optional<std::string> ReadFile(const std::string& filepath, std::string& debugpath) override;
};
