#pragma once
// Passes the drags that start on its object (an item inside a paged scroll view) either to that
// pager or to the item's own scroll view: a drag whose first movement runs along the pager's
// axis belongs to the pager, any other to the own scroll view, and the other one is switched
// off until the drag ends. While the pager has the drag the first image and canvas group on or
// below the object stop taking the pointer. Main thread only.
#include <memory>

#include "engine/scene/SceneComponent.h"
#include "ui/scroll/DragForwarding.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class UIImage;
class UIScrollView;
}  // namespace engine

class RangeScrollRect;

class GCustomDragEventDispatcher : public engine::SceneComponent {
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

    std::shared_ptr<engine::SceneObject> targetGo;  // whose pager is the outer view; none: the nearest above
    bool parentSRHorizontal = false;                // the pager's axis
    std::shared_ptr<engine::UIScrollView> selfScrollRect;
    std::shared_ptr<RangeScrollRect> anotherScrollRect;
    std::shared_ptr<engine::UIImage> thisRaycast;
    std::shared_ptr<engine::CanvasGroup> thisCV;
    bool eventToParent = false;  // the current drag belongs to the pager

    void CopyFieldsTo(engine::SceneComponent& clone) const override {
        auto& c = static_cast<GCustomDragEventDispatcher&>(clone);
        c.targetGo = targetGo, c.parentSRHorizontal = parentSRHorizontal;
    }
    void RemapClonedReferences(const engine::CloneMap& map) override;

private:
    DragForwarding::ControlMute mute_;
};
