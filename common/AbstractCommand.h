#pragma once
// Base of the asynchronous commands: a completion callback, an error callback and an optional
// completion delay in seconds of game time. Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"

class AbstractCommand : public engine::Object {
public:
    using OnCommandCompleteDelegate = engine::Delegate<void(std::shared_ptr<AbstractCommand>)>;
    using OnCommandErrorDelegate = engine::Delegate<void(std::shared_ptr<AbstractCommand>)>;

    virtual void Execute() = 0;

    OnCommandCompleteDelegate OnCommandComplete;
    OnCommandErrorDelegate OnCommandError;
    float delayInvokeComplete = 0;

protected:
    AbstractCommand() = default;
    // With a delay, completes when a one-shot timer fires, calling whatever OnCommandComplete
    // holds at that moment.
    virtual void InvokeComplete();
    virtual void InvokeError();
    std::shared_ptr<AbstractCommand> Self();
};
