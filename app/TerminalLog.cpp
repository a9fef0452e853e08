/*
 * Forwards engine log entries to the terminal through a hook that lives as long as the object; the
 * hook holds the terminal by reference, so the terminal must outlive it.
 */
#include "TerminalLog.h"

#include <string>

#include "Terminal.h"
#include "engine/core/Log.h"

namespace runner {

TerminalLog::TerminalLog(Terminal& terminal) {
    hook_ = engine::log::AddHook([&terminal](const engine::LogEntry& e) {
        terminal.PrintLine(std::string("[") + engine::LogLevelName(e.level) + "] " + e.message);
    });
}

TerminalLog::~TerminalLog() { engine::log::RemoveHook(hook_); }

}  // namespace runner
