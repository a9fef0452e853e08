#pragma once
// While a tree is cloned: each original object and component of the tree, mapped to its clone,
// so that references inside the tree can point at the clones (a panel's reference to its own
// label must reach the cloned label, not the template's).
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, std::shared_ptr<Object> clone) { map_[original] = std::move(clone); }

    // The clone of `original` when it belongs to the cloned tree, else `original` itself.
    template <class T>
    std::shared_ptr<T> Map(const std::shared_ptr<T>& original) const {
        if (!original) return nullptr;
        auto it = map_.find(static_cast<const Object*>(original.get()));
        if (it == map_.end()) return original;
        return std::dynamic_pointer_cast<T>(it->second);
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> map_;
};

}  // namespace engine
