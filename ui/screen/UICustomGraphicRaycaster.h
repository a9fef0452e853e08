#pragma once
// A UI hit tester for the canvas on its own scene object: at most one hit per pointer event,
// the deepest qualifying graphic under the pointer (depth as the canvas drew it; the first
// listed wins a tie), seen through a camera that scripts may fix. When that graphic faces away
// (while such graphics are ignored) or lies behind the camera, there is no hit at all. It finds
// its canvas at creation and again whenever it has none, so the canvas may come before or after
// it. The candidate list is kept and reused, so a raycast allocates only the hit it appends.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycaster.h"

class UICustomGraphicRaycaster : public engine::UIRaycaster {
public:
    void OnCreated() override;
    void OnUIRaycast(const engine::UIPointerEvent& eventData, std::vector<engine::UIRaycastHit>& resultAppendList) override;
    // TargetCamera when set and alive; otherwise the canvas's event camera, which is then kept
    // in TargetCamera.
    std::shared_ptr<engine::Camera> PointerCamera() const override;

    mutable std::shared_ptr<engine::Camera> TargetCamera;

private:
    std::shared_ptr<engine::Canvas> CanvasOf() const;

    mutable std::shared_ptr<engine::Canvas> _canvas;
    std::vector<std::shared_ptr<engine::UIGraphic>> m_RaycastResults;
};
