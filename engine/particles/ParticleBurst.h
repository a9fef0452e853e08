#pragma once
// A burst: `count` particles emitted at once when a cycle reaches `time` (seconds).
#include "engine/particles/MinMaxCurve.h"

namespace engine {

struct ParticleBurst {
    float time = 0;
    MinMaxCurve count{0};

    ParticleBurst() = default;
    ParticleBurst(float t, MinMaxCurve c) : time(t), count(std::move(c)) {}
};

}  // namespace engine
