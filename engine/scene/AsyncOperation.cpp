/*
 * Stores completion listeners until the first Complete, which runs them in the order added and
 * then releases them.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (done_) listener(*this);
    else listeners_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the listeners run, so one added from inside a listener is called at once instead
    // of being stored.
    done_ = true;
    progress_ = 1;
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& l : listeners) l(*this);
}

}  // namespace engine
