#pragma once
// The shaders a build wants compiled ahead of their first use; WarmUp compiles them once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/render/Shader.h"

namespace engine {

class ShaderVariantCollection : public EngineObject {
public:
    explicit ShaderVariantCollection(std::vector<std::string> shaderNames = {}) : shaderNames_(std::move(shaderNames)) {}

    int shaderCount() const { return static_cast<int>(shaderNames_.size()); }
    int variantCount() const { return shaderCount(); }
    bool isWarmedUp() const { return warmedUp_; }
    const std::vector<std::string>& shaderNames() const { return shaderNames_; }
    void WarmUp() {
        for (auto& n : shaderNames_) Shader::Find(n);
        warmedUp_ = true;
    }

private:
    std::vector<std::string> shaderNames_;
    bool warmedUp_ = false;
};

}  // namespace engine
