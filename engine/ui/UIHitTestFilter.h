#pragma once
// A component that narrows which screen points hit the graphics on its object and below it:
// a graphic's hit test asks every live filter from its own object up to its canvas.
#include <memory>

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class UIHitTestFilter {
public:
    virtual ~UIHitTestFilter() = default;
    virtual bool OnHitTest(Vector2 screenPoint, const std::shared_ptr<Camera>& eventCamera) = 0;
};

}  // namespace engine
