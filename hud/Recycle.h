#pragma once
// Moving a pooled object (an item or a quad) from its live list into its pool: out of the list
// (its first occurrence, if any), cleared, at the pool's end.
#include <algorithm>
#include <memory>

namespace hud {

template <class List, class Pool, class T>
void Recycle(List& live, Pool& pool, const std::shared_ptr<T>& object) {
    auto held = object;  // the list may hold the only other reference
    auto it = std::find(live.begin(), live.end(), held);
    if (it != live.end()) live.erase(it);
    held->Clear();
    pool.push_back(std::move(held));
}

}  // namespace hud
