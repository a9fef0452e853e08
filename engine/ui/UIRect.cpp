#include "engine/ui/UIRect.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIComponentKinds.h"

namespace engine {

namespace {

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
        if (!ui || !ui->isActiveAndEnabled()) continue;
        try {
            ui->OnRectResized();
        } catch (const std::exception& e) {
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
    if (seen.parent != parent || seen.hierarchy != hierarchy || seen.components != components) {
        SceneObject* po = parent ? parent->sceneObject() : nullptr;
        seen = {parent, po ? static_cast<UIRect*>(FirstOfKind(*po, kUIKindRect)) : nullptr, hierarchy, components};
    }
    return seen.rect;
}

Vector2 UIRect::AnchorReference() const {
    Rect parent = ParentRectOf(*this);
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect UIRect::rect() const {
    Vector2 size = Vector2::Scale(ParentRectOf(*this).size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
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
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
}

template <class Change>
void UIRect::KeepPlacement(Change change) {
    std::vector<Placed> placed;
    CollectPlaced(*this, placed);
    change();
    for (auto& p : placed) p.rect->SetAnchoredPosition(p.anchoredPosition);
    for (auto& p : placed)
        if (p.rect->rect().size() != p.size) SendResized(*p.rect);
}

void UIRect::SetAnchorMin(Vector2 v) { KeepPlacement([&] { anchorMin_ = v; }); }
void UIRect::SetAnchorMax(Vector2 v) { KeepPlacement([&] { anchorMax_ = v; }); }
void UIRect::SetPivot(Vector2 v) { KeepPlacement([&] { pivot_ = v; }); }
void UIRect::SetSizeDelta(Vector2 v) { KeepPlacement([&] { sizeDelta_ = v; }); }

void UIRect::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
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
    if (o)
        for (auto& c : corners) c = o->transformPtr()->TransformPoint(c);
    return corners;
}

}  // namespace engine
