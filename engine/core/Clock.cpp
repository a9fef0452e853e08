/*
 * Reads wall time from an injected source or the system, and advances scaled and unscaled frame
 * time together.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t Clock::UtcNowMs() const {
    if (utcSource_) return utcSource_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::LocalOffsetMinutes() const {
    if (offsetSource_) return offsetSource_();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    deltaTime_ = realDelta * timeScale_;
    time_ += deltaTime_;
    // The first frame seeds the average, which would otherwise climb from zero.
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ * 0.8f + deltaTime_ * 0.2f;
    ++frameCount_;
}

// Also drops injected sources and the time scale.
void Clock::Reset() { *this = Clock(); }

}  // namespace engine
