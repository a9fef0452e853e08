/*
 * Copies materials, supplies the shared UI material and looks properties up by name. The getters
 * use find, so reading an absent name returns a default and does not add the property.
 */
#include "engine/render/Material.h"

#include "engine/scene/ResetSlot.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader_);
    // The maps are copied but the textures in them are shared, so setting a property on the copy
    // leaves the original alone.
    m->floats_ = floats_, m->colors_ = colors_, m->textures_ = textures_;
    m->renderQueue = renderQueue;
    m->mainTextureScale = mainTextureScale, m->mainTextureOffset = mainTextureOffset;
    m->SetName(GetName() + " (Instance)");
    return m;
}

const std::shared_ptr<Material>& Material::defaultUIMaterial() {
    static ResetSlot<std::shared_ptr<Material>> material([] {
        auto m = std::make_shared<Material>(Shader::Find("UI/Default"));
        m->SetName("Default UI Material");
        // Storing null still creates the key, so HasProperty("_MainTex") is true.
        m->SetTexture("_MainTex", nullptr);
        return m;
    });
    return *material;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color() : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
