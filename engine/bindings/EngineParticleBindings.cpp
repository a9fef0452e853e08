// Bindings of the engine's particle systems: what scripts start, stop and count.
#include "engine/bindings/EngineBindings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

// Describes particle systems to scripts as scene components that a script may also construct with
// no arguments. The last argument of Play, Stop and Clear becomes true when a script leaves it
// out, while Emit has no default. particleCount has a getter alone, so it is read-only;
// maxParticles goes through main() both ways.
engine::TypeBindingInfo engine_ParticleSystem_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    using engine::ParticleSystem;
    return engine::BindingBuilder<ParticleSystem>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<ParticleSystem()>())
        .Method("Play", &ParticleSystem::Play, Defaults{true})
        .Method("Stop", &ParticleSystem::Stop, Defaults{true})
        .Method("Clear", &ParticleSystem::Clear, Defaults{true})
        .Method("Emit", &ParticleSystem::Emit)
        .Property("particleCount", &ParticleSystem::particleCount)
        .Property("maxParticles", [](const ParticleSystem& p) { return p.main().maxParticles(); },
                  [](ParticleSystem& p, int32_t n) { p.main().SetMaxParticles(n); })
        .Build();
}

}  // namespace StaticBindings
