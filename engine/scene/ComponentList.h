#pragma once
// A flat list of components for one per-frame hook, safe to change while it is walked:
// removal leaves a hole (the walk skips it), additions go to the end, Compact closes the holes
// between frames. Each component remembers its position in every list. Internal to the scene.
#include <cstdint>
#include <vector>

#include "engine/scene/SceneComponent.h"

namespace engine {

class ComponentList {
public:
    explicit ComponentList(int slot) : slot_(slot) {}

    void Add(SceneComponent* c) {
        if (c->slots_[slot_] >= 0) return;
        c->slots_[slot_] = static_cast<int32_t>(items_.size());
        items_.push_back(c);
    }
    void Remove(SceneComponent* c) {
        int32_t i = c->slots_[slot_];
        if (i < 0) return;
        items_[static_cast<size_t>(i)] = nullptr;
        c->slots_[slot_] = -1;
        holes_ = true;
    }
    void Compact() {
        if (!holes_) return;
        size_t w = 0;
        for (SceneComponent* c : items_)
            if (c) {
                c->slots_[slot_] = static_cast<int32_t>(w);
                items_[w++] = c;
            }
        items_.resize(w);
        holes_ = false;
    }
    void Clear() {
        for (SceneComponent* c : items_)
            if (c) c->slots_[slot_] = -1;
        items_.clear();
        holes_ = false;
    }
    size_t size() const { return items_.size(); }
    SceneComponent* operator[](size_t i) const { return items_[i]; }

private:
    int slot_;
    bool holes_ = false;
    std::vector<SceneComponent*> items_;
};

}  // namespace engine
