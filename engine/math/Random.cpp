/*
 * Generates a repeatable number stream from four words of state and shapes it into ranges, points
 * and rotations. Every draw advances the same state, so changing how many draws a method makes, or
 * their order, changes all later results for a given seed.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::InitState(uint32_t seed) {
    s_[0] = seed;
    // Adding i keeps seed 0 from leaving all four words zero, a state the generator could never
    // leave.
    for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

uint32_t Random::NextUInt() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1], s_[1] = s_[2], s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

int Random::Range(int min, int max) {
    // Equal bounds consume no draw.
    if (min == max) return min;
    if (min < max) {
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
    }
    // Range(5, 2) has span 3 and yields 5, 4 or 3.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(min - static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
    // The square root spreads points evenly by area instead of crowding the centre.
    float a = value() * 2 * Mathf::PI, r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f), a = value() * 2 * Mathf::PI;
    float r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = value(), u2 = value() * 2 * Mathf::PI, u3 = value() * 2 * Mathf::PI;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace engine
