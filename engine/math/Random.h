#pragma once
// Seedable pseudo-random numbers (xorshift128), identical on every platform. `Shared()` is the
// process's generator that scripts and components draw from; the frame driver reseeds it on a
// reset. Main thread only.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 0x2545F491u;
    explicit Random(uint32_t seed = kDefaultSeed) { InitState(seed); }

    static Random& Shared();

    void InitState(uint32_t seed);
    // [min, max) for integers: max is excluded; min when they are equal; a reversed range
    // (max < min) draws from (max, min].
    int Range(int min, int max);
    // [min, max], both ends inclusive.
    float Range(float min, float max);
    // [0, 1], both ends inclusive.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    uint32_t NextUInt();

private:
    uint32_t s_[4];
};

}  // namespace engine
