#pragma once
// Frame clocks. Game time is scaled, single precision, and constant within a frame; the frame
// driver advances it once per frame. Wall clocks are injectable so tests can pin them.
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    float Time() const { return time_; }                  // scaled game time, seconds
    float UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float SmoothDeltaTime() const { return smoothDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float d) { fixedDeltaTime_ = d; }
    float FixedTime() const { return fixedTime_; }
    int64_t FrameCount() const { return frameCount_; }

    // Milliseconds since 1970-01-01 UTC, and the local zone's offset from UTC in minutes.
    int64_t UtcNowMs() const;
    int LocalOffsetMinutes() const;
    void SetUtcSource(std::function<int64_t()> source) { utcSource_ = std::move(source); }
    void SetLocalOffsetMinutes(std::function<int()> source) { offsetSource_ = std::move(source); }

    // Frame driver only.
    void BeginFrame(float realDelta);
    void AdvanceFixed() { fixedTime_ += fixedDeltaTime_; }
    // Tests: pin game time directly.
    void SetTime(float t) { time_ = t; }
    void Reset();

private:
    float time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
    float timeScale_ = 1, fixedDeltaTime_ = 0.02f, fixedTime_ = 0;
    int64_t frameCount_ = 0;
    std::function<int64_t()> utcSource_;
    std::function<int()> offsetSource_;
};

}  // namespace engine
