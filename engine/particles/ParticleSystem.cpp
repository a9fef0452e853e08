/*
 * Simulates particles in steps: OnFrame and Simulate hand time to Advance, which ages and moves
 * the live particles and then lets EmitOverStep add new ones from the rate and the bursts. Spawn
 * creates every emitted particle and enforces the cap, also for a direct Emit. The flags emitting_
 * and paused_ are separate, so a stopped system can still move its last particles. Rewind resets
 * the cycle and the generator together, which makes a run repeatable as long as the order of
 * random draws stays the same.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// A count read from a setting: rounded, never negative, never past INT_MAX.
int CountOf(float v) {
    // Written as a negation so that NaN also gives 0.
    if (!(v > 0)) return 0;
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::lround(v));
}

}  // namespace

ParticleSystem::ParticleSystem() : seed_(Random::Shared().NextUInt()) { rng_.InitState(seed_); }

std::shared_ptr<ParticleSystemRenderer> ParticleSystem::renderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    rng_.InitState(seed);
}

void ParticleSystem::OnCreated() {
    if (auto* o = sceneObject()) o->GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnStarted() {
    // Passes false because each system follows its own playOnStart. One already paused by Simulate
    // is left alone.
    if (main_.playOnStart && !emitting_ && !paused_) Play(false);
}

void ParticleSystem::OnFrame() {
    // A stopped system keeps advancing until its last particle has died.
    if (!paused_ && (emitting_ || !particles_.empty())) Advance(GameClock().DeltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (!withChildren || !sceneObject()) return out;
    // The search can return this system too; listing it twice would advance it twice in one
    // Simulate.
    for (auto& s : sceneObject()->GetComponentsInChildren<ParticleSystem>())
        if (s.get() != this) out.push_back(s.get());
    return out;
}

// Leaves the live particles in place, so a restart after Stop lets the old ones finish.
void ParticleSystem::Rewind() {
    time_ = 0;
    rateDue_ = 0;
    stepDue_ = 0;
    burstFired_.clear();
    rng_.InitState(seed_);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* s : Targets(withChildren)) {
        // Only an idle system starts over; a paused one resumes its cycle and random sequence.
        if (!s->emitting_ && !s->paused_) s->Rewind();
        s->emitting_ = true;
        s->paused_ = false;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (auto* s : Targets(withChildren)) {
        s->emitting_ = false;
        s->paused_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* s : Targets(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (auto* s : Targets(withChildren)) s->SimulateSelf(t, restart, fixedTimeStep);
}

void ParticleSystem::SimulateSelf(float t, bool restart, bool fixedTimeStep) {
    if (restart) {
        particles_.clear();
        Rewind();
        emitting_ = true;
    }
    // Set before the early return, so Simulate pauses the system even when t is 0.
    paused_ = true;
    if (!(t > 0) || !std::isfinite(t)) return;
    float step = GameClock().FixedDeltaTime();
    if (!fixedTimeStep || !(step > 0)) {
        Advance(t);
        return;
    }
    // A small tolerance, so that a frame of exactly one step is one step in floats.
    float due = stepDue_ + t;
    // With a step of 0.02 and t = 0.05, two steps run and 0.01 is kept for the next call.
    double whole = std::floor(due / step + 1e-4);
    // The tolerance can round up to a step not quite due, which would leave a negative rest.
    stepDue_ = std::max(0.0f, due - static_cast<float>(whole) * step);
    if (whole <= kMaxSimulateSteps) {
        for (int i = 0; i < static_cast<int>(whole); ++i) Advance(step);
    } else {
        // Past the cap the same total time is covered in larger steps: 3000 steps of 0.02 become
        // 1000 of 0.06.
        float big = static_cast<float>(whole * step / kMaxSimulateSteps);
        for (int i = 0; i < kMaxSimulateSteps; ++i) Advance(big);
    }
}

void ParticleSystem::Advance(float dt) {
    if (!(dt > 0)) return;
    // Compacts survivors towards the front in their existing order, without a second buffer.
    size_t kept = 0;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime > 0) {
            p.position += p.velocity * dt;
            particles_[kept++] = p;
        }
    }
    particles_.resize(kept);
    // Emission comes last, so new particles are not aged by the step that creates them.
    if (emitting_) EmitOverStep(dt);
}

void ParticleSystem::EmitOverStep(float dt) {
    float to = time_ + dt;
    if (emission_.enabled) {
        double rate = emission_.rateOverTime.Evaluate(NormalizedTime(), rng_.value());
        if (rate > 0 && std::isfinite(rate)) {
            rateDue_ += rate * dt;
            // Carrying the fraction keeps the average rate right: 10 per second over 0.25 s owes
            // 2.5, so 2 spawn and 0.5 stays.
            double whole = std::floor(rateDue_ + 1e-6);
            rateDue_ = std::max(0.0, rateDue_ - whole);
            Spawn(whole >= INT_MAX ? INT_MAX : static_cast<int>(whole));
        }
        FireBursts(to);
    }
    time_ = to;
    if (main_.duration > 0 && time_ >= main_.duration) {
        if (main_.loop) {
            // With duration 5, a step from 4.9 to 5.1 wraps to 0.1; the flags are cleared so that
            // a burst at 0 fires again in this same step.
            time_ = std::fmod(time_, main_.duration);
            burstFired_.clear();
            if (emission_.enabled) FireBursts(time_);
        } else {
            // A finished run holds its time at the end, and the live particles carry on.
            time_ = main_.duration;
            emitting_ = false;
        }
    }
}

void ParticleSystem::FireBursts(float upTo) {
    const auto& bursts = emission_.bursts();
    // Bursts added during a cycle start as not fired.
    burstFired_.resize(bursts.size(), 0);
    for (size_t i = 0; i < bursts.size(); ++i) {
        if (burstFired_[i] || bursts[i].time > upTo) continue;
        burstFired_[i] = 1;
        Spawn(CountOf(bursts[i].count.Evaluate(NormalizedTime(), rng_.value())));
    }
}

void ParticleSystem::Spawn(int count) {
    // The room is negative if the cap was lowered below the live count; particles that do not fit
    // are dropped, not queued.
    int room = main_.maxParticles() - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform* t = sceneObject() ? sceneObject()->transformPtr() : nullptr;
    bool world = main_.simulationSpace == ParticleSimulationSpace::World && t;
    Vector3 scale = Vector3::one();
    if (t) scale = main_.scalingMode == ParticleScalingMode::Local ? t->localScale() : t->lossyScale();
    Vector3 origin = world ? t->position() : Vector3::zero();
    Quaternion turn = world ? t->rotation() : Quaternion::identity();
    float nt = NormalizedTime();
    particles_.reserve(particles_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Each setting draws a random value even when it is constant, so changing its mode does
        // not shift later draws. Reordering these lines changes what a seed produces.
        p.startLifetime = p.remainingLifetime = main_.startLifetime.Evaluate(nt, rng_.value());
        float speed = main_.startSpeed.Evaluate(nt, rng_.value());
        p.startSize = main_.startSize.Evaluate(nt, rng_.value());
        p.rotation = main_.startRotation.Evaluate(nt, rng_.value());
        p.startColor = static_cast<Color32>(main_.startColor.Evaluate(rng_.value()));
        Vector3 dir = rng_.onUnitSphere();
        // The same direction sets offset and velocity, so particles fly outwards from the centre.
        Vector3 at = shape_.shapeType == ParticleShapeType::Sphere ? dir * (shape_.radius * rng_.value()) : Vector3::zero();
        p.position = origin + turn * Vector3::Scale(at, scale);
        p.velocity = turn * (dir * speed);
        particles_.push_back(p);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    size_t n = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    // SetMaxParticles keeps the cap at 0 or more, as std::clamp needs its bounds in order.
    size_t n = static_cast<size_t>(std::clamp(size, 0, main_.maxParticles()));
    n = std::min(n, particles.size());
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::CopyFieldsTo(SceneComponent& clone) const {
    auto& c = static_cast<ParticleSystem&>(clone);
    c.main_ = main_, c.emission_ = emission_, c.shape_ = shape_, c.sheet_ = sheet_;
    // Stores the seed and restarts the clone's generator; live particles and play state are not
    // copied.
    c.SetRandomSeed(seed_);
}

}  // namespace engine
