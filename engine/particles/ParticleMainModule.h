#pragma once
// A particle system's main settings: how long a cycle lasts, whether it loops and plays by
// itself, the start values of new particles, the particle cap and the spaces it works in.
#include "engine/particles/MinMaxColor.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

enum class ParticleSimulationSpace { Local = 0, World = 1, Custom = 2 };
// Which scale reaches the emitter: the whole hierarchy's, the object's own, or the shape's only.
enum class ParticleScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

class ParticleMainModule {
public:
    float duration = 5;  // seconds per cycle
    bool loop = true;
    bool playOnStart = true;
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation{0};  // degrees
    MinMaxColor startColor{Color{1, 1, 1, 1}};
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;

    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

private:
    int maxParticles_ = 1000;
};

}  // namespace engine
