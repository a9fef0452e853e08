#pragma once
// Passes the drags that start on its object (an item of a list) to a scroll view above it, so
// that dragging the item moves the list. While a drag is forwarded the first image and canvas
// group on or below the object stop taking the pointer. Main thread only.
#include <memory>

#include "engine/scene/SceneComponent.h"
#include "ui/scroll/DragForwarding.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class UIImage;
class UIScrollView;
}  // namespace engine

class GDragEventDispatcher : public engine::SceneComponent {
public:
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;

    void OnCreated() override {}
    // The one target search.
    void OnStarted() override;
    // Drops the references into other objects, which would otherwise keep a destroyed hierarchy alive.
    void OnDestroyed() override;
    void OnDragBegan(const Pointer& eventData) override;
    void OnDragged(const Pointer& eventData) override;
    void OnDragEnded(const Pointer& eventData) override;

    std::shared_ptr<engine::SceneObject> targetGo;  // whose scroll view gets the drags; none: the nearest above
    std::shared_ptr<engine::UIScrollView> anotherScrollRect;
    std::shared_ptr<engine::UIImage> thisRaycast;
    std::shared_ptr<engine::CanvasGroup> thisCV;

    void CopyFieldsTo(engine::SceneComponent& clone) const override { static_cast<GDragEventDispatcher&>(clone).targetGo = targetGo; }
    void RemapClonedReferences(const engine::CloneMap& map) override;

private:
    DragForwarding::ControlMute mute_;
};
