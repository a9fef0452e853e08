/*
 * Records which parts of a UI graphic are out of date and rebuilds them in the pre-render stage of
 * the canvas update. Setters only leave a mark and queue the graphic; OnLayoutRebuilt later turns
 * the marks into a new mesh, which the object's mesh modifiers may change, and a material update.
 * Searches through components and parents are cached against global change counters. Enabling
 * marks everything again, and disabling takes the graphic out of the canvas and the queue.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIComponentKinds.h"
#include "engine/ui/UIHitTestFilter.h"
#include "engine/ui/UILayoutRebuilder.h"
#include "engine/ui/UIMeshModifier.h"
#include "engine/ui/UIRect.h"

namespace engine {

std::shared_ptr<Canvas> UIGraphic::canvas() const { return GetComponentInParent<Canvas>(true); }

float UIGraphic::inheritedAlpha() const { return color_.a * CanvasGroup::AlphaAt(*this); }

void UIGraphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

std::shared_ptr<Material> UIGraphic::material() const { return material_ ? material_ : defaultMaterial(); }

// Null brings back defaultMaterial().
void UIGraphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetMaterialDirty();
}

std::shared_ptr<Material> UIGraphic::defaultMaterial() const { return Material::defaultUIMaterial(); }

std::shared_ptr<Texture> UIGraphic::mainTexture() const { return Texture2D::whiteTexture(); }

bool UIGraphic::Raycast(Vector2 screenPoint, const std::shared_ptr<Camera>& eventCamera) const {
    SceneObject* o = sceneObject();
    // Most graphics have neither a canvas group nor a hit-test filter above them: that is
    // looked up again only after the hierarchy or the components changed.
    if (o) {
        const uint64_t hierarchy = Transform::hierarchyChanges(), components = SceneObject::componentChanges();
        if (chainSeenAt_[0] != hierarchy || chainSeenAt_[1] != components) {
            // The walk goes up to the root and also counts disabled components. The flag may thus
            // ask for checks that prove needless, but enabling a component later cannot make it
            // wrong.
            chainHasChecks_ = false;
            for (Transform* t = o->transformPtr(); t && !chainHasChecks_; t = t->parentPtr())
                for (auto& c : t->sceneObject()->components())
                    if (UIKindsOf(*c) & (kUIKindCanvasGroup | kUIKindHitTestFilter)) chainHasChecks_ = true;
            chainSeenAt_[0] = hierarchy, chainSeenAt_[1] = components;
        }
        if (!chainHasChecks_) return true;
    }
    if (!CanvasGroup::BlocksRaycastsAt(*this)) return false;
    for (Transform* t = o ? o->transformPtr() : nullptr; t; t = t->parentPtr()) {
        bool atCanvas = false;
        for (auto& c : t->sceneObject()->components()) {
            const uint32_t kinds = UIKindsOf(*c);
            if ((kinds & kUIKindHitTestFilter) && c->isActiveAndEnabled())
                if (!dynamic_cast<UIHitTestFilter*>(c.get())->OnHitTest(screenPoint, eventCamera)) return false;
            atCanvas = atCanvas || (kinds & kUIKindCanvas);
        }
        // Stops only after all components beside the canvas have been asked, whatever their order;
        // filters above the nearest canvas have no say.
        if (atCanvas) break;
    }
    return true;
}

void UIGraphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void UIGraphic::SetLayoutDirty() {
    // Unlike the other two, this leaves no mark on an inactive graphic; the SetAllDirty in
    // OnEnabled makes up for it.
    if (isActiveAndEnabled()) UILayoutRebuilder::MarkLayoutForRebuild(GetComponent<UIRect>());
}

void UIGraphic::SetVerticesDirty() {
    verticesDirty_ = true;
    RequestRebuild();
}

void UIGraphic::SetMaterialDirty() {
    materialDirty_ = true;
    RequestRebuild();
}

void UIGraphic::RequestRebuild() {
    // An inactive graphic keeps its marks; enabling it asks again.
    if (!isActiveAndEnabled() || CanvasUpdateRegistry::IsQueuedForGraphicRebuild(*this)) return;
    // Filled on first use, since shared_from_this needs a shared_ptr that already owns the object.
    if (self_.expired()) self_ = std::static_pointer_cast<UIGraphic>(shared_from_this());
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, self_);
}

void UIGraphic::OnLayoutRebuilt(CanvasUpdate stage) {
    // The registry calls this once per stage; acting in one of them gathers all changes made
    // before it into a single rebuild.
    if (stage != CanvasUpdate::PreRender) return;
    if (verticesDirty_) UpdateGeometry();
    if (materialDirty_) {
        // Cleared before the call, so a mark set during UpdateMaterial is not lost.
        materialDirty_ = false;
        UpdateMaterial();
    }
}

// Bypasses the queue. The vertex mark is cleared too, so a rebuild still queued does not repeat
// the geometry, while a material mark stays for it.
void UIGraphic::RebuildImmediately() { UpdateGeometry(); }

void UIGraphic::UpdateGeometry() {
    verticesDirty_ = false;
    mesh_.Clear();
    OnMeshRebuild(mesh_);
    // Every modifier hears the rebuild, enabled or not: each decides for itself.
    SceneObject* o = sceneObject();
    if (!o) return;
    if (const uint64_t now = SceneObject::componentChanges(); modifiersSeenAt_ != now) {
        anyModifier_ = FirstOfKind(*o, kUIKindMeshModifier) != nullptr;
        modifiersSeenAt_ = now;
    }
    // Modifiers run in component order on the same buffer, so each works on what the ones before
    // it left.
    if (anyModifier_)
        for (auto& c : o->components())
            if (UIKindsOf(*c) & kUIKindMeshModifier) static_cast<UIMeshModifier*>(c.get())->OnMeshRebuild(mesh_);
}

const UIRect* UIGraphic::rectangle() const {
    SceneObject* o = sceneObject();
    if (!o) return nullptr;
    if (const uint64_t now = SceneObject::componentChanges(); rectFoundAt_ != now) {
        // The raw pointer holds only while the component counter stands still, so read it through
        // this method. A missing rectangle is remembered as null in the same way.
        rect_ = static_cast<const UIRect*>(FirstOfKind(*o, kUIKindRect));
        rectFoundAt_ = now;
    }
    return rect_;
}

void UIGraphic::OnMeshRebuild(UIVertexBuffer& vb) {
    const UIRect* rect = rectangle();
    if (!rect) return;
    const Rect r = rect->rect();
    // Only the graphic's own colour goes into the vertices; the alpha of canvas groups is left to
    // inheritedAlpha().
    const Color32 c = Color32(color_);
    // Runs from the minimum corner up the left side and round; uvs uses the same order, so index i
    // must mean the same corner in both.
    const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    const Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    // Copies of one vertex: an array of defaults would be cleared by a slow block fill first.
    UIVertex v;
    v.color = c;
    UIVertex quad[4] = {v, v, v, v};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].uv0 = uvs[i];
    }
    vb.AddQuad(quad);
}

void UIGraphic::OnEnabled() {
    if (auto c = canvas()) c->RegisterGraphic(std::static_pointer_cast<UIGraphic>(shared_from_this()));
    SetAllDirty();
}

void UIGraphic::OnDisabled() {
    // Asks the canvas it was registered with, as canvas() may find another one after a change of
    // parent.
    if (auto c = registeredWith_.lock()) c->UnregisterGraphic(*this);
    registeredWith_.reset();
    registeredCanvas_ = nullptr;
    depth_ = -1;
    // Only the queue entry goes; the dirty marks stay.
    CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(*this);
}

}  // namespace engine
