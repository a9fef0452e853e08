#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<EventSystem> EventSystem::current() {
    for (auto& es : FindObjectsOfType<EventSystem>())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<UIRaycastHit>& raycastResults) const {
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

}  // namespace engine
