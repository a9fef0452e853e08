#include "common/AbstractCommand.h"

#include <cmath>

#include "kernel/tick/EnterFrameTimer.h"

std::shared_ptr<AbstractCommand> AbstractCommand::Self() {
    return std::static_pointer_cast<AbstractCommand>(shared_from_this());
}

static uint32_t DelayMs(float seconds) {
    const float ms = seconds * 1000;
    // A negative delay has no count of its own: it completes on the next pass like a 0 ms timer.
    if (!(ms > 0)) return 0;
    if (ms >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(ms);
}

void AbstractCommand::InvokeComplete() {
    auto self = Self();
    if (delayInvokeComplete != 0) {
        EnterFrameTimer::SetTimeOut(DelayMs(delayInvokeComplete), [self] {
            OnCommandCompleteDelegate complete = self->OnCommandComplete;
            if (complete) complete(self);
        });
        return;
    }
    OnCommandCompleteDelegate complete = OnCommandComplete;
    if (complete) complete(self);
}

void AbstractCommand::InvokeError() {
    OnCommandErrorDelegate error = OnCommandError;
    if (error) error(Self());
}
