#pragma once
// The default UI raycaster: placed on a canvas's object, it hits the canvas's registered
// graphics under the pointer, deepest first. An event on another display than the canvas's, or
// outside the viewport, hits nothing. A graphic is hit when it has been drawn (depth not −1),
// is a raycast target, is not culled, its rectangle contains the pointer (through the event
// camera) within the camera's far clip, and its own hit test (canvas groups, hit-test filters)
// agrees; with `ignoreReversedGraphics`, graphics turned away from the viewer are skipped, and
// graphics behind the camera always are. Main thread only.
#include <cstdint>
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
    // That camera for a given canvas (none for none).
    static std::shared_ptr<Camera> EventCameraOf(const Canvas* canvas);

private:
    std::vector<UIGraphic*> candidates_;  // reused by every raycast
    std::vector<uint32_t> passing_;       // the same
};

}  // namespace engine
