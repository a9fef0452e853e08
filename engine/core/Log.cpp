#include "engine/core/Log.h"

#include <algorithm>

#include "engine/core/Exception.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

namespace {
struct HookTable {
    std::recursive_mutex mutex;
    std::vector<std::pair<int, log::Hook>> hooks;
    int nextId = 1;
};
HookTable& Hooks() {
    static HookTable table;
    return table;
}
}  // namespace

namespace log {

void Write(LogLevel level, std::string message, std::string stack) {
    auto& t = Hooks();
    std::lock_guard lock(t.mutex);
    LogEntry entry{level, std::move(message), std::move(stack)};
    // Copy so a hook may change the table while we walk it.
    auto hooks = t.hooks;
    for (auto& [id, hook] : hooks) hook(entry);
}

void Exception(const std::exception& e, std::string_view context) {
    std::string msg = context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
    Write(LogLevel::Error, std::move(msg), StackOf(e));
}

int AddHook(Hook hook) {
    auto& t = Hooks();
    std::lock_guard lock(t.mutex);
    int id = t.nextId++;
    t.hooks.emplace_back(id, std::move(hook));
    return id;
}

void RemoveHook(int id) {
    auto& t = Hooks();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.hooks, [id](auto& h) { return h.first == id; });
}

}  // namespace log

LogCapture::LogCapture() {
    hook_ = log::AddHook([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { log::RemoveHook(hook_); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
