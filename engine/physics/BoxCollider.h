#pragma once
// A box-shaped collider: a box of `size` around `center` in its object's local space. The
// pointer presses it when the main camera's ray through a pressing pointer meets it before any
// other box collider; its object's components then get OnColliderPressed, and OnColliderReleased
// when that pointer is released, wherever it is then. The pressing pointers are touches on the
// phone players (Android, iPhone) and the mouse's primary button elsewhere. It watches the
// pointers in the frame driver's event slot (before the OnFrame hooks). Main thread only.
#include <optional>
#include <set>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class BoxCollider : public SceneComponent {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    // The world distance along the ray to the box, or none when it misses.
    std::optional<float> Raycast(const Ray& ray) const;

    void OnEnabled() override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<BoxCollider&>(clone);
        c.center = center, c.size = size;
    }

private:
    void WatchPointers();
    void Press(int pointerId, Vector3 screen);
    void Release(int pointerId);

    std::set<int> pressedBy_;
    int callback_ = 0;
};

}  // namespace engine
