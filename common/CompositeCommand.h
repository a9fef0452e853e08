#pragma once
// A queue of commands run one after another (SEQUENCE: each starts when the previous one
// completes) or all at once (PARALLEL: the composite completes as soon as every item has
// started, without waiting for any). An item's failure stops a SEQUENCE run where it is.
// A SEQUENCE run waiting on an item holds the composite, so the run finishes when nothing
// else keeps it; items hold it only weakly, so a composite is released once its run has
// ended (completed, cleared or stopped) and nothing else keeps it. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "common/AbstractCommand.h"
#include "common/CompositeCommandMode.h"

class CompositeCommand : public AbstractCommand {
public:
    using OnCommandItemCompleteDelegate = engine::Delegate<void(std::shared_ptr<AbstractCommand>)>;
    using Command = std::shared_ptr<AbstractCommand>;

    explicit CompositeCommand(CompositeCommandMode mode);

    // Allowed at any time; an item added during a SEQUENCE run starts in its turn.
    virtual void AddCommand(Command command);
    void Execute() override;
    // Back to idle without completing; running items keep their callbacks.
    void ClearAllCommand();

    CompositeCommandMode GetMode() const { return _mode; }
    void SetMode(CompositeCommandMode mode);  // ignored while playing
    bool GetIsPlaying() const { return _isPlaying; }
    int32_t GetTotalCount() const { return _totalCount; }
    int32_t GetLeftCount() const { return static_cast<int32_t>(_commands.size()); }
    int32_t GetExecutedCount() const { return static_cast<int32_t>(_executedCommands.size()); }
    Command GetCurrentCommand() const { return _currentCommand; }

    OnCommandItemCompleteDelegate OnCommandItemComplete;
    bool _isPlaying = false;
    int32_t _totalCount = 0;

protected:
    virtual void ExecuteNextCommand();
    virtual void ExecuteCommandItem(Command command);
    virtual void ExecuteCommandsInParallel();
    virtual void AddDelegateToCommand(const Command& command);
    virtual void RemoveDelegateToCommand(const Command& command);
    virtual void OnExecutingCommandItemComplete(Command command);
    virtual void OnExecutingCommandItemError(Command command);

private:
    Command TakeHead();
    std::shared_ptr<CompositeCommand> SelfComposite();

    std::deque<Command> _commands;
    std::vector<Command> _executingCommands;
    std::vector<Command> _executedCommands;  // never emptied: counts over every run
    CompositeCommandMode _mode;
    Command _currentCommand;
    std::shared_ptr<CompositeCommand> _heldByRun;
};
