#pragma once
// The renderer of a particle system: a material and the enabled flag. Headless, it draws
// nothing; whoever takes over the drawing switches it off.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    std::shared_ptr<Material> material;

    void CopyFieldsTo(SceneComponent& clone) const override {
        Renderer::CopyFieldsTo(clone);
        static_cast<ParticleSystemRenderer&>(clone).material = material;
    }
};

}  // namespace engine
