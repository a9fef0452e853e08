#pragma once
// An operation that finishes over later frames, with progress in [0, 1]. The producer reports
// progress and completion; listeners run on the main thread when it completes. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AsyncOperation : public Object {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int priority = 0;

    // Runs when the operation completes, at once when it already has.
    void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

    // Producer side.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> listeners_;
};

}  // namespace engine
