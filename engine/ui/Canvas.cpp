#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIComponentKinds.h"
#include "engine/ui/UIMaskableGraphic.h"
#include "engine/ui/UIRectMask.h"
#include "engine/ui/UIRect.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    auto t = transform();
    if (!t) return true;
    for (auto p = t->parent(); p; p = p->parent())
        if (p->gameObject() && p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

namespace {
// World position, rotation and a uniform world scale, under whatever parent the canvas has.
void Place(Transform& t, Vector3 position, Quaternion rotation, float scale) {
    t.SetPositionAndRotation(position, rotation);
    Vector3 parentScale = t.parentPtr() ? t.parentPtr()->lossyScale() : Vector3::one();
    auto over = [scale](float p) { return p != 0 ? scale / p : scale; };
    t.SetLocalScale({over(parentScale.x), over(parentScale.y), over(parentScale.z)});
}
}  // namespace

int Canvas::displayIndex() const {
    auto camera = worldCamera.lock();
    if (renderMode == RenderMode::ScreenSpaceOverlay || !IsAlive(camera)) return targetDisplay;
    return camera->targetDisplay;
}

void Canvas::ApplyRootLayout() {
    auto t = transform();
    if (!t || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto rect = GetComponent<UIRect>();
    if (!rect) rect = gameObject()->AddComponent<UIRect>();
    const Screen& screen = GetScreen();
    auto camera = worldCamera.lock();
    const bool onCamera = renderMode == RenderMode::ScreenSpaceCamera && IsAlive(camera);
    const Rect pixels = onCamera ? camera->pixelRect()
                                 : Rect(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (auto scaler = GetComponent<CanvasScaler>()) scaleFactor = scaler->ScaleFactorFor(pixels.size(), screen.dpi);
    if (!(scaleFactor > 0)) scaleFactor = 1;
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(pixels.size() / scaleFactor);
    if (!onCamera) return Place(*t, Vector3(pixels.center().x, pixels.center().y, 0), Quaternion::identity(), scaleFactor);
    auto ct = camera->transform();
    const float viewHeight = camera->orthographic ? camera->orthographicSize * 2
                                                  : 2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float unit = pixels.height > 0 ? viewHeight / (pixels.height / scaleFactor) : 1;
    Place(*t, ct->position() + ct->forward() * planeDistance, ct->rotation(), unit);
}

void Canvas::RegisterGraphic(const std::shared_ptr<UIGraphic>& graphic) {
    if (graphic->registeredCanvas_ == this && !graphic->registeredWith_.expired()) return;
    if (auto old = graphic->registeredWith_.lock()) old->UnregisterGraphic(*graphic);
    graphic->registeredWith_ = std::static_pointer_cast<Canvas>(shared_from_this());
    graphic->registeredCanvas_ = this;
    graphics_.push_back(graphic);
    graphicPtrs_.push_back(graphic.get());
    ++graphicChanges_;
}

void Canvas::UnregisterGraphic(UIGraphic& graphic) {
    size_t kept = 0;
    for (size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i].expired() || graphicPtrs_[i] == &graphic) continue;
        if (kept != i) {  // no self-move: it may empty the entry
            graphics_[kept] = std::move(graphics_[i]);
            graphicPtrs_[kept] = graphicPtrs_[i];
        }
        ++kept;
    }
    graphics_.resize(kept);
    graphicPtrs_.resize(kept);
    graphic.depth_ = -1;
    ++graphicChanges_;
}

Canvas::Stamps Canvas::StampsNow() const {
    return {Transform::anyWorldChanges(), UIRect::anyLayoutChanges(), Transform::hierarchyChanges(),
            SceneObject::componentChanges(), graphicChanges_};
}

namespace {
// The screen points the entry's affine map takes into its rectangle form a parallelogram: the
// box about its corners, found through the inverse of the map.
Canvas::OverlayBox FootprintOf(const Canvas::OverlayHit& h) {
    constexpr float kAll = std::numeric_limits<float>::infinity();
    const Canvas::OverlayBox everywhere{-kAll, -kAll, kAll, kAll};
    if (!h.rectangle || h.mapping.kind == OverlayMapping::Kind::Parallel) return {1, 1, 0, 0};  // nowhere
    if (h.mapping.kind == OverlayMapping::Kind::Flat) return everywhere;
    const OverlayMapping& m = h.mapping;
    const double det = double(m.xx) * m.yy - double(m.xy) * m.yx;
    if (det == 0 || !std::isfinite(det)) return everywhere;
    Canvas::OverlayBox b{kAll, kAll, -kAll, -kAll};
    for (const Vector3& corner : h.rectangle->GetLocalCorners()) {
        const double u = double(corner.x) - m.x0, v = double(corner.y) - m.y0;
        const float x = float((m.yy * u - m.xy * v) / det), y = float((m.xx * v - m.yx * u) / det);
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
    // Far wider than the rounding between this way and the exact test's.
    const float margin = 1e-3f * (1 + std::max({std::fabs(b.x0), std::fabs(b.y0), std::fabs(b.x1), std::fabs(b.y1)}));
    b = {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
    const bool finite = std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
    return finite ? b : everywhere;
}
}  // namespace

std::shared_ptr<const Canvas::OverlayHitList> Canvas::overlayHits() const {
    if (overlayHits_ && IsCurrent(*overlayHits_)) return overlayHits_;
    // The old list is refilled unless a raycast still walks it.
    if (!overlayHits_ || overlayHits_.use_count() > 1) overlayHits_ = std::make_shared<OverlayHitList>();
    OverlayHitList& list = *overlayHits_;
    list.hits.clear();
    list.boxes.clear();
    list.tests.clear();
    list.allAffine = true;
    for (size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i].expired()) continue;
        UIGraphic& g = *graphicPtrs_[i];
        const UIRect* r = g.rectangle();
        const OverlayHit& h = list.hits.emplace_back(
            OverlayHit{&g, graphics_[i], r, r ? r->overlayMapping() : OverlayMapping(), r ? r->rect() : Rect()});
        OverlayTest& t = list.tests.emplace_back();
        const OverlayMapping& m = h.mapping;
        if (r && m.kind == OverlayMapping::Kind::Affine) {
            t = {m.xx, m.xy, m.x0, m.yx, m.yy, m.y0, m.ex, m.ey, m.e0, h.rect.xMin(), h.rect.yMin(), h.rect.xMax(), h.rect.yMax()};
        } else if (r && m.kind == OverlayMapping::Kind::Flat) {
            list.allAffine = false;
        }
        list.boxes.push_back(FootprintOf(h));
    }
    overlayHits_->madeAt = StampsNow();
    return overlayHits_;
}

bool Canvas::OverlayHit::ContainsOtherwise(Vector2 screen) const {
    // A parallel ray meets nothing; a flat transform takes the way through its parents.
    return rectangle && mapping.kind == OverlayMapping::Kind::Flat &&
           RectUtility::RectangleContainsScreenPoint(*rectangle, screen, nullptr);
}

void Canvas::Draw() {
    SceneObject* o = sceneObject();
    if (!o) return;
    const bool masked = CanvasUpdateRegistry::instance().anyRectMask();
    // Masks cull by geometry, which any move changes: with one about, every draw walks.
    const Drawn now{Transform::hierarchyChanges(), graphicChanges_, !masked};
    if (now.valid && drawn_.valid && now.hierarchy == drawn_.hierarchy && now.graphics == drawn_.graphics) return;
    int next = 0;
    DrawSubtree(*o, masked, next);
    drawn_ = now;
}

// Depth first over the active objects. Drawing changes no hierarchy, so the children are walked
// in place.
void Canvas::DrawSubtree(const SceneObject& s, bool masked, int& next) {
    if (!s.activeInHierarchy()) return;
    for (auto& c : s.components()) {
        if (!(UIKindsOf(*c) & kUIKindGraphic)) continue;
        auto* g = static_cast<UIGraphic*>(c.get());
        if (g->registeredCanvas_ != this) continue;
        auto* m = masked ? dynamic_cast<UIMaskableGraphic*>(g) : nullptr;
        g->culled_ = m && UIRectMask::Culls(*m);
        g->depth_ = g->culled_ ? -1 : next++;
    }
    for (auto& child : s.transformPtr()->children()) DrawSubtree(*child, masked, next);
}

void Canvas::OnEnabled() {
    // Graphics enabled before their canvas came join it now.
    for (auto& g : GetComponentsInChildren<UIGraphic>())
        if (g->isActiveAndEnabled() && g->registeredWith_.expired() && g->canvas().get() == this) RegisterGraphic(g);
    CanvasUpdateRegistry::instance().AddCanvas(std::static_pointer_cast<Canvas>(shared_from_this()));
}

void Canvas::OnDisabled() { CanvasUpdateRegistry::instance().RemoveCanvas(*this); }

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

}  // namespace engine
