#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (a fraction of its own), a size delta (its size beyond what the
// anchors span) and an anchored position (its pivot's offset from the anchor reference point).
//
// The anchored position is kept in step with the transform: it is read from, and written to,
// the transform's local x and y, so a tween or a mover that moves the transform moves the
// rectangle too. Changing a rectangle's anchors, pivot or size delta keeps its own anchored
// position and those of the rectangles below it (the parent's layout moves them, not they).
// A rectangle whose parent has none is laid out in an empty rectangle at the parent's origin.
// A change that alters the size of this rectangle or of one below it sends OnRectResized to the
// live UIComponents on each resized rectangle's object (engine/ui/UIComponent.h).
// Main thread only.
#include <array>
#include <cstdint>

#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/OverlayMapping.h"

namespace engine {

class Transform;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class UIRect : public SceneComponent {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Makes the rectangle `size` long along the axis with its anchors and pivot as they are: the
    // size delta takes what the anchors do not span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle on the parent's object, or null.
    UIRect* parentRect() const;
    // The plane the rectangle lies in, facing back along its transform's forward, through its
    // transform's position; kept until the transform moves.
    const Plane& worldPlane() const;
    // How a screen-overlay pointer ray meets the rectangle (see OverlayMapping); kept until the
    // transform moves.
    const OverlayMapping& overlayMapping() const;
    // Grows with every change of this rectangle's anchors, pivot or size delta, or of those of a
    // rectangle above it that it is laid out in.
    static uint64_t anyLayoutChanges();

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIRect&>(clone);
        c.anchorMin_ = anchorMin_, c.anchorMax_ = anchorMax_, c.pivot_ = pivot_, c.sizeDelta_ = sizeDelta_;
    }

private:
    Vector2 AnchorReference() const;
    template <class Change>
    void KeepPlacement(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The parent's rectangle as last found, for that parent, until the hierarchy or any
    // object's components change.
    struct ParentLookup {
        const Transform* parent = nullptr;
        UIRect* rect = nullptr;
        uint64_t hierarchy = ~uint64_t(0), components = ~uint64_t(0);
    };
    mutable ParentLookup parentLookup_;
    mutable Plane plane_;
    mutable uint64_t planeAt_ = ~uint64_t(0);  // the transform's world changes it was made at
    // rect() as last worked out, until a layout, the hierarchy or any components change.
    struct Stamps {
        uint64_t layout = ~uint64_t(0), hierarchy = 0, components = 0;
        bool operator==(const Stamps&) const = default;
    };
    mutable Rect rect_;
    mutable Stamps rectAt_;
    mutable OverlayMapping overlay_;
    mutable uint64_t overlayAt_ = ~uint64_t(0);
};

}  // namespace engine
