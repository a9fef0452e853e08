#pragma once
// What the two drag forwarding dispatchers share: the one target search at start, and the
// muting of the dragged object's controls while a drag is forwarded. Main thread only.
#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class CanvasGroup;
class UIImage;
}  // namespace engine

namespace DragForwarding {

// The component of type T on `targetGo` itself when it is set; otherwise the first one on the
// parent of `self`'s object or above it (never on that object itself).
template <class T>
std::shared_ptr<T> FindTarget(const engine::SceneComponent& self, const std::shared_ptr<engine::SceneObject>& targetGo) {
    if (engine::IsAlive(targetGo)) return targetGo->GetComponent<T>();
    engine::SceneObject* o = self.sceneObject();
    engine::Transform* parent = o ? o->transformPtr()->parentPtr() : nullptr;
    return parent && parent->sceneObject() ? parent->sceneObject()->GetComponentInParent<T>(true) : nullptr;
}

// Stops the image being a raycast target and the canvas group being interactable and blocking
// raycasts for the length of a drag, and gives back afterwards what they were before.
class ControlMute {
public:
    // Records the flags unless they are held muted already, then clears them.
    void Mute(const std::shared_ptr<engine::UIImage>& image, const std::shared_ptr<engine::CanvasGroup>& group);
    // Gives back what was recorded and forgets it; with nothing recorded, switches them on.
    void Restore(const std::shared_ptr<engine::UIImage>& image, const std::shared_ptr<engine::CanvasGroup>& group);

private:
    struct GroupFlags {
        bool interactable, blocksRaycasts;
    };
    bool held_ = false;
    std::optional<bool> raycastTarget_;
    std::optional<GroupFlags> group_;
};

}  // namespace DragForwarding
