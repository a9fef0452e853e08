#pragma once
// What draws a scene object: its place among other renderers (sorting layer, then order), its
// material and its shadow and probe settings. Headless: the values are state the shell sets and
// tests read.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };

class Renderer : public SceneComponent {
public:
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    int sortingOrder = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

    // The material as shared with assets and other renderers; none at first.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        shared_ = std::move(m);
        own_.reset();
    }
    // The renderer's own material, so changing it touches no other renderer: made on first use
    // as a copy of the shared material (or a material without shader when there is none), and
    // drawn from then on.
    const std::shared_ptr<Material>& material() {
        if (!own_) {
            own_ = shared_ ? shared_->Clone() : std::make_shared<Material>(nullptr);
            shared_ = own_;
        }
        return own_;
    }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Renderer&>(clone);
        c.sortingLayerName = sortingLayerName, c.sortingLayerID = sortingLayerID, c.sortingOrder = sortingOrder;
        c.shadowCastingMode = shadowCastingMode, c.receiveShadows = receiveShadows;
        c.lightProbeUsage = lightProbeUsage, c.reflectionProbeUsage = reflectionProbeUsage;
        c.shared_ = shared_;  // a clone makes its own copy when it first asks for one
    }

private:
    std::shared_ptr<Material> shared_, own_;
};

// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {};

// A renderer whose mesh follows a skeleton: one transform per bone, none where unbound.
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<std::shared_ptr<Transform>> bones;
    std::shared_ptr<Transform> rootBone;

    void CopyFieldsTo(SceneComponent& clone) const override {
        Renderer::CopyFieldsTo(clone);
        auto& c = static_cast<SkinnedMeshRenderer&>(clone);
        c.bones = bones, c.rootBone = rootBone;
    }
};

}  // namespace engine
