#pragma once
// The default UI raycaster: placed on a canvas's object, it hits the canvas's registered
// graphics under the pointer, deepest first. A graphic is hit when it has been drawn (depth
// not −1), is a raycast target, its rectangle contains the pointer (through the event camera)
// within the camera's far clip, and its own hit test (canvas groups, hit-test filters)
// agrees; with `ignoreReversedGraphics`, graphics turned away from the viewer are skipped.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/ui/UIRaycaster.h"

namespace engine {

class Canvas;
class UIGraphic;

class UIGraphicRaycaster : public UIRaycaster {
public:
    void OnUIRaycast(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& resultAppendList) override;
    // None for a screen-overlay canvas and for a camera canvas without a camera; else the
    // canvas's camera, or the main camera for a world-space canvas without one.
    std::shared_ptr<Camera> PointerCamera() const override;

private:
    std::vector<UIGraphic*> candidates_;  // reused by every raycast
};

}  // namespace engine
