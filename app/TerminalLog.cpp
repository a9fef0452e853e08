#include "TerminalLog.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace runner {

TerminalLog::TerminalLog() {
    hook_ = engine::log::AddHook([](const engine::LogEntry& e) {
        std::string line = std::string("[") + engine::LogLevelName(e.level) + "] " + e.message + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    });
}

TerminalLog::~TerminalLog() { engine::log::RemoveHook(hook_); }

}  // namespace runner
