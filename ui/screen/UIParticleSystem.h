#pragma once
// Draws the particle system on its own object as UI quads, so the particles sort, clip and
// mask with the UI: at creation it takes the system over (caps its maximum at
// `maxParticleCount`, switches its renderer off), then steps it itself once a frame on
// unscaled time and rebuilds its mesh with one textured, coloured, rotated quad per live
// particle, the texture sheet mapped to UV rectangles.
//
// A system destroyed or gone after initialisation makes the steps raise the engine's
// null-reference error (the frame logs it) and leaves the mesh empty. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/particles/Particle.h"
#include "engine/ui/UIMaskableGraphic.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class Material;
class ParticleSystem;
class ParticleSystemRenderer;
class Texture;
class Transform;
}  // namespace engine

class UIParticleSystem : public engine::UIMaskableGraphic {
public:
    bool fixedTime = true;
    int32_t maxParticleCount = 15;

    std::shared_ptr<engine::Texture> mainTexture() const override { return currentTexture; }

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

protected:
    // Finds the particle system on the object and takes it over; false when there is none.
    bool Initialize();

private:
    void Refresh();
    // Re-initialises when the material's texture or shader no longer is the one taken.
    void CheckMaterial();
    // The texture initialisation takes from `m`: its main texture, or the white texture.
    static std::shared_ptr<engine::Texture> TextureFor(const engine::Material& m);
    engine::Vector4 SheetUV(const engine::Particle& p) const;

    std::shared_ptr<engine::Transform> _transform;
    std::shared_ptr<engine::ParticleSystem> pSystem;
    std::vector<engine::Particle> particles;
    engine::UIVertex _quad[4] = {};
    engine::Vector4 imageUV{0, 0, 0, 0};
    int32_t textureSheetAnimationFrames = 0;
    engine::Vector2 textureSheetAnimationFrameSize{0, 0};
    std::shared_ptr<engine::ParticleSystemRenderer> pRenderer;
    std::shared_ptr<engine::Material> currentMaterial;
    std::shared_ptr<engine::Texture> currentTexture;
};
