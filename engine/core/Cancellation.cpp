#include "engine/core/Cancellation.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

namespace detail {

struct CancellationState {
    struct Entry {
        uint64_t id;
        std::function<void()> action;  // empty once disposed or taken
    };
    std::mutex mutex;
    bool requested = false;
    uint64_t nextId = 1;
    // In registration order, so sorted by id: a disposal finds its entry by binary search and
    // only empties it (thousands of registrations stay cheap); holes are closed in bulk.
    std::vector<Entry> entries;
    size_t holes = 0;
    size_t head = 0;  // Cancel's position

    void Add(uint64_t id, std::function<void()> action) { entries.push_back({id, std::move(action)}); }
    void Remove(uint64_t id) {
        auto it = std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, uint64_t v) { return e.id < v; });
        if (it == entries.end() || it->id != id || !it->action) return;
        it->action = nullptr;
        // Closed only before a cancellation: Cancel walks the list by position.
        if (++holes > entries.size() / 2 && !requested) {
            std::erase_if(entries, [](const Entry& e) { return !e.action; });
            holes = 0;
        }
    }
    // Takes the next action to run, or none.
    bool TakeNext(std::function<void()>& out) {
        std::lock_guard lock(mutex);
        while (head < entries.size()) {
            Entry& e = entries[head++];
            if (!e.action) continue;
            out = std::move(e.action);
            e.action = nullptr;
            return true;
        }
        entries.clear();
        return false;
    }
};

}  // namespace detail

void CancellationRegistration::Dispose() {
    auto state = state_.lock();
    if (!state) return;
    std::lock_guard lock(state->mutex);
    state->Remove(id_);
}

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> action) const {
    if (!state_ || !action) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->requested) {
            const uint64_t id = state_->nextId++;
            state_->Add(id, std::move(action));
            return CancellationRegistration(state_, id);
        }
    }
    action();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->requested) return;
        state_->requested = true;
    }
    std::exception_ptr first;
    std::function<void()> action;
    while (state_->TakeNext(action)) {
        try {
            action();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
