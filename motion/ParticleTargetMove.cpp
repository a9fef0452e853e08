/*
 * Emits particles, lets them fly for a delay, then draws them to a target point and ends each one
 * on arrival. OnCreated finds the particle system and records its emission setting; Play stores
 * the target, schedules setActive by name and emits. OnFrame does the pulling while isActive is
 * set, with a speed that changes by speedAddDelta per second.
 */
#include "motion/ParticleTargetMove.h"

#include <span>

#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

using engine::Vector3;

ParticleTargetMove::ParticleTargetMove() { RegisterMethod("setActive", &ParticleTargetMove::setActive); }

void ParticleTargetMove::Attach(std::shared_ptr<engine::ParticleSystem> system) {
    par = std::move(system);
    // The buffer is sized once from the maximum particle count at the time of attaching, and is
    // empty when there is no system.
    arrPar.assign(par ? static_cast<size_t>(par->main().maxParticles()) : 0, engine::Particle{});
}

void ParticleTargetMove::OnCreated() {
    Attach(GetComponent<engine::ParticleSystem>());
    speedAdd = 0;
    if (!par) return;
    // oncePar decides whether the recorded value is the rate over time or the count of burst 0;
    // Play writes it back to the same place.
    if (!oncePar) originEmissionRate = par->emission().rateOverTimeMultiplier();
    else originEmissionRate = par->emission().GetBurst(0).count.curveMultiplier();
}

void ParticleTargetMove::Play(Vector3 position, int32_t count) {
    wPos = position;
    CancelInvoke("setActive");  // a pull still waiting belongs to the emission this one replaces
    Invoke("setActive", delayTime + 0.01f);
    if (!engine::IsAlive(par)) Attach(GetComponent<engine::ParticleSystem>());
    if (!par) throw engine::NullReferenceException("ParticleTargetMove: no particle system on the object");
    auto& emission = par->emission();
    if (!oncePar) {
        // OnFrame sets this rate to 0 when a particle arrives, so it has to be restored before
        // each new emission.
        emission.SetRateOverTimeMultiplier(originEmissionRate);
    } else {
        engine::ParticleBurst burst = emission.GetBurst(0);
        burst.count = originEmissionRate;
        emission.SetBurst(0, burst);
    }
    // New particles must fly freely until the delayed setActive, so a pull still running from the
    // last Play ends here.
    isActive = false;
    speedAdd = 0;
    par->Stop();
    par->Emit(count);
}

void ParticleTargetMove::OnFrame() {
    if (!isActive || !engine::IsAlive(par)) return;
    // Unscaled time keeps the pull at the same pace when game time is slowed or paused.
    const float dt = engine::GameClock().UnscaledDeltaTime();
    arrCount = par->GetParticles(std::span<engine::Particle>(arrPar));
    if (arrCount <= 0) {
        isActive = false;
        par->Stop();
        speedAdd = 0;
    } else {
        speedAdd += dt * speedAddDelta;
    }
    // With speed 5, speedAdd 2 and a frame of 0.1 seconds, each particle moves 0.7 towards the
    // target.
    const float step = (speed + speedAdd) * dt;
    for (int32_t i = 0; i < arrCount; ++i) {
        engine::Particle& p = arrPar[static_cast<size_t>(i)];
        const Vector3 d = wPos - p.position;
        // A particle within one step is put exactly on the target, which prevents overshooting and
        // swinging back.
        if (d.magnitude() <= step) {
            p.position = wPos;
            p.remainingLifetime = 0;
            par->emission().SetRateOverTimeMultiplier(0);
        } else {
            p.position = p.position + d.normalized() * step;
        }
    }
    // The loop changes entries of arrPar, so the new positions and lifetimes reach the system only
    // through this call.
    par->SetParticles(std::span<engine::Particle>(arrPar), arrCount);
}

// The target point, the isActive flag and the particle buffer are not copied, so a pull in
// progress stays with the source.
void ParticleTargetMove::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<ParticleTargetMove&>(clone);
    c.speed = speed, c.delayTime = delayTime, c.originEmissionRate = originEmissionRate;
    c.speedAdd = speedAdd, c.speedAddDelta = speedAddDelta, c.oncePar = oncePar;
}
