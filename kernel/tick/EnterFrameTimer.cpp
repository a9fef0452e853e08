#include "kernel/tick/EnterFrameTimer.h"

#include "kernel/tick/GameTime.h"
#include "kernel/tick/TickRunner.h"

std::shared_ptr<ITicker> EnterFrameTimer::Self() {
    return std::static_pointer_cast<EnterFrameTimer>(shared_from_this());
}

void EnterFrameTimer::Start() {
    _running = true;
    _startTime = kernel_time::GameTimeMs();
    TickRunner::GetInstance()->AddTicker(Self(), -1);
}

void EnterFrameTimer::Stop() {
    if (!_running) return;
    _running = false;
    TickRunner::GetInstance()->RemoveTicker(Self());
}

void EnterFrameTimer::Reset() {
    _currentCount = 0;
    _startTime = kernel_time::GameTimeMs();
}

void EnterFrameTimer::Dispose() {
    Stop();
    onTimer = nullptr;
    onComplete = nullptr;
}

namespace {
// Runs a callback from a copy: it may reassign or clear the field it runs from.
void Fire(engine::Delegate<void()> callback) { callback(); }
}  // namespace

void EnterFrameTimer::Step() {
    if (!_running) return;
    const uint32_t now = kernel_time::GameTimeMs();
    const uint32_t elapsed = now - _startTime;
    if (elapsed < _delay) return;
    const uint32_t n = _delay == 0 ? 1 : elapsed / _delay;
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0 && (!_running || static_cast<uint32_t>(now - _startTime) < _delay)) break;
        ++_currentCount;
        if (_repeatCount != 0 && _currentCount >= _repeatCount) {
            Stop();
            _startTime += _delay;
            if (onTimer) Fire(onTimer);
            if (onComplete) Fire(onComplete);
            break;
        }
        _startTime += _delay;
        if (onTimer) Fire(onTimer);
    }
}

std::shared_ptr<EnterFrameTimer> EnterFrameTimer::SetTimeOut(uint32_t delay, OnTimeOutDelegate onTimeOut) {
    // The record holds the timer weakly: while running the tick list holds it, and a cancelled
    // time-out must not keep itself alive through its own completion handler.
    struct Record {
        std::weak_ptr<EnterFrameTimer> timer;
        OnTimeOutDelegate onTimeOut;
    };
    auto timer = std::make_shared<EnterFrameTimer>(delay, 1);
    auto record = std::make_shared<Record>(Record{timer, std::move(onTimeOut)});
    timer->onComplete = [record] {
        auto t = record->timer.lock();
        if (t) t->Stop();
        OnTimeOutDelegate cb = record->onTimeOut;
        if (cb) cb();
        if (t) t->Dispose();
        record->timer.reset();
    };
    timer->Start();
    return timer;
}
