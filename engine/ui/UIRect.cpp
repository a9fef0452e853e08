/*
 * Works out a rectangle from its parent's rectangle and its own anchors, pivot and size delta,
 * while its position lives in the transform. Reads go up the parent chain and are cached against
 * change counters, so a change must move its counter before anything is read again. The setters
 * all pass through KeepPlacement, which records the subtree, applies the change, writes the
 * anchored positions back and then reports changed sizes. The world plane and overlay mapping
 * depend on the transform's world changes instead.
 */
#include "engine/ui/UIRect.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIComponentKinds.h"

namespace engine {

namespace {

// With an empty parent rectangle the anchors span nothing, so the size delta is the whole size.
Rect ParentRectOf(const UIRect& r) {
    UIRect* p = r.parentRect();
    return p ? p->rect() : Rect();
}

struct Placed {
    std::shared_ptr<UIRect> rect;  // held: a resize hook may destroy objects
    Vector2 anchoredPosition;
    Vector2 size;
};

// The rectangle and every rectangle below it reached through rectangles, parents first.
void CollectPlaced(UIRect& r, std::vector<Placed>& out) {
    out.push_back({std::static_pointer_cast<UIRect>(r.shared_from_this()), r.anchoredPosition(), r.rect().size()});
    Transform* t = r.sceneObject() ? r.sceneObject()->transformPtr() : nullptr;
    if (!t) return;
    // A child without a rectangle ends the descent. Rectangles beneath it have no parent
    // rectangle, so their layout does not depend on this one.
    for (auto& child : t->children())
        if (auto c = child->GetComponent<UIRect>()) CollectPlaced(*c, out);
}

// The rect-resized hook of the live UI components on `r`'s object, each apart.
void SendResized(const UIRect& r) {
    SceneObject* o = r.sceneObject();
    if (!o) return;
    // A hook may add or remove components: walk a copy.
    const std::vector<std::shared_ptr<SceneComponent>> components = o->components();
    for (auto& c : components) {
        auto* ui = dynamic_cast<UIComponent*>(c.get());
        // Checked at each component's turn, so one that an earlier hook disabled is skipped.
        if (!ui || !ui->isActiveAndEnabled()) continue;
        try {
            ui->OnRectResized();
        } catch (const std::exception& e) {
            // Logged and passed over, so one failing hook does not keep the rest from running.
            log::Exception(e);
        }
    }
}

}  // namespace

UIRect* UIRect::parentRect() const {
    SceneObject* o = sceneObject();
    Transform* parent = o && o->transformPtr() ? o->transformPtr()->parentPtr() : nullptr;
    ParentLookup& seen = parentLookup_;
    const uint64_t hierarchy = Transform::hierarchyChanges(), components = SceneObject::componentChanges();
    // Both counters are static, so a change anywhere in the scene forces a new lookup. The cached
    // raw pointer is used only while neither has moved; a null result is cached too.
    if (seen.parent != parent || seen.hierarchy != hierarchy || seen.components != components) {
        SceneObject* po = parent ? parent->sceneObject() : nullptr;
        seen = {parent, po ? static_cast<UIRect*>(FirstOfKind(*po, kUIKindRect)) : nullptr, hierarchy, components};
    }
    return seen.rect;
}

const Plane& UIRect::worldPlane() const {
    const SceneObject* o = sceneObject();
    const Transform* t = o ? o->transformPtr() : nullptr;
    if (!t) return plane_ = Plane();
    // The stamp starts with all bits set, so the first call builds the plane.
    if (const uint64_t now = t->worldChanges(); planeAt_ != now) {
        plane_ = Plane(t->rotation() * Vector3::back(), t->position());
        planeAt_ = now;
    }
    return plane_;
}

uint64_t UIRect::anyLayoutChanges() { return CanvasUpdateRegistry::instance().layoutChanges(); }

const OverlayMapping& UIRect::overlayMapping() const {
    const SceneObject* o = sceneObject();
    const Transform* t = o ? o->transformPtr() : nullptr;
    if (!t) return overlay_ = OverlayMapping();
    const uint64_t now = t->worldChanges();
    if (overlayAt_ == now) return overlay_;
    // The ray (x, y, -100) + enter * (0, 0, 1) against the plane, then the inverse world matrix,
    // each expanded into affine functions of (x, y) in the order RectUtility evaluates them.
    const Plane& plane = worldPlane();
    const Vector3 n = plane.normal;
    OverlayMapping m;
    // The overlay ray runs along z; a plane nearly parallel to it would mean dividing by almost
    // zero.
    if (std::fabs(n.z) < 1e-6f) {
        m.kind = OverlayMapping::Kind::Parallel;
    } else if (!t->worldInvertible()) {
        // The ray meets the plane, but without an inverse matrix the point cannot be taken into
        // local space.
        m.kind = OverlayMapping::Kind::Flat;
    } else {
        const Matrix4x4& w = t->worldToLocal();
        m.kind = OverlayMapping::Kind::Affine;
        // Solves the plane equation for the distance along the ray: enter = ex * x + ey * y + e0.
        // For an unrotated rectangle at z = 0 the normal is (0, 0, -1), so ex and ey are 0, e0 is
        // 100 and z0 is 0.
        m.ex = -n.x / n.z, m.ey = -n.y / n.z, m.e0 = (-(-100 * n.z) - plane.distance) / n.z;
        const float z0 = m.e0 - 100;  // the world z met at screen (0, 0)
        // Puts the world point (x, y, z0 + ex * x + ey * y) through the first two matrix rows and
        // gathers the factors of x and y.
        m.xx = w.m00 + w.m02 * m.ex, m.xy = w.m01 + w.m02 * m.ey, m.x0 = w.m02 * z0 + w.m03;
        m.yx = w.m10 + w.m12 * m.ex, m.yy = w.m11 + w.m12 * m.ey, m.y0 = w.m12 * z0 + w.m13;
    }
    overlay_ = m;
    overlayAt_ = now;
    return overlay_;
}

// The point at the pivot's fraction between the anchors, in the parent's local space. With a
// parent from (-100, -50) sized (200, 100), anchors (0, 0) to (1, 1) and pivot (0, 0.5), it is
// (-100, 0).
Vector2 UIRect::AnchorReference() const {
    Rect parent = ParentRectOf(*this);
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect UIRect::rect() const {
    const Stamps now{anyLayoutChanges(), Transform::hierarchyChanges(), SceneObject::componentChanges()};
    if (rectAt_ == now) return rect_;
    // A parent 200 wide, anchors spanning 0 to 1 and a size delta of -20 give a width of 180; with
    // a pivot of 0.5, xMin is then -90.
    Vector2 size = Vector2::Scale(ParentRectOf(*this).size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect(-Vector2::Scale(pivot_, size), size);
    rectAt_ = now;
    return rect_;
}

Vector2 UIRect::anchoredPosition() const {
    SceneObject* o = sceneObject();
    Vector2 local = o ? static_cast<Vector2>(o->transformPtr()->localPosition()) : Vector2::zero();
    return local - AnchorReference();
}

void UIRect::SetAnchoredPosition(Vector2 v) {
    SceneObject* o = sceneObject();
    if (!o) return;
    Transform* t = o->transformPtr();
    Vector2 p = AnchorReference() + v;
    // Only x and y belong to the layout; the local z is kept.
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
}

template <class Change>
void UIRect::KeepPlacement(Change change) {
    std::vector<Placed> placed;
    CollectPlaced(*this, placed);
    change();
    // Must come before the positions are written back: they are placed by the parent's rect(),
    // which would otherwise still return its cached value.
    CanvasUpdateRegistry::instance().CountLayoutChange();
    for (auto& p : placed) p.rect->SetAnchoredPosition(p.anchoredPosition);
    // Hooks run once the whole subtree is placed, so they see the finished layout. A pivot change
    // alone alters no size and sends nothing.
    for (auto& p : placed)
        if (p.rect->rect().size() != p.size) SendResized(*p.rect);
}

void UIRect::SetAnchorMin(Vector2 v) { KeepPlacement([&] { anchorMin_ = v; }); }
void UIRect::SetAnchorMax(Vector2 v) { KeepPlacement([&] { anchorMax_ = v; }); }
void UIRect::SetPivot(Vector2 v) { KeepPlacement([&] { pivot_ = v; }); }
void UIRect::SetSizeDelta(Vector2 v) { KeepPlacement([&] { sizeDelta_ = v; }); }

void UIRect::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    // With a parent 200 wide and anchors at 0.25 and 0.75, 100 is spanned; asking for 150 sets the
    // delta to 50.
    const Vector2 spanned = Vector2::Scale(ParentRectOf(*this).size(), anchorMax_ - anchorMin_);
    Vector2 d = sizeDelta_;
    if (axis == RectAxis::Horizontal)
        d.x = size - spanned.x;
    else
        d.y = size - spanned.y;
    SetSizeDelta(d);
}

std::array<Vector3, 4> UIRect::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    SceneObject* o = sceneObject();
    // Without an object the corners stay in local space.
    if (o)
        for (auto& c : corners) c = o->transformPtr()->TransformPoint(c);
    return corners;
}

}  // namespace engine
