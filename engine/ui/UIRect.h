#pragma once
// The rectangle of a UI element: anchors, pivot, size and position relative to its anchors.
// There is no layout pass: `rect()` is the size delta placed by the pivot, which is what the
// shell's code reads.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class UIRect : public SceneComponent {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    Rect rect() const { return Rect(-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y); }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIRect&>(clone);
        c.anchorMin = anchorMin, c.anchorMax = anchorMax, c.pivot = pivot;
        c.anchoredPosition = anchoredPosition, c.sizeDelta = sizeDelta;
    }
};

}  // namespace engine
