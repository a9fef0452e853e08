#pragma once
// A 2-D polygon collider: its outline points in its object's local space, read by the
// components that test shapes against it.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class PolygonCollider2D : public SceneComponent {
public:
    std::vector<Vector2> points;

    void CopyFieldsTo(SceneComponent& clone) const override { static_cast<PolygonCollider2D&>(clone).points = points; }
};

}  // namespace engine
