/*
 * Exposes the frame timer to scripts: its construction, control methods, tick entry points,
 * settings and callbacks. CurrentCount and Running are bound with a getter alone, so scripts can't
 * set them, while writes to Delay and RepeatCount go through the timer's setters.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/tick/EnterFrameTimer.h"

namespace StaticBindings {

engine::TypeBindingInfo EnterFrameTimer_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    // Both constructor arguments default to 0, so a script may leave them out from the right:
    // called with 5 alone, the constructor receives (5, 0).
    return engine::BindingBuilder<EnterFrameTimer>()
        .Constructor(engine::Overloads<EnterFrameTimer(uint32_t, uint32_t)>(Defaults{0u, 0u}))
        .Method("Reset", &EnterFrameTimer::Reset)
        .Method("Start", &EnterFrameTimer::Start)
        .Method("Stop", &EnterFrameTimer::Stop)
        .Method("OnTick", &EnterFrameTimer::OnTick)
        .Method("OnLateTick", &EnterFrameTimer::OnLateTick)
        .Method("Dispose", &EnterFrameTimer::Dispose)
        .StaticMethod("SetTimeOut", &EnterFrameTimer::SetTimeOut)
        .Property("CurrentCount", &EnterFrameTimer::GetCurrentCount)
        .Property("Delay", &EnterFrameTimer::GetDelay, &EnterFrameTimer::SetDelay)
        .Property("RepeatCount", &EnterFrameTimer::GetRepeatCount, &EnterFrameTimer::SetRepeatCount)
        .Property("Running", &EnterFrameTimer::GetRunning)
        .Field("onTimer", &EnterFrameTimer::onTimer)
        .Field("onComplete", &EnterFrameTimer::onComplete)
        .Build();
}

}  // namespace StaticBindings
