#pragma once
// The layout rebuild of one UI rectangle, queued with the canvas update registry. Marking a
// rectangle queues it once until the next update; at the Layout stage the graphics on the
// rectangle are marked for a mesh rebuild in that same update, since their meshes follow its
// size. Main thread only.
#include <memory>

#include "engine/ui/UICanvasElement.h"

namespace engine {

class UIRect;

class UILayoutRebuilder : public UICanvasElement {
public:
    explicit UILayoutRebuilder(const std::shared_ptr<UIRect>& rect) : key_(rect.get()), rect_(rect) {}

    static void MarkLayoutForRebuild(const std::shared_ptr<UIRect>& rect);
    static bool IsMarkedForRebuild(const UIRect& rect);

    void OnLayoutRebuilt(CanvasUpdate stage) override;
    void OnLayoutCompleted() override;
    std::shared_ptr<Transform> elementTransform() const override;
    bool IsElementDestroyed() const override;

private:
    const UIRect* key_;
    std::weak_ptr<UIRect> rect_;
};

}  // namespace engine
