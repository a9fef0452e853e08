#pragma once
// How a playing system emits: a rate per second over its cycle and bursts at set times.
#include <vector>

#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleBurst.h"

namespace engine {

class ParticleEmissionModule {
public:
    bool enabled = true;
    MinMaxCurve rateOverTime{10};

    // The rate's scalar (its constant, or its curve's multiplier); 0 stops the rate.
    float rateOverTimeMultiplier() const { return rateOverTime.curveMultiplier(); }
    void SetRateOverTimeMultiplier(float m) { rateOverTime.SetCurveMultiplier(m); }

    int burstCount() const { return static_cast<int>(bursts_.size()); }
    // IndexOutOfRangeException outside [0, burstCount).
    ParticleBurst GetBurst(int index) const;
    void SetBurst(int index, const ParticleBurst& burst);
    const std::vector<ParticleBurst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }

private:
    std::vector<ParticleBurst> bursts_;
};

}  // namespace engine
