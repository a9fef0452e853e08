#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<EventSystem> EventSystem::current() {
    for (auto& es : FindObjectsOfType<EventSystem>())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::RaycastAll(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& raycastResults) const {
    raycastResults.clear();
    for (auto& raycaster : FindObjectsOfType<UIRaycaster>())
        if (raycaster->isActiveAndEnabled()) raycaster->OnUIRaycast(eventData, raycastResults);
    std::stable_sort(raycastResults.begin(), raycastResults.end(), [](const UIRaycastHit& a, const UIRaycastHit& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

void EventSystem::OnEnabled() {
    eventCallback_ = Player::Get().AddFrameCallback(shared_from_this(), [this] {
        if (current().get() == this) module_.Process(*this);
    }, FrameSlot::Event);
}

void EventSystem::OnDisabled() {
    Player::Get().RemoveFrameCallback(eventCallback_);
    eventCallback_ = 0;
    module_.Clear();
}

}  // namespace engine
