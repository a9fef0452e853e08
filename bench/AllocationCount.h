#pragma once
// Counts every heap allocation of the benchmark program that includes it, by replacing the
// global operator new and delete. Include it in one file of a program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace qmbench {
inline std::atomic<long> allocationCount{0};
inline long Allocations() { return allocationCount.load(std::memory_order_relaxed); }
}  // namespace qmbench

void* operator new(std::size_t n) {
    qmbench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The pair is matched (new takes from malloc, delete gives back to free); GCC cannot see that
// through the replaced operators and warns where it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
