#include "engine/core/SpinLock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

// Threads that meet in the lock all the time must still each get it alone: no increment of a
// plain counter is lost, and try_lock fails while another holds it.
TEST(SpinLock, HoldersExcludeEachOther) {
    engine::SpinLock lock;
    long counter = 0;
    constexpr int kThreads = 4, kRounds = 200000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                std::lock_guard guard(lock);
                ++counter;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, long(kThreads) * kRounds);

    lock.lock();
    bool got = true;
    std::thread([&] { got = lock.try_lock(); }).join();
    EXPECT_FALSE(got);
    lock.unlock();
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

}  // namespace
