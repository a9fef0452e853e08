#pragma once
// Lets a scroll view live inside another one (a vertical list inside a horizontal pager). It
// sits beside the inner scroll view; about one frame after a drag's first move it judges the
// pointer's travel since that move: a mainly horizontal drag goes to the outer view `ParentSR`
// and the inner view is switched off, any other drag stays with the inner view, switched on.
// Until a drag is judged it is forwarded by the previous judgement, which also holds between
// drags. Main thread only.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class UIScrollView;
}

class UIScrollRectSetting : public engine::SceneComponent {
public:
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;

    void OnStarted() override;
    void OnDragBegan(const Pointer& eventData) override;
    void OnDragged(const Pointer& eventData) override;
    void OnDragEnded(const Pointer& eventData) override;
    // The judgement of one drag: waits the last frame's scaled duration, then judges.
    engine::ResumableRoutine Check();

    std::shared_ptr<engine::UIScrollView> ParentSR;
    bool shouldSendEvent = false;
    bool inRun = true;  // the judgement in force: horizontal, drags go to ParentSR
    engine::Vector3 oldPos;  // the pointer at the drag's first move, screen pixels
    std::shared_ptr<engine::UIScrollView> currentSR;
    bool checkEnd = false;  // the current drag's judgement has been started

    void CopyFieldsTo(engine::SceneComponent& clone) const override {
        auto& c = static_cast<UIScrollRectSetting&>(clone);
        c.ParentSR = ParentSR, c.shouldSendEvent = shouldSendEvent;
    }
};
