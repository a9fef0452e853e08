/*
 * Keeps the lists of live event systems and raycasters, and runs pointer input and raycasts from
 * them. Enabling a system adds it to the list and hooks a callback into the frame's event slot;
 * disabling undoes both. The lists hold weak references, so being listed keeps nothing alive, and
 * readers lock each entry and check that it is enabled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/StableSort.h"
#include "engine/scene/Player.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// The live event systems and raycasters, kept as they enable and disable (a walk over the
// scene each frame cost most of a pointer event).
struct Live {
    std::vector<std::weak_ptr<EventSystem>> systems;
    std::vector<std::weak_ptr<UIRaycaster>> raycasters;
    std::vector<std::weak_ptr<UIRaycaster>> walk;  // RaycastAll's copy, reused
    // True while the outermost RaycastAll iterates `walk`; a nested call must then use a list of
    // its own.
    bool walking = false;
};
Live& LiveParts() {
    static ResetSlot<Live> live;
    return *live;
}

template <class T>
void Add(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& p) {
    // A repeated add leaves the list alone, so the first position, and with it the order, is kept.
    for (auto& w : list)
        if (w.lock() == p) return;
    list.push_back(p);
}
template <class T>
void Remove(std::vector<std::weak_ptr<T>>& list, const T& p) {
    std::erase_if(list, [&](const std::weak_ptr<T>& w) { return w.expired() || w.lock().get() == &p; });
}

}  // namespace

std::shared_ptr<EventSystem> EventSystem::current() {
    for (auto& weak : LiveParts().systems)
        if (auto es = weak.lock(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::AddRaycaster(const std::shared_ptr<UIRaycaster>& raycaster) { Add(LiveParts().raycasters, raycaster); }
void EventSystem::RemoveRaycaster(const UIRaycaster& raycaster) { Remove(LiveParts().raycasters, raycaster); }

void EventSystem::RaycastAll(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& raycastResults) const {
    raycastResults.clear();
    // A raycaster may enable or disable others: walk a copy (kept for the next raycast, unless
    // a raycaster raycasts from inside).
    Live& live = LiveParts();
    std::vector<std::weak_ptr<UIRaycaster>> own;
    std::vector<std::weak_ptr<UIRaycaster>>& raycasters = live.walking ? own : live.walk;
    raycasters.assign(live.raycasters.begin(), live.raycasters.end());
    // Read before the flag is set, so only the outermost call clears it at the end.
    const bool outer = !live.walking;
    live.walking = true;
    // A destructor clears the flag so that it is reset even when a raycaster throws.
    struct Done {
        Live& live;
        bool outer;
        ~Done() {
            if (outer) live.walking = false;
        }
    } done{live, outer};
    for (auto& weak : raycasters)
        if (auto raycaster = weak.lock(); raycaster && raycaster->isActiveAndEnabled()) raycaster->OnUIRaycast(eventData, raycastResults);
    // Later keys count only on a tie: a hit at sorting order 2 and distance 50 comes before one at
    // order 1 and distance 5 in the same layer.
    StableSort(raycastResults.begin(), raycastResults.end(), [](const UIRaycastHit& a, const UIRaycastHit& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

void EventSystem::OnEnabled() {
    Add(LiveParts().systems, std::static_pointer_cast<EventSystem>(shared_from_this()));
    // Every enabled system has a callback, but only the current one processes input, so when it is
    // disabled the next in the list takes over without further setup.
    eventCallback_ = Player::Get().AddFrameCallback(shared_from_this(), [this] {
        if (current().get() == this) module_.Process(*this);
    }, FrameSlot::Event);
}

void EventSystem::OnDisabled() {
    Remove(LiveParts().systems, *this);
    Player::Get().RemoveFrameCallback(eventCallback_);
    eventCallback_ = 0;
    // Drops the module's state, so that nothing from before the disable carries over to the next
    // enable.
    module_.Clear();
}

}  // namespace engine
