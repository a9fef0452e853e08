/*
 * Takes over the particle system on its own object and turns its particles into UI quads.
 * Initialize finds the system, silences its renderer and sizes the particle buffer. While playing,
 * one frame callback calls Refresh, which simulates, marks the graphic dirty and checks the
 * material; the mesh rebuild then reads the particles and writes the quads. Resetting pSystem to
 * null is the signal that makes the next Initialize repeat the whole take-over.
 */
#include "ui/screen/UIParticleSystem.h"

#include <cmath>
#include <span>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace {

const char* const kMainTex = "_MainTex";

}  // namespace

void UIParticleSystem::OnCreated() {
    // With no system to draw, the component switches itself off.
    if (!Initialize()) SetEnabled(false);
    raycastTarget = false;
}

std::shared_ptr<engine::Texture> UIParticleSystem::TextureFor(const engine::Material& m) {
    auto t = m.GetTexture(kMainTex);
    return t ? t : engine::Texture2D::whiteTexture();
}

// The take-over runs only while pSystem is null or dead; the UV and sheet values are recomputed on
// every successful call.
bool UIParticleSystem::Initialize() {
    if (!_transform) _transform = transform();
    if (!engine::IsAlive(pSystem)) {
        pSystem = GetComponent<engine::ParticleSystem>();
        if (!pSystem) return false;
        auto& main = pSystem->main();
        // The cap only lowers: with a limit of 15, a maximum of 1000 becomes 15 and 10 stays 10.
        if (main.maxParticles() > maxParticleCount) main.SetMaxParticles(maxParticleCount);  // negative: 0
        pRenderer = pSystem->renderer();
        if (pRenderer) {
            // The quads replace this renderer's output; left on, it would draw the particles a
            // second time.
            pRenderer->SetSharedMaterial(nullptr);
            pRenderer->SetEnabled(false);
        }
        // Remembered so that later frames can notice a changed material, shader or texture.
        currentMaterial = material();
        if (currentMaterial && currentMaterial->HasProperty(kMainTex)) currentTexture = TextureFor(*currentMaterial);
        SetMaterial(currentMaterial);
        main.scalingMode = engine::ParticleScalingMode::Hierarchy;
        // Sized after the cap, so the buffer has room for the system's full maximum.
        particles.assign(static_cast<size_t>(main.maxParticles()), engine::Particle{});
    }
    imageUV = {0, 0, 1, 1};
    const auto& sheet = pSystem->textureSheetAnimation();
    textureSheetAnimationFrames = 0;
    textureSheetAnimationFrameSize = {0, 0};
    if (sheet.enabled) {
        textureSheetAnimationFrames = sheet.numTilesX() * sheet.numTilesY();
        // A sheet of 4 by 2 tiles has 8 frames, each 0.25 wide and 0.5 high in UV.
        textureSheetAnimationFrameSize = {1.0f / sheet.numTilesX(), 1.0f / sheet.numTilesY()};
    }
    return true;
}

void UIParticleSystem::OnFrame() {
    // While playing, fixedTime decides which callback steps the system: this one when off,
    // OnLateFrame when on. The system thus advances once a frame.
    if (!fixedTime && engine::App().isPlaying) Refresh();
}

void UIParticleSystem::OnLateFrame() {
    if (!engine::App().isPlaying) SetAllDirty();
    else if (fixedTime) Refresh();
    if (material() != currentMaterial) {
        // Without this reset Initialize would skip the take-over and keep the old material.
        pSystem = nullptr;
        Initialize();
    }
}

void UIParticleSystem::Refresh() {
    if (!engine::IsAlive(pSystem)) throw engine::NullReferenceException();
    pSystem->Simulate(engine::GameClock().UnscaledDeltaTime(), false, false, true);
    // Marked dirty after the step so the rebuild shows the new state. The material check comes
    // last because it may drop pSystem, which the step needs.
    SetAllDirty();
    CheckMaterial();
}

void UIParticleSystem::CheckMaterial() {
    auto m = material();
    // Compared with what initialisation takes, so an untextured material stays taken.
    bool textureChanged = currentMaterial && currentMaterial->HasProperty(kMainTex) && currentTexture != TextureFor(*currentMaterial);
    // This can differ only when the graphic holds another material than the one taken; the texture
    // test catches a change inside the same material.
    bool shaderChanged = m && currentMaterial && m->shader() != currentMaterial->shader();
    if (textureChanged || shaderChanged) {
        pSystem = nullptr;
        Initialize();
    }
}

// Turns a particle's age into a frame number, then into that tile's UV rectangle. The caller must
// ensure that the frame count is above zero, as it is used as a divisor.
engine::Vector4 UIParticleSystem::SheetUV(const engine::Particle& p) const {
    const auto& sheet = pSystem->textureSheetAnimation();
    const auto& fot = sheet.frameOverTime;
    float left = p.remainingLifetime / p.startLifetime;
    float age = 1 - left;
    float progress;
    // A lower curve takes precedence over a single curve. A positive constant gives constant minus
    // the remaining share: 1 with a quarter of life left gives 0.75.
    if (auto* lower = fot.curveMin()) progress = lower->Evaluate(age);
    else if (auto* curve = fot.curve()) progress = curve->Evaluate(age);
    else if (fot.constant() > 0) progress = fot.constant() - left;
    else progress = age;
    progress *= static_cast<float>(sheet.cycleCount);
    // Keeps the fraction, so cycles repeat: age 0.75 over 2 cycles is 1.5, hence 0.5. Negative
    // values wrap too, -0.25 becoming 0.75.
    progress -= std::floor(progress);
    if (!std::isfinite(progress)) progress = 0;  // no lifetime, or a curve giving NaN
    const int64_t tilesX = sheet.numTilesX();
    int64_t frame = 0;
    // At progress 0.5 on a 4 by 2 sheet, the whole sheet gives frame 4, while row 1 alone gives 2
    // + 4 = 6.
    if (sheet.animation == engine::ParticleSheetAnimation::WholeSheet)
        frame = static_cast<int64_t>(std::floor(progress * static_cast<float>(textureSheetAnimationFrames)));
    else if (sheet.animation == engine::ParticleSheetAnimation::SingleRow)
        frame = static_cast<int64_t>(std::floor(progress * static_cast<float>(tilesX))) + int64_t{sheet.rowIndex} * tilesX;
    // Wraps a frame past the end, as when rounding lifts progress to exactly 1.
    frame %= textureSheetAnimationFrames;
    // Frame 6 of the 4 by 2 sheet is column 2, row 1, so its rectangle is (0.5, 0.5, 0.75, 1).
    float x = static_cast<float>(frame % tilesX) * textureSheetAnimationFrameSize.x;
    float y = static_cast<float>(frame / tilesX) * textureSheetAnimationFrameSize.y;
    return {x, y, x + textureSheetAnimationFrameSize.x, y + textureSheetAnimationFrameSize.y};
}

void UIParticleSystem::OnMeshRebuild(engine::UIVertexBuffer& vb) {
    // Cleared before the early return, so an inactive object or dead system leaves no old quads.
    vb.Clear();
    auto* object = sceneObject();
    if (!object || !object->activeInHierarchy() || !engine::IsAlive(pSystem)) return;
    // Only the first n entries are current; the rest of the reused buffer is stale.
    const int n = pSystem->GetParticles(std::span<engine::Particle>(particles));
    const auto& main = pSystem->main();
    const bool local = main.simulationSpace == engine::ParticleSimulationSpace::Local;
    // Quads are built in this object's space, so particles simulated elsewhere are converted from
    // world space.
    const engine::Matrix4x4 toLocal = local ? engine::Matrix4x4::identity() : _transform->worldToLocalMatrix();
    float scaleFactor = 1;
    if (main.scalingMode == engine::ParticleScalingMode::Shape)
        if (auto c = canvas()) scaleFactor = c->scaleFactor;
    // The sheet's frames were counted at initialisation: none means the sheet was off then.
    const bool sheet = pSystem->textureSheetAnimation().enabled && textureSheetAnimationFrames > 0;
    for (int i = 0; i < n; ++i) {
        const engine::Particle& p = particles[static_cast<size_t>(i)];
        engine::Vector3 at = local ? p.position : toLocal.MultiplyPoint3x4(p.position);
        engine::Vector2 centre{at.x, at.y};
        // Degrees become radians with the sign flipped, so positive rotation turns clockwise. At
        // 90, r is about -1.57 and r90 about 0, which points the quad's up axis to the right.
        const float r = p.rotation * -0.017453292f;
        const float r90 = r + 1.5707964f;
        const engine::Color32 c = p.GetCurrentColor(*pSystem);
        // Half the size, as corners are offset from the centre both ways.
        const float s = p.GetCurrentSize(*pSystem) * 0.5f;
        if (main.scalingMode == engine::ParticleScalingMode::Shape) centre = centre / scaleFactor;
        const engine::Vector4 uv = sheet ? SheetUV(p) : imageUV;
        for (auto& v : _quad) {
            v = engine::UIVertex::simpleVert();
            v.color = c;
        }
        // UVs follow the corner order of both branches below: low-left, high-left, high-right,
        // low-right. Changing one order alone would twist the image.
        _quad[0].uv0 = {uv.x, uv.y, 0, 0};
        _quad[1].uv0 = {uv.x, uv.w, 0, 0};
        _quad[2].uv0 = {uv.z, uv.w, 0, 0};
        _quad[3].uv0 = {uv.z, uv.y, 0, 0};
        if (r == 0) {
            _quad[0].position = {centre.x - s, centre.y - s, 0};
            _quad[1].position = {centre.x - s, centre.y + s, 0};
            _quad[2].position = {centre.x + s, centre.y + s, 0};
            _quad[3].position = {centre.x + s, centre.y - s, 0};
        } else {
            const engine::Vector2 right = engine::Vector2{std::cos(r), std::sin(r)} * s;
            const engine::Vector2 up = engine::Vector2{std::cos(r90), std::sin(r90)} * s;
            const engine::Vector2 corners[4] = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
            for (int k = 0; k < 4; ++k) _quad[k].position = {corners[k].x, corners[k].y, 0};
        }
        vb.AddQuad(_quad);
    }
}

void UIParticleSystem::CopyFieldsTo(engine::SceneComponent& clone) const {
    engine::UIMaskableGraphic::CopyFieldsTo(clone);
    auto& c = static_cast<UIParticleSystem&>(clone);
    // Only the settings are copied; the clone takes over the system on its own object.
    c.fixedTime = fixedTime, c.maxParticleCount = maxParticleCount;
}
