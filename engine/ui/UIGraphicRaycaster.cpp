#include "engine/ui/UIGraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

namespace engine {

std::shared_ptr<Camera> UIGraphicRaycaster::PointerCamera() const {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    auto camera = canvas->worldCamera.lock();
    if (IsAlive(camera)) return camera;
    return canvas->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

void UIGraphicRaycaster::OnUIRaycast(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& resultAppendList) {
    auto canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const auto camera = PointerCamera();
    const Vector2 point = eventData.position;
    if (camera) {
        const Vector3 vp = camera->ScreenToViewportPoint(Vector3(point.x, point.y, 0));
        if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return;
    }
    candidates_.clear();
    for (auto& weak : canvas->graphics()) {
        auto g = weak.lock();
        if (!g || g->depth() == -1 || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        auto rect = g->GetComponent<UIRect>();
        if (!rect || !RectUtility::RectangleContainsScreenPoint(*rect, point, camera.get())) continue;
        if (camera && camera->WorldToScreenPoint(g->transform()->position()).z > camera->farClipPlane) continue;
        if (!g->Raycast(point, camera)) continue;
        candidates_.push_back(g.get());
    }
    std::stable_sort(candidates_.begin(), candidates_.end(), [](UIGraphic* a, UIGraphic* b) { return a->depth() > b->depth(); });
    const Ray ray = RectUtility::ScreenPointToRay(camera.get(), point);
    for (UIGraphic* g : candidates_) {
        const Transform& t = *g->sceneObject()->transformPtr();
        const Vector3 facing = t.rotation() * Vector3::forward();
        if (ignoreReversedGraphics) {
            const float along = camera ? Vector3::Dot(camera->transform()->forward(), facing) : facing.z;
            if (!(along > 0)) continue;
        }
        float distance = 0;
        if (camera && canvas->renderMode != RenderMode::ScreenSpaceOverlay) {
            distance = Vector3::Dot(facing, t.position() - ray.origin) / Vector3::Dot(facing, ray.direction);
            if (!(distance >= 0) || distance >= std::numeric_limits<float>::max()) continue;
        }
        UIRaycastHit hit;
        hit.gameObject = g->gameObject();
        hit.module = std::static_pointer_cast<UIRaycaster>(shared_from_this());
        hit.distance = distance;
        hit.index = static_cast<float>(resultAppendList.size());
        hit.depth = g->depth();
        hit.sortingLayer = canvas->sortingLayerID;
        hit.sortingOrder = canvas->sortingOrder;
        hit.screenPosition = point;
        resultAppendList.push_back(std::move(hit));
    }
}

}  // namespace engine
