#pragma once
// Game time in milliseconds: scaled game time in seconds times 1000 in single precision,
// truncated toward zero to 32 bits (a negative product converts through the signed value).
// The clock of the tick list's intervals and of every millisecond timer.
#include <cmath>
#include <cstdint>

#include "engine/core/Runtime.h"

namespace kernel_time {

inline uint32_t ToGameMs(float seconds) {
    float ms = seconds * 1000.0f;
    if (!std::isfinite(ms)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(std::fmod(std::trunc(static_cast<double>(ms)), 4294967296.0)));
}

inline uint32_t GameTimeMs() { return ToGameMs(engine::GameClock().Time()); }

}  // namespace kernel_time
