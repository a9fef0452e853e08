#pragma once
// A particle system: emits particles by its settings, moves and ages them, and removes the
// dead ones. Headless, nothing is drawn; the live particles can be read into a buffer and
// written back.
//
// A playing system advances itself every frame on scaled game time. Stop ends emission; the
// live particles go on moving and ageing. Simulate advances by a given time and leaves the
// system paused (it no longer advances itself) until Play. With `withChildren`, Play, Stop,
// Clear and Simulate act on the systems of the object's descendants too.
//
// Each system draws from its own generator, seeded with `randomSeed` whenever it starts from
// the beginning, so a run repeats. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Random.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleEmissionModule.h"
#include "engine/particles/ParticleMainModule.h"
#include "engine/particles/ParticleShapeModule.h"
#include "engine/particles/ParticleTextureSheetModule.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class ParticleSystemRenderer;

class ParticleSystem : public SceneComponent {
public:
    // Simulate splits a long time into at most this many fixed steps.
    static constexpr int kMaxSimulateSteps = 1000;

    ParticleSystem();

    ParticleMainModule& main() { return main_; }
    const ParticleMainModule& main() const { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    const ParticleEmissionModule& emission() const { return emission_; }
    ParticleShapeModule& shape() { return shape_; }
    const ParticleShapeModule& shape() const { return shape_; }
    ParticleTextureSheetModule& textureSheetAnimation() { return sheet_; }
    const ParticleTextureSheetModule& textureSheetAnimation() const { return sheet_; }
    // The renderer on the system's object (added with the system), or null.
    std::shared_ptr<ParticleSystemRenderer> renderer() const;

    uint32_t randomSeed() const { return seed_; }
    // Takes effect at once and at every start from the beginning.
    void SetRandomSeed(uint32_t seed);

    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool isPlaying() const { return emitting_ && !paused_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }

    // Starts emitting; a system that was stopped starts its cycle from the beginning.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whatever the state (none when count <= 0).
    void Emit(int count);
    // Advances by `t` seconds (nothing for t <= 0), then stays paused. `restart` first clears
    // the particles and starts the cycle from the beginning. `fixedTimeStep` advances in steps
    // of the clock's fixed delta, keeping the rest for the next call.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    // Copies the live particles into `buffer`; the number copied, at most its length.
    int GetParticles(std::span<Particle> buffer) const;
    // The live particles become the first `size` of `particles` (clamped to its length and to
    // the maximum count); 0 removes all.
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) { SetParticles(particles, static_cast<int>(particles.size())); }

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void CopyFieldsTo(SceneComponent& clone) const override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Rewind();
    void SimulateSelf(float t, bool restart, bool fixedTimeStep);
    void Advance(float dt);
    void EmitOverStep(float dt);
    void FireBursts(float upTo);
    void Spawn(int count);
    float NormalizedTime() const { return main_.duration > 0 ? time_ / main_.duration : 0; }

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    ParticleTextureSheetModule sheet_;
    std::vector<Particle> particles_;
    std::vector<uint8_t> burstFired_;  // per burst, this cycle
    Random rng_;
    uint32_t seed_;
    float time_ = 0;
    double rateDue_ = 0;   // particles owed by the rate, below one
    float stepDue_ = 0;    // time owed by fixed steps, below one step
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine
