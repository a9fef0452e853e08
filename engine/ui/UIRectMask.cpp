/*
 * Decides whether a graphic is culled by walking from its parent up to the nearest canvas and
 * comparing its world box with that of each enabled mask met. The first mask it misses settles the
 * answer. Enabling and disabling only adjust a count of live masks in the update registry.
 */
#include "engine/ui/UIRectMask.h"

#include <algorithm>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIMaskableGraphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

std::optional<Rect> WorldBox(const SceneObject& o) {
    auto rect = o.GetComponent<UIRect>();
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // Rotation or negative scale can put any corner outermost, so all are compared. A square of
    // side 100 turned by 45 degrees gets a box about 141 wide.
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Touching edges count as overlapping, so a graphic flush with the mask's edge stays.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

}  // namespace

bool UIRectMask::Culls(const UIMaskableGraphic& graphic) {
    SceneObject* o = graphic.sceneObject();
    if (!o || !graphic.maskable()) return false;
    std::optional<Rect> box;
    for (Transform* t = o->transformPtr()->parentPtr(); t; t = t->parentPtr()) {
        SceneObject& s = *t->sceneObject();
        // Acted on only after all components are seen, so a mask on the canvas object counts
        // whatever the component order.
        bool atCanvas = false;
        for (auto& c : s.components()) {
            atCanvas = atCanvas || dynamic_cast<Canvas*>(c.get());
            if (!dynamic_cast<UIRectMask*>(c.get()) || !c->isActiveAndEnabled()) continue;
            auto mask = WorldBox(s);
            if (!mask) continue;
            // Worked out once, and only when a usable mask is met.
            if (!box) box = WorldBox(*o);
            if (!box) return false;  // nothing to place: nothing drawn either way
            if (!Overlap(*box, *mask)) return true;
        }
        if (atCanvas) break;
    }
    return false;
}

void UIRectMask::OnEnabled() { CanvasUpdateRegistry::instance().CountRectMask(+1); }
void UIRectMask::OnDisabled() { CanvasUpdateRegistry::instance().CountRectMask(-1); }

}  // namespace engine
