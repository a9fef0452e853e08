#include "ui/screen/UICustomGraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"

void UICustomGraphicRaycaster::OnCreated() { _canvas = GetComponent<engine::Canvas>(); }

std::shared_ptr<engine::Canvas> UICustomGraphicRaycaster::CanvasOf() const {
    if (!engine::IsAlive(_canvas)) _canvas = GetComponent<engine::Canvas>();
    return _canvas;
}

std::shared_ptr<engine::Camera> UICustomGraphicRaycaster::PointerCamera() const {
    if (engine::IsAlive(TargetCamera)) return TargetCamera;
    auto canvas = CanvasOf();
    std::shared_ptr<engine::Camera> camera;
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        camera = canvas->worldCamera.lock();
        if (!camera && canvas->renderMode == engine::RenderMode::WorldSpace) camera = engine::Camera::main();
    }
    TargetCamera = camera;
    return camera;
}

namespace {

// The graphic's rectangle on screen: its UI rectangle placed at its world position and scale,
// seen through the camera when there is one.
bool ContainsScreenPoint(const engine::UIGraphic& g, const engine::Camera* camera, engine::Vector2 p) {
    auto rect = g.GetComponent<engine::UIRect>();
    auto t = g.transform();
    if (!rect || !t) return false;
    const engine::Rect r = rect->rect();
    const engine::Vector3 s = t->lossyScale(), c = t->position();
    engine::Vector3 lo{c.x + r.x * s.x, c.y + r.y * s.y, c.z}, hi{c.x + (r.x + r.width) * s.x, c.y + (r.y + r.height) * s.y, c.z};
    if (camera) {
        lo = camera->WorldToScreenPoint(lo);
        hi = camera->WorldToScreenPoint(hi);
    }
    return p.x >= std::min(lo.x, hi.x) && p.x <= std::max(lo.x, hi.x) && p.y >= std::min(lo.y, hi.y) &&
           p.y <= std::max(lo.y, hi.y);
}

}  // namespace

void UICustomGraphicRaycaster::OnUIRaycast(const engine::UIPointerEvent& eventData,
                                           std::vector<engine::UIRaycastHit>& resultAppendList) {
    auto canvas = CanvasOf();
    if (!canvas || !canvas->sceneObject()) return;
    auto camera = PointerCamera();
    m_RaycastResults.clear();
    // Depth follows drawing order: a graphic listed later draws over the ones before it.
    const auto graphics = canvas->sceneObject()->GetComponentsInChildren<engine::UIGraphic>();
    int bestDepth = -1;
    for (size_t i = 0; i < graphics.size(); ++i) {
        const auto& g = graphics[i];
        if (!g->raycastTarget || !g->isActiveAndEnabled() || int(i) <= bestDepth) continue;
        if (!ContainsScreenPoint(*g, camera.get(), eventData.position)) continue;
        bestDepth = int(i);
        m_RaycastResults.assign(1, g);
    }
    if (m_RaycastResults.empty()) return;
    engine::UIRaycastHit hit;
    hit.gameObject = m_RaycastResults[0]->gameObject();
    hit.module = std::static_pointer_cast<engine::UIRaycaster>(shared_from_this());
    hit.index = static_cast<float>(resultAppendList.size());
    hit.depth = bestDepth;
    hit.sortingLayer = canvas->sortingLayerID;
    hit.sortingOrder = canvas->sortingOrder;
    hit.screenPosition = eventData.position;
    resultAppendList.push_back(std::move(hit));
}
