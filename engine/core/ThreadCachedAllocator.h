#pragma once
// An allocator for objects made and released at a high rate on one thread, one at a time, such
// as received packets: each thread keeps a few freed blocks of T for its next allocations, so
// the common make-release-make loop never reaches malloc. Blocks are ordinary heap blocks:
// one made on one thread may be freed on any other, and lands in that thread's cache. The
// cache is allocator state, like malloc's own per-thread caches: nothing else can see it.
// Single objects only; arrays go straight to the heap. For std::allocate_shared.
#include <array>
#include <cstddef>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QM_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QM_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QM_POISON(p, n) ((void)(p), (void)(n))
#define QM_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

template <class T, size_t Capacity = 32>
class ThreadCachedAllocator {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = ThreadCachedAllocator<U, Capacity>;
    };

    ThreadCachedAllocator() noexcept = default;
    template <class U>
    ThreadCachedAllocator(const ThreadCachedAllocator<U, Capacity>&) noexcept {}

    T* allocate(size_t n) {
        Cache& cache = cache_;
        if (n == 1 && cache.count > 0) {
            T* p = cache.blocks[--cache.count];
            QM_UNPOISON(p, sizeof(T));
            return p;
        }
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* p, size_t n) noexcept {
        Cache& cache = cache_;
        if (n == 1 && cache.state != State::Drained && cache.count < Capacity) {
            if (cache.state == State::Unused) Arm();
            QM_POISON(p, sizeof(T));
            cache.blocks[cache.count++] = p;
            return;
        }
        std::allocator<T>().deallocate(p, n);
    }

    template <class U>
    bool operator==(const ThreadCachedAllocator<U, Capacity>&) const noexcept {
        return true;
    }

private:
    enum class State : unsigned char { Unused, Armed, Drained };
    // Trivially destructible, so it stays usable until its thread ends, even while other
    // thread-local objects are destroyed and release blocks: once drained, blocks go to the heap.
    struct Cache {
        std::array<T*, Capacity> blocks;
        size_t count;
        State state;
    };
    // Made on the first block kept: at thread exit it frees what the cache holds.
    struct Drain {
        ~Drain() {
            cache_.state = State::Drained;
            while (cache_.count > 0) {
                T* p = cache_.blocks[--cache_.count];
                QM_UNPOISON(p, sizeof(T));
                std::allocator<T>().deallocate(p, 1);
            }
        }
    };
    static void Arm() noexcept {
        thread_local Drain drain;
        (void)drain;
        cache_.state = State::Armed;
    }
    static inline thread_local Cache cache_{};
};

}  // namespace engine

#undef QM_POISON
#undef QM_UNPOISON
