#pragma once
// The least scroll view: a content rectangle that a drag moves by the pointer's travel inside a
// view rectangle (the viewport, or the scroll view's own rectangle when none is set), along the
// axes switched on. No inertia, no elasticity, no clamping. Its drag hooks are public so that
// other components can forward drags to it; like every hook they do nothing while the scroll
// view is not active. Main thread only.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class UIRect;

class UIScrollView : public UIComponent {
public:
    std::shared_ptr<UIRect> content;
    std::shared_ptr<UIRect> viewport;
    bool horizontal = true;
    bool vertical = true;

    // The viewport when it is live, else the own rectangle; null when neither exists.
    std::shared_ptr<UIRect> viewRect() const;
    bool dragging() const { return dragging_; }

    void OnDragBegan(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnDragged(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnDragEnded(const std::shared_ptr<UIPointerEvent>& eventData) override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIScrollView&>(clone);
        c.content = content, c.viewport = viewport, c.horizontal = horizontal, c.vertical = vertical;
    }
    void RemapClonedReferences(const CloneMap& map) override;

private:
    bool dragging_ = false;
    Vector2 pointerStart_;   // in the view rectangle's local space
    Vector2 contentStart_;   // the content's anchored position at drag begin
};

}  // namespace engine
