#pragma once
// RGBA colour with 8-bit channels, a plain value.
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
    friend constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
};

// One channel in [0, 1] as a byte: clamped, times 255, rounded half to even.
inline uint8_t ChannelToByte(float c) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(c) * 255.0f)); }

inline Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
inline Color::operator Color32() const { return {ChannelToByte(r), ChannelToByte(g), ChannelToByte(b), ChannelToByte(a)}; }

}  // namespace engine
