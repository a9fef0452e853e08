/*
 * Runs queued commands in sequence or all at once. In a sequence, starting an item hooks its
 * callbacks, and its completion comes back here to start the next one until the queue is empty and
 * the composite itself completes. A self-reference keeps the composite alive while it waits, and
 * the paths that end a run let go of it.
 */
#include "common/CompositeCommand.h"

#include <algorithm>

CompositeCommand::CompositeCommand(CompositeCommandMode mode) : _mode(mode) {}

std::shared_ptr<CompositeCommand> CompositeCommand::SelfComposite() {
    return std::static_pointer_cast<CompositeCommand>(Self());
}

void CompositeCommand::AddCommand(Command command) { _commands.push_back(std::move(command)); }

void CompositeCommand::SetMode(CompositeCommandMode mode) {
    if (!_isPlaying) _mode = mode;
}

void CompositeCommand::ClearAllCommand() {
    // Moved to a local so that, if this was the last reference, the composite is destroyed only
    // after the members below are written.
    auto endOfRun = std::move(_heldByRun);
    _totalCount = 0;
    _isPlaying = false;
    _commands.clear();
}

CompositeCommand::Command CompositeCommand::TakeHead() {
    Command head = std::move(_commands.front());
    _commands.pop_front();
    return head;
}

void CompositeCommand::Execute() {
    if (_isPlaying) return;
    // Counted before items leave the queue: with three queued, the total is 3 while GetLeftCount()
    // drops to 2 once the first starts.
    _totalCount = static_cast<int32_t>(_commands.size());
    if (_commands.empty()) {
        _isPlaying = false;
        InvokeComplete();
        return;
    }
    _isPlaying = true;
    if (_mode == CompositeCommandMode::SEQUENCE) ExecuteNextCommand();
    else ExecuteCommandsInParallel();
}

void CompositeCommand::ExecuteNextCommand() {
    if (_commands.empty()) {
        // Keeps the composite alive until InvokeComplete() has returned, even if nothing else
        // holds it.
        auto endOfRun = std::move(_heldByRun);
        _isPlaying = false;
        InvokeComplete();
        return;
    }
    ExecuteCommandItem(TakeHead());
}

void CompositeCommand::ExecuteCommandItem(Command command) {
    _currentCommand = command;
    _executingCommands.push_back(command);
    // A none entry stops the run here: nothing can complete it.
    if (!command) {
        auto endOfRun = std::move(_heldByRun);
        return;
    }
    // Hold and callbacks come before Execute(), because an item may complete inside that call and
    // run the rest of the queue.
    _heldByRun = SelfComposite();
    AddDelegateToCommand(command);
    command->Execute();
}

void CompositeCommand::ExecuteCommandsInParallel() {
    while (!_commands.empty()) {
        Command item = TakeHead();
        if (!item) continue;
        AddDelegateToCommand(item);
        item->Execute();
        // Counted as executed once started, whether or not it has completed.
        _executedCommands.push_back(item);
    }
    _isPlaying = false;
    InvokeComplete();
}

void CompositeCommand::AddDelegateToCommand(const Command& command) {
    std::weak_ptr<CompositeCommand> composite = SelfComposite();
    command->OnCommandComplete = [composite](Command item) {
        if (auto self = composite.lock()) self->OnExecutingCommandItemComplete(std::move(item));
    };
    command->OnCommandError = [composite](Command item) {
        auto self = composite.lock();
        if (!self) return;
        // The run stops at its failed item: nothing will move it on unless the hook does.
        if (item == self->_currentCommand) self->_heldByRun.reset();
        self->OnExecutingCommandItemError(std::move(item));
    };
}

// May run while the completion callback is being called; InvokeComplete() calls a copy, so
// clearing the field is harmless to that call.
void CompositeCommand::RemoveDelegateToCommand(const Command& command) {
    command->OnCommandComplete = nullptr;
    command->OnCommandError = nullptr;
}

void CompositeCommand::OnExecutingCommandItemComplete(Command command) {
    RemoveDelegateToCommand(command);
    // A parallel run already recorded the item when it started it, so there is nothing to advance.
    if (_mode != CompositeCommandMode::SEQUENCE) return;
    if (auto it = std::find(_executingCommands.begin(), _executingCommands.end(), command); it != _executingCommands.end())
        _executingCommands.erase(it);
    _executedCommands.push_back(command);
    OnCommandItemCompleteDelegate itemComplete = OnCommandItemComplete;
    if (itemComplete) itemComplete(command);
    ExecuteNextCommand();
}

void CompositeCommand::OnExecutingCommandItemError(Command) {}

