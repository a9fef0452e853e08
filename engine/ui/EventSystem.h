#pragma once
// The UI event system: the component through which pointer events reach the UI. RaycastAll
// asks every active, enabled raycaster and orders the hits front to back; the current event
// system runs its input module (UIInputModule.h) in the frame driver's event slot. Main
// thread only.
#include <memory>
#include <vector>

#include "engine/scene/SceneComponent.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

class EventSystem : public SceneComponent {
public:
    // The first of the enabled event systems on active objects, in the order they were
    // enabled, or none.
    static std::shared_ptr<EventSystem> current();
    // The live raycasters, in the order they were enabled (UIRaycaster joins while enabled).
    static void AddRaycaster(const std::shared_ptr<UIRaycaster>& raycaster);
    static void RemoveRaycaster(const UIRaycaster& raycaster);

    // Clears results, then appends every live raycaster's hits, ordered by sorting layer, sorting
    // order and depth (higher first), then distance (nearer first); ties keep the asking order.
    void RaycastAll(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& raycastResults) const;

    UIInputModule& inputModule() { return module_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    UIInputModule module_;
    int eventCallback_ = 0;
};

}  // namespace engine
