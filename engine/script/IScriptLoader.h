#pragma once
// Where the environment's `require` reads script modules from.
#include <optional>
#include <string>

namespace engine {

class IScriptLoader {
public:
    virtual ~IScriptLoader() = default;
    virtual bool FileExists(const std::string& filepath) = 0;
    // The module's text, or none; debugpath receives the name the module is evaluated under.
    virtual std::optional<std::string> ReadFile(const std::string& filepath, std::string& debugpath) = 0;
};

}  // namespace engine
