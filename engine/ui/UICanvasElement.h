#pragma once
// Something the canvas update registry rebuilds: a graphic, a layout rebuild of a rectangle, or
// a component such as a scroll view that settles after layout. The registry calls, for every
// queued element, OnLayoutRebuilt once per stage of its queue, then OnLayoutCompleted (layout
// queue) or OnGraphicUpdateCompleted (graphic queue). Main thread only.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Transform;

// The stages of one canvas update, in the order they run.
enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class UICanvasElement {
public:
    virtual ~UICanvasElement() = default;
    virtual void OnLayoutRebuilt(CanvasUpdate stage) = 0;
    virtual void OnLayoutCompleted() {}
    virtual void OnGraphicUpdateCompleted() {}
    // The transform the element belongs to; the layout queue runs shallower ones first.
    virtual std::shared_ptr<Transform> elementTransform() const = 0;
    // A destroyed element is dropped from the queues unserved.
    virtual bool IsElementDestroyed() const {
        auto* o = dynamic_cast<const Object*>(this);
        return o && o->IsDestroyed();
    }

private:
    friend class CanvasUpdateRegistry;
    // The registry's marks: in its layout queue, in its graphic queue.
    mutable bool queued_[2] = {false, false};
};

}  // namespace engine
