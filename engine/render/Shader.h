#pragma once
// Shaders are known by name; Find looks one up among those created so far (bundles register
// theirs as they load). Main thread only.
#include <memory>
#include <string>

#include "engine/core/EngineObject.h"

namespace engine {

class Shader : public EngineObject {
public:
    explicit Shader(std::string name) { SetName(std::move(name)); }

    // The registered shader of that name (created on first request, as the built-in ones are).
    static std::shared_ptr<Shader> Find(const std::string& name);
    bool isSupported() const { return true; }
};

}  // namespace engine
