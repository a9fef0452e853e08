/*
 * Turns a pointer event into a screen point, scans the canvas's graphics once for the deepest that
 * qualifies, then tests that single winner for facing and distance before appending a hit. Canvas
 * and camera are looked up on demand and cached in mutable members, so the const getters can
 * replace one that has been destroyed.
 */
#include "ui/screen/UICustomGraphicRaycaster.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIRaycastSteps.h"

namespace steps = engine::UIRaycastSteps;

void UICustomGraphicRaycaster::OnCreated() { _canvas = GetComponent<engine::Canvas>(); }

std::shared_ptr<engine::Canvas> UICustomGraphicRaycaster::CanvasOf() const {
    if (!engine::IsAlive(_canvas)) _canvas = GetComponent<engine::Canvas>();
    return _canvas;
}

std::shared_ptr<engine::Camera> UICustomGraphicRaycaster::PointerCamera() const {
    if (engine::IsAlive(TargetCamera)) return TargetCamera;
    // Once stored, this camera stays in use even if the canvas's event camera changes, until it
    // dies or the field is reassigned.
    TargetCamera = engine::UIGraphicRaycaster::EventCameraOf(CanvasOf().get());
    return TargetCamera;
}

void UICustomGraphicRaycaster::OnUIRaycast(const engine::UIPointerEvent& eventData,
                                           std::vector<engine::UIRaycastHit>& resultAppendList) {
    auto canvas = CanvasOf();
    if (!canvas || canvas->graphics().empty()) return;
    const auto camera = PointerCamera();
    const auto at = steps::EventPosition(eventData, steps::DisplayOf(*canvas, camera.get()), camera.get());
    if (!at) return;
    const engine::Vector2 point = *at;
    const engine::Ray ray = camera ? engine::RectUtility::ScreenPointToRay(camera.get(), point) : engine::Ray();

    m_RaycastResults.clear();
    int bestDepth = -1;
    for (const auto& weak : canvas->graphics()) {
        auto g = weak.lock();
        // The cheap depth test runs first, so only a graphic that could win is hit-tested. Depths
        // 3, 5, 5 leave the first 5, and depth -1 never passes.
        if (!g || g->depth() <= bestDepth || !steps::Qualifies(*g, point, camera)) continue;
        bestDepth = g->depth();
        m_RaycastResults.assign(1, std::move(g));
    }
    if (m_RaycastResults.empty()) return;
    // The member list keeps the winner alive, so this reference stays valid to the end.
    const auto& best = m_RaycastResults[0];
    const engine::Transform& t = *best->sceneObject()->transformPtr();
    if (ignoreReversedGraphics && !steps::FacesViewer(t, camera.get())) return;
    const engine::Vector3 origin = camera ? camera->transform()->position() : engine::Vector3();
    const auto distance = steps::Distance(t, *canvas, camera.get(), ray, origin);
    if (!distance) return;

    engine::UIRaycastHit hit;
    hit.gameObject = best->gameObject();
    hit.module = std::static_pointer_cast<engine::UIRaycaster>(shared_from_this());
    hit.distance = *distance;
    // The index is the hit's own place in the shared list: 2 when two hits precede it.
    hit.index = static_cast<float>(resultAppendList.size());
    hit.depth = best->depth();
    hit.sortingLayer = canvas->sortingLayerID;
    hit.sortingOrder = canvas->sortingOrder;
    hit.screenPosition = point;
    resultAppendList.push_back(std::move(hit));
}
