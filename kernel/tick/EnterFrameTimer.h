#pragma once
// A timer over game-time milliseconds: fires onTimer once for every whole delay that passed,
// optionally a fixed number of times, then onComplete. It has no clock of its own; while
// running it is registered in the tick list for every pass and keeps its phase by advancing
// its start by exactly one delay per firing. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "kernel/tick/ITicker.h"

class EnterFrameTimer : public engine::Object, public ITicker {
public:
    using OnTimerDelegate = engine::Delegate<void()>;
    using OnCompleteDelegate = engine::Delegate<void()>;
    using OnTimeOutDelegate = engine::Delegate<void()>;

    explicit EnterFrameTimer(uint32_t delay = 0, uint32_t repeatCount = 0) : _delay(delay), _repeatCount(repeatCount) {}

    void Start();
    void Stop();
    void Reset();
    void Dispose();
    void OnTick() override { Step(); }
    void OnLateTick() override {}

    // A started one-shot that calls onTimeOut once after `delay` ms and disposes itself;
    // Stop or Dispose it before then to cancel.
    static std::shared_ptr<EnterFrameTimer> SetTimeOut(uint32_t delay, OnTimeOutDelegate onTimeOut);

    uint32_t GetCurrentCount() const { return _currentCount; }
    uint32_t GetDelay() const { return _delay; }
    void SetDelay(uint32_t v) { _delay = v; }
    uint32_t GetRepeatCount() const { return _repeatCount; }
    void SetRepeatCount(uint32_t v) { _repeatCount = v; }
    bool GetRunning() const { return _running; }

    OnTimerDelegate onTimer;
    OnCompleteDelegate onComplete;

private:
    void Step();
    std::shared_ptr<ITicker> Self();

    uint32_t _currentCount = 0;
    uint32_t _delay;
    uint32_t _repeatCount;
    bool _running = false;
    uint32_t _startTime = 0;
};
