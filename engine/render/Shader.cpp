/*
 * Keeps a process-wide name table from which Find returns one shared shader per name.
 */
#include "engine/render/Shader.h"

#include <map>

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Shader>> registry;
    auto& s = registry[name];
    if (!s) s = std::make_shared<Shader>(name);
    return s;
}

}  // namespace engine
