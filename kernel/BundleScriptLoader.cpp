#include "kernel/BundleScriptLoader.h"

namespace {
// Until the bundle loaders are part of the build the host finds no modules.
class NoScriptLoader : public engine::IScriptLoader {
public:
    bool FileExists(const std::string&) override { return false; }
    std::optional<std::string> ReadFile(const std::string&, std::string&) override { return std::nullopt; }
};
}  // namespace

std::shared_ptr<engine::IScriptLoader> MakeBundleScriptLoader() { return std::make_shared<NoScriptLoader>(); }
