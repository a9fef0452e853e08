#include "engine/core/Object.h"

#include <atomic>

namespace engine {

uint64_t Object::NextId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
