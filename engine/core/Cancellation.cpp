#include "engine/core/Cancellation.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

namespace detail {

struct CancellationState {
    struct Entry {
        uint64_t id;
        std::function<void()> action;
    };
    std::mutex mutex;
    bool requested = false;
    uint64_t nextId = 1;
    std::vector<Entry> entries;  // not yet run, in registration order

    // Takes the next action to run, or none.
    bool TakeNext(std::function<void()>& out) {
        std::lock_guard lock(mutex);
        if (entries.empty()) return false;
        out = std::move(entries.front().action);
        entries.erase(entries.begin());
        return true;
    }
};

}  // namespace detail

void CancellationRegistration::Dispose() {
    auto state = state_.lock();
    if (!state) return;
    std::lock_guard lock(state->mutex);
    std::erase_if(state->entries, [this](const auto& e) { return e.id == id_; });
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
            state_->entries.push_back({id, std::move(action)});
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
