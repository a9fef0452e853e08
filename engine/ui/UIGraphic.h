#pragma once
// A drawable UI element: a colour and whether pointer raycasts may hit it. Headless, "drawing"
// is the state tests and the terminal presenter read.
//
// While enabled a graphic is registered with its canvas, which gives it its depth when it
// draws (after the frame's late hooks): its place in the canvas's drawing order, −1 until its
// first draw.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Camera;
class Canvas;

class UIGraphic : public SceneComponent {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // The canvas this graphic draws on: the nearest one on its object or above.
    std::shared_ptr<Canvas> canvas() const;
    int depth() const { return depth_; }
    // The colour's alpha times the alphas of the canvas groups above (see CanvasGroup).
    float inheritedAlpha() const;
    // Whether a screen point that lies in the graphic's rectangle hits it: every canvas group
    // from its object up to its canvas blocks raycasts and every hit-test filter there agrees.
    virtual bool Raycast(Vector2 screenPoint, const std::shared_ptr<Camera>& eventCamera) const;

    void OnEnabled() override;
    void OnDisabled() override;
    // Marks the graphic for a rebuild; counts, so tests can see that a change asked for one.
    void SetAllDirty() { ++dirtyCount_; }
    void SetVerticesDirty() { ++dirtyCount_; }
    int dirtyCount() const { return dirtyCount_; }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIGraphic&>(clone);
        c.color = color, c.raycastTarget = raycastTarget;
    }

private:
    friend class Canvas;
    int dirtyCount_ = 0;
    int depth_ = -1;
    std::weak_ptr<Canvas> registeredWith_;
};

}  // namespace engine
