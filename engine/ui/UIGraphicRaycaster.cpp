#include "engine/ui/UIGraphicRaycaster.h"

#include <algorithm>

#include "engine/core/StableSort.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycastSteps.h"

namespace engine {

std::shared_ptr<Camera> UIGraphicRaycaster::EventCameraOf(const Canvas* canvas) {
    if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    auto camera = canvas->worldCamera.lock();
    if (IsAlive(camera)) return camera;
    return canvas->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

std::shared_ptr<Camera> UIGraphicRaycaster::PointerCamera() const { return EventCameraOf(GetComponent<Canvas>().get()); }

void UIGraphicRaycaster::OnUIRaycast(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& resultAppendList) {
    auto canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const auto camera = PointerCamera();
    const auto at = UIRaycastSteps::EventPosition(eventData, UIRaycastSteps::DisplayOf(*canvas, camera.get()), camera.get());
    if (!at) return;
    const Vector2 point = *at;
    candidates_.clear();
    if (camera) {
        canvas->ForEachGraphic([&](UIGraphic& g) {
            if (UIRaycastSteps::Qualifies(g, point, camera)) candidates_.push_back(&g);
        });
    } else {
        // Screen overlay: the rectangles are tested from the canvas's kept list. A graphic's
        // hit test runs code that may change what the list was made from: the graphics after
        // such a change are tested afresh.
        const auto list = canvas->overlayHits();
        const size_t n = list->hits.size();
        size_t i = 0;  // the entries before i are done
        if (list->allAffine) {
            // Which entries' boxes hold the point (one well-predicted branch each), which of those
            // the exact test passes, then their hit tests, in order.
            passing_.resize(n);
            size_t count = 0;
            const Canvas::OverlayBox* boxes = list->boxes.data();
            for (size_t k = 0; k < n; ++k)
                if (boxes[k].Holds(point)) passing_[count++] = static_cast<uint32_t>(k);
            size_t exact = 0;
            for (size_t c = 0; c < count; ++c)
                if (list->tests[passing_[c]].Passes(point)) passing_[exact++] = passing_[c];
            count = exact;
            i = n;
            for (size_t c = 0; c < count; ++c) {
                const Canvas::OverlayHit& h = list->hits[passing_[c]];
                if (UIRaycastSteps::QualifiesContained(*h.graphic, point, camera)) candidates_.push_back(h.graphic);
                if (!canvas->IsCurrent(*list)) {
                    i = passing_[c] + 1;
                    break;
                }
            }
        }
        // The rest: by the list while it holds, afresh once a hit test changed what it holds.
        for (bool current = i < n && canvas->IsCurrent(*list); i < n; ++i) {
            const Canvas::OverlayHit& h = list->hits[i];
            if (!current) {
                if (auto g = h.weak.lock(); g && UIRaycastSteps::Qualifies(*g, point, camera)) candidates_.push_back(g.get());
            } else if (h.Contains(point)) {
                if (UIRaycastSteps::QualifiesContained(*h.graphic, point, camera)) candidates_.push_back(h.graphic);
                current = canvas->IsCurrent(*list);
            }
        }
    }
    StableSort(candidates_.begin(), candidates_.end(), [](UIGraphic* a, UIGraphic* b) { return a->depth() > b->depth(); });
    const Ray ray = RectUtility::ScreenPointToRay(camera.get(), point);
    const std::weak_ptr<UIRaycaster> self = std::static_pointer_cast<UIRaycaster>(shared_from_this());
    for (UIGraphic* g : candidates_) {
        const Transform& t = *g->sceneObject()->transformPtr();
        if (ignoreReversedGraphics && !UIRaycastSteps::FacesViewer(t, camera.get())) continue;
        const auto distance = UIRaycastSteps::Distance(t, *canvas, camera.get(), ray, ray.origin);
        if (!distance) continue;
        UIRaycastHit hit;
        hit.gameObject = g->gameObject();
        hit.module = self;
        hit.distance = *distance;
        hit.index = static_cast<float>(resultAppendList.size());
        hit.depth = g->depth();
        hit.sortingLayer = canvas->sortingLayerID;
        hit.sortingOrder = canvas->sortingOrder;
        hit.screenPosition = point;
        resultAppendList.push_back(std::move(hit));
    }
}

}  // namespace engine
