#pragma once
// Work the platform runs off the main thread for the frames (durable file writes): how much is
// in flight, and a wait for it to end. A run that steps frames as fast as it can waits here
// between frames, since on a phone those frames would have lasted as long as the work.
// Thread-safe.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

class BackgroundWork {
public:
    void Begin() {
        std::lock_guard lock(mutex_);
        ++inFlight_;
    }
    void End() {
        std::lock_guard lock(mutex_);
        if (inFlight_ > 0 && --inFlight_ == 0) idle_.notify_all();
    }
    // True once nothing is in flight; false when `limit` passed first.
    bool WaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [this] { return inFlight_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int inFlight_ = 0;
};

}  // namespace engine
