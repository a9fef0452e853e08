#pragma once
// A lock for critical sections of a few dozen instructions shared between threads that both
// run hot, such as a queue handed from an I/O thread to the main thread. A sleeping mutex
// sends its waiter to sleep in the kernel whenever the two meet, and that wake-up costs many
// times the section; this one spins a while and then yields its time slice instead. Not for
// sections that allocate, block or run long. Meets BasicLockable, for std::lock_guard.
#include <atomic>
#include <thread>

namespace engine {

class SpinLock {
public:
    void lock() noexcept {
        int spins = 0;
        while (held_.exchange(true, std::memory_order_acquire)) {
            while (held_.load(std::memory_order_relaxed)) {
                if (++spins < kSpinsBeforeYield) {
                    Pause();
                } else {
                    std::this_thread::yield();
                }
            }
        }
    }
    bool try_lock() noexcept { return !held_.load(std::memory_order_relaxed) && !held_.exchange(true, std::memory_order_acquire); }
    void unlock() noexcept { held_.store(false, std::memory_order_release); }

private:
    static constexpr int kSpinsBeforeYield = 64;
    // Tells the core this is a wait loop: less power, and the other hardware thread runs on.
    static void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
        asm volatile("yield");
#endif
    }
    std::atomic<bool> held_{false};
};

}  // namespace engine
