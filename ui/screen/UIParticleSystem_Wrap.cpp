/*
 * Describes the particle graphic to scripts. The texture is read-only, fixedTime acts from the
 * next frame, and maxParticleCount is read only when Initialize takes the system over.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/render/Texture.h"
#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIParticleSystem.h"

namespace StaticBindings {

engine::TypeBindingInfo UIParticleSystem_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<UIParticleSystem>()
        .Base<engine::UIGraphic>()
        .Constructor(engine::Overloads<UIParticleSystem()>())
        .Property("mainTexture", &UIParticleSystem::mainTexture)
        .Field("fixedTime", &UIParticleSystem::fixedTime)
        .Field("maxParticleCount", &UIParticleSystem::maxParticleCount)
        .Build();
}

}  // namespace StaticBindings
