/*
 * Reads and replaces single bursts by index; neither call changes how many there are.
 */
#include "engine/particles/ParticleEmissionModule.h"

#include "engine/core/Exception.h"

namespace engine {

// Returns a copy, so an edited burst must go back through SetBurst.
ParticleBurst ParticleEmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) throw IndexOutOfRangeException();
    return bursts_[static_cast<size_t>(index)];
}

void ParticleEmissionModule::SetBurst(int index, const ParticleBurst& burst) {
    if (index < 0 || index >= burstCount()) throw IndexOutOfRangeException();
    bursts_[static_cast<size_t>(index)] = burst;
}

}  // namespace engine
