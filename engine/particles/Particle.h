#pragma once
// One live particle, a plain value: what a system's buffer read hands out and takes back.
// Position and velocity are in the system's simulation space; rotation is in degrees.
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0;
    float startSize = 0;
    Color32 startColor{255, 255, 255, 255};
    float remainingLifetime = 0;
    float startLifetime = 0;

    // Size and colour as the system shows them now. The headless systems have no
    // over-lifetime settings, so these are the start values.
    float GetCurrentSize(const ParticleSystem&) const { return startSize; }
    Color32 GetCurrentColor(const ParticleSystem&) const { return startColor; }
};

}  // namespace engine
