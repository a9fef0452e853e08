#pragma once
// Base of the UI components that answer to their rectangle: an overridable active test and the
// rect-resized hook, which the object's UIRect calls on every live UIComponent of its object
// when a change of anchors, pivot or size delta (its own or a parent's) changes its size.
// Main thread only.
#include "engine/scene/SceneComponent.h"

namespace engine {

class UIComponent : public SceneComponent {
public:
    // Enabled, on an object active in the hierarchy.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    virtual void OnRectResized() {}
};

}  // namespace engine
