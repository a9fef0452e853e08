#pragma once
// A material: a shader and named properties. Only what assets carry is kept.
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public EngineObject {
public:
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    // A new material with the same shader, properties and queue, named "NAME (Instance)".
    std::shared_ptr<Material> Clone() const;
    // The material UI graphics draw with when they have none of their own: shader "UI/Default"
    // with an empty "_MainTex" slot (each graphic supplies its own texture). One shared object,
    // made afresh by Player::Reset.
    static const std::shared_ptr<Material>& defaultUIMaterial();

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return floats_.count(name) || colors_.count(name) || textures_.count(name); }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    int renderQueue = 2000;
    // The main texture's tiling and offset.
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset;

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
