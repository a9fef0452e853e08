#pragma once
// Hands events from another thread to the main thread: Post appends to a pending list under a
// lock; once a frame (a frame callback of engine::Player) the list is swapped out under the lock
// and its events run in arrival order outside it, each guarded so that one failure is logged
// and does not drop the rest.
//
// Threads: Post from any thread; Pump and the rest on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadHandOff {
public:
    // Made shared so that the frame callback holds it only weakly.
    static std::shared_ptr<MainThreadHandOff> Create();
    ~MainThreadHandOff();
    MainThreadHandOff(const MainThreadHandOff&) = delete;
    MainThreadHandOff& operator=(const MainThreadHandOff&) = delete;

    void Post(std::function<void()> event);
    // Runs what was posted before the call; what its events post waits for the next pump.
    void Pump();
    // Drops what waits.
    void Clear();

private:
    MainThreadHandOff() = default;
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // kept to reuse its storage
    int frameCallback_ = 0;
};

}  // namespace engine
