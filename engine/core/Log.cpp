/*
 * Passes each log entry to the registered hooks on the writing thread. Write takes a snapshot of
 * the hook list under the table's lock, then CallHook runs each record without it. AddHook and
 * RemoveHook swap in a new list, while the records stay shared between old and new lists, so a
 * removal also reaches walks already under way. LogCapture is one such hook, registered for as
 * long as the object lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <thread>

#include "engine/core/Exception.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the three levels, such as one cast from an integer.
    return "info";
}

namespace {
struct HookRecord {
    int id = 0;
    log::Hook hook;
    bool removed = false;
    std::vector<std::thread::id> callers;  // threads inside the hook now
};
struct HookTable {
    std::mutex mutex;
    std::condition_variable callEnded;
    // Replaced, never changed, so a writer walks a snapshot taken under the lock.
    std::shared_ptr<const std::vector<std::shared_ptr<HookRecord>>> hooks =
        std::make_shared<const std::vector<std::shared_ptr<HookRecord>>>();
    int nextId = 1;
};
// Never destroyed: threads the process does not join (the TCP I/O threads) may still log while
// statics are torn down at exit.
HookTable& Hooks() {
    // A union does not destroy its members by itself, so the empty destructor leaves the table
    // usable during exit.
    union Immortal {
        HookTable table;
        Immortal() : table() {}
        ~Immortal() {}
    };
    static Immortal immortal;
    return immortal.table;
}

// Calls one hook unless it was removed; the caller is listed while the call runs.
void CallHook(HookTable& t, HookRecord& record, const LogEntry& entry) {
    const auto self = std::this_thread::get_id();
    {
        std::lock_guard lock(t.mutex);
        // Checked under the same lock that lists the caller: either RemoveHook sees this call and
        // waits for it, or this call sees the removal and stops.
        if (record.removed) return;
        record.callers.push_back(self);
    }
    // A destructor does the sign-off so that a throwing hook is also unlisted; otherwise
    // RemoveHook would wait forever.
    struct Leave {
        HookTable& t;
        HookRecord& record;
        std::thread::id self;
        ~Leave() {
            std::lock_guard lock(t.mutex);
            // Erases one entry only: a hook that logs re-enters itself, and its thread is then
            // listed once per nested call.
            record.callers.erase(std::find(record.callers.begin(), record.callers.end(), self));
            t.callEnded.notify_all();
        }
    } leave{t, record, self};
    record.hook(entry);
}
}  // namespace

namespace log {

void Write(LogLevel level, std::string message, std::string stack) {
    Write(LogEntry{level, std::move(message), std::move(stack)});
}

void Write(const LogEntry& entry) {
    auto& t = Hooks();
    std::shared_ptr<const std::vector<std::shared_ptr<HookRecord>>> hooks;
    {
        std::lock_guard lock(t.mutex);
        // A hook added during the walk first sees the next entry.
        hooks = t.hooks;  // a hook may change the table while we walk it
    }
    for (auto& record : *hooks) CallHook(t, *record, entry);
}

void Exception(const std::exception& e, std::string_view context) {
    std::string msg = context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
    Write(LogEntry{LogLevel::Error, std::move(msg), StackOf(e), true});
}

int AddHook(Hook hook) {
    auto& t = Hooks();
    std::lock_guard lock(t.mutex);
    int id = t.nextId++;
    // Copies the pointers, not the records, so older snapshots still see changes to removed and
    // callers.
    auto hooks = std::make_shared<std::vector<std::shared_ptr<HookRecord>>>(*t.hooks);
    hooks->push_back(std::make_shared<HookRecord>(HookRecord{id, std::move(hook), false, {}}));
    t.hooks = std::move(hooks);
    return id;
}

// May block, so the caller must not hold a lock that the hook needs to finish.
void RemoveHook(int id) {
    auto& t = Hooks();
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(t.mutex);
    auto it = std::find_if(t.hooks->begin(), t.hooks->end(), [id](auto& h) { return h->id == id; });
    if (it == t.hooks->end()) return;
    // Keeps the record alive for the wait below, once the table no longer holds it.
    std::shared_ptr<HookRecord> record = *it;
    auto hooks = std::make_shared<std::vector<std::shared_ptr<HookRecord>>>(*t.hooks);
    hooks->erase(hooks->begin() + (it - t.hooks->begin()));
    t.hooks = std::move(hooks);
    record->removed = true;
    // Waiting releases the lock, which the running calls need to sign off.
    t.callEnded.wait(lock, [&] {
        return std::all_of(record->callers.begin(), record->callers.end(), [&](auto caller) { return caller == self; });
    });
}

}  // namespace log

LogCapture::LogCapture() {
    hook_ = log::AddHook([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

// Runs before the members are destroyed, and waits for calls on other threads that still use them.
LogCapture::~LogCapture() { log::RemoveHook(hook_); }

// Returns a copy, as other threads may append once the lock is released.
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
