#pragma once
// The engine log: three levels and hooks that receive every message with its stack text.
// Any thread may write, add and remove hooks. Hooks run on the writer's thread, outside the
// log's lock, so a hook may log, or add and remove hooks, while it runs.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string stack;
    bool exception = false;  // logged by log::Exception (at error level)
};

namespace log {

using Hook = std::function<void(const LogEntry&)>;

void Write(LogLevel level, std::string message, std::string stack = {});
void Write(const LogEntry& entry);
inline void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
inline void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
inline void Error(std::string message, std::string stack = {}) { Write(LogLevel::Error, std::move(message), std::move(stack)); }
// Logs an exception at error level with its stack text.
void Exception(const std::exception& e, std::string_view context = {});

// Hooks run in the order added. Once RemoveHook returns the hook is not called again: it waits
// for calls of it in progress on other threads (never for one on its own thread, so a hook may
// remove itself).
int AddHook(Hook hook);
void RemoveHook(int id);

}  // namespace log

// Records every entry written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view text) const;  // any message containing text
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int hook_ = 0;
};

}  // namespace engine
