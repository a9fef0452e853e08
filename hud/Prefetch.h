#pragma once
// Asking the caches for memory a frame is about to write: the HUD meshes reach their items, quads
// and buffers pointer by pointer, which the hardware cannot foresee, so each item is fetched one
// item ahead of drawing it. Only a hint: no effect on results.
#include <cstddef>
#include <cstdint>

namespace hud {

inline void PrefetchForWrite(const void* p, size_t bytes) {
    if (!p || bytes == 0) return;
    constexpr uintptr_t kLine = 64;
    auto first = reinterpret_cast<uintptr_t>(p) & ~(kLine - 1), last = reinterpret_cast<uintptr_t>(p) + bytes - 1;
    for (uintptr_t a = first; a <= last; a += kLine) __builtin_prefetch(reinterpret_cast<const void*>(a), 1);
}

}  // namespace hud
