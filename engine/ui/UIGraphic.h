#pragma once
// A drawable UI element: a colour and whether pointer raycasts may hit it. Headless, "drawing"
// is the state tests and the terminal presenter read.
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Canvas;

class UIGraphic : public SceneComponent {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // The canvas this graphic draws on: the nearest one on its object or above.
    std::shared_ptr<Canvas> canvas() const;
    // Marks the graphic for a rebuild; counts, so tests can see that a change asked for one.
    void SetAllDirty() { ++dirtyCount_; }
    void SetVerticesDirty() { ++dirtyCount_; }
    int dirtyCount() const { return dirtyCount_; }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIGraphic&>(clone);
        c.color = color, c.raycastTarget = raycastTarget;
    }

private:
    int dirtyCount_ = 0;
};

}  // namespace engine
