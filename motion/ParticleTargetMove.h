#pragma once
// Emits a burst from the particle system on its object and, `delayTime` + 0.01 s later, pulls
// every live particle towards a world point with a speed that grows while the pull lasts
// (unscaled time). A particle that reaches the point dies and switches emission off; the
// system stops once none is left. A new Play replaces a pull still waiting to start. Without
// a particle system at creation nothing is read; Play looks again and raises
// NullReferenceException when there is still none. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneComponent.h"

class ParticleTargetMove : public engine::SceneComponent {
public:
    ParticleTargetMove();

    void Play(engine::Vector3 position, int32_t count);

    void OnCreated() override;
    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    float speed = 0.1f;
    float delayTime = 1;
    float originEmissionRate = 0;
    bool isActive = false;
    float speedAdd = 0;
    float speedAddDelta = 2;
    bool oncePar = false;

private:
    // Reached by the delayed call.
    void setActive() { isActive = true; }
    void Attach(std::shared_ptr<engine::ParticleSystem> system);

    std::shared_ptr<engine::ParticleSystem> par;
    std::vector<engine::Particle> arrPar;
    int32_t arrCount = 0;
    engine::Vector3 wPos;
};
