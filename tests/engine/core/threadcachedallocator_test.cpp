#include "engine/core/ThreadCachedAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// A type of its own per test, so that no test sees blocks another left in the cache.
template <int Tag>
struct Block {
    char bytes[200];
};

TEST(ThreadCachedAllocator, FreedBlocksServeTheNextAllocationsOfTheirThread) {
    using A = engine::ThreadCachedAllocator<Block<1>, 4>;
    A a;
    Block<1>* first = a.allocate(1);
    a.deallocate(first, 1);
    EXPECT_EQ(a.allocate(1), first);

    // More freed than the cache keeps: the rest go to the heap, the kept ones come back last
    // freed first; arrays never pass through the cache.
    std::vector<Block<1>*> blocks{first};
    for (int i = 0; i < 5; ++i) blocks.push_back(a.allocate(1));
    for (auto* b : blocks) a.deallocate(b, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.allocate(1), blocks[3 - i]) << i;
    Block<1>* array = a.allocate(3);
    a.deallocate(array, 3);
    Block<1>* next = a.allocate(1);
    EXPECT_NE(next, array);
    for (int i = 0; i < 4; ++i) a.deallocate(blocks[i], 1);
    a.deallocate(next, 1);
}

TEST(ThreadCachedAllocator, BlockFreedOnAnotherThreadServesThatThread) {
    using A = engine::ThreadCachedAllocator<Block<2>>;
    Block<2>* made = A().allocate(1);
    Block<2>* reused = nullptr;
    std::thread([&] {
        A a;
        a.deallocate(made, 1);
        reused = a.allocate(1);
        a.deallocate(reused, 1);  // left in this thread's cache, freed when it ends
    }).join();
    EXPECT_EQ(reused, made);
}

// A thread's cache is emptied when the thread ends; objects released later in its exit (by
// thread-local holders destroyed after the cache) go to the heap. Under AddressSanitizer
// nothing may touch freed memory, and with its leak detection on nothing may be left behind.
TEST(ThreadCachedAllocator, ThreadExitFreesTheCacheAndLaterReleasesGoToTheHeap) {
    struct Counted {
        explicit Counted(int& d) : destroyed(d) {}
        ~Counted() { ++destroyed; }
        int& destroyed;
        char pad[100];
    };
    int destroyed = 0;
    std::thread([&] {
        using A = engine::ThreadCachedAllocator<Counted>;
        thread_local std::shared_ptr<Counted> heldToTheEnd;  // made before the cache's drain
        heldToTheEnd = std::allocate_shared<Counted>(A(), destroyed);
        for (int i = 0; i < 3; ++i) std::allocate_shared<Counted>(A(), destroyed).reset();
    }).join();
    EXPECT_EQ(destroyed, 4);
}

}  // namespace
