#include "engine/core/Object.h"

#include <atomic>

namespace engine {

// Each thread takes ids in blocks, so making objects costs no shared atomic operation each.
uint64_t Object::NextId() {
    constexpr uint64_t kBlock = 1024;
    static std::atomic<uint64_t> next{1};
    thread_local uint64_t id = 0, end = 0;
    if (id == end) {
        id = next.fetch_add(kBlock, std::memory_order_relaxed);
        end = id + kBlock;
    }
    return id++;
}

}  // namespace engine
