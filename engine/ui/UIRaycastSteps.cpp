/*
 * Answers the questions that arise when a pointer event is tested against the graphics of one
 * canvas. DisplayOf yields the display that EventPosition checks the event against, and the pixel
 * position it returns is the kind of point the two qualifying tests take. FacesViewer and Distance
 * work from the graphic's transform alone. Nothing is kept between calls, and an empty optional
 * means no hit.
 */
#include "engine/ui/UIRaycastSteps.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace UIRaycastSteps {

int DisplayOf(const Canvas& canvas, const Camera* camera) {
    if (canvas.renderMode == RenderMode::ScreenSpaceOverlay || !camera) return canvas.targetDisplay;
    return camera->targetDisplay;
}

std::optional<Vector2> EventPosition(const UIPointerEvent& eventData, int display, const Camera* camera) {
    const Displays& displays = GetDisplays();
    const auto relative = displays.RelativeMouseAt(eventData.position.x, eventData.position.y);
    Vector3 p(eventData.position.x, eventData.position.y, 0);
    // All three zero counts as no answer from the platform, so the event's own position stays.
    // Otherwise z holds the display index: (300, 200, 1) passes for display 1 and is dropped for
    // display 0.
    if (relative[0] != 0 || relative[1] != 0 || relative[2] != 0) {
        p = {relative[0], relative[1], relative[2]};
        if (static_cast<int>(p.z) != display) return std::nullopt;
    }
    Vector2 vp;
    if (camera) {
        const Vector3 v = camera->ScreenToViewportPoint(p);
        vp = {v.x, v.y};
    } else {
        float w = static_cast<float>(GetScreen().width), h = static_cast<float>(GetScreen().height);
        // Display 0 and an index past the list keep the screen's size. On a width of 1920, x = 960
        // gives 0.5 and x = 1920 gives 1, still inside.
        if (display >= 1 && display < displays.count()) {
            w = static_cast<float>(displays.list[display].systemWidth);
            h = static_cast<float>(displays.list[display].systemHeight);
        }
        vp = {p.x / w, p.y / h};
    }
    // Written to drop a NaN too.
    if (!(vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1)) return std::nullopt;
    // Pixels, not the viewport fraction, which serves the bounds test only.
    return Vector2(p.x, p.y);
}

namespace {
bool Drawn(const UIGraphic& g) { return g.depth() != -1 && g.raycastTarget && !g.culled() && g.isActiveAndEnabled(); }
}  // namespace

bool Qualifies(const UIGraphic& g, Vector2 point, const std::shared_ptr<Camera>& camera) {
    if (!Drawn(g)) return false;
    const UIRect* rect = g.rectangle();
    if (!rect || !RectUtility::RectangleContainsScreenPoint(*rect, point, camera.get())) return false;
    return QualifiesContained(g, point, camera);
}

bool QualifiesContained(const UIGraphic& g, Vector2 point, const std::shared_ptr<Camera>& camera) {
    // Repeated from Qualifies because callers may enter here directly.
    if (!Drawn(g)) return false;
    // Tests the transform's position alone, so a graphic reaching past the far plane still passes
    // while its pivot is nearer.
    if (camera && camera->WorldToScreenPoint(g.sceneObject()->transformPtr()->position()).z > camera->farClipPlane) return false;
    return g.Raycast(point, camera);
}

bool FacesViewer(const Transform& t, const Camera* camera) {
    const Vector3 facing = t.rotation() * Vector3::forward();
    const float along = camera ? Vector3::Dot(camera->transform()->forward(), facing) : facing.z;
    // Edge-on gives 0 and does not count as facing. Without a camera, a turn of 60 degrees about y
    // gives 0.5 and passes.
    return along > 0;
}

std::optional<float> Distance(const Transform& t, const Canvas& canvas, const Camera* camera, const Ray& ray, Vector3 origin) {
    if (!camera || canvas.renderMode == RenderMode::ScreenSpaceOverlay) return 0.0f;
    const Vector3 facing = t.rotation() * Vector3::forward();
    const float d = Vector3::Dot(facing, t.position() - origin) / Vector3::Dot(facing, ray.direction);
    // A ray parallel to the plane divides by zero. The negated test drops a NaN along with
    // negatives, the second test drops infinity.
    if (!(d >= 0) || d >= std::numeric_limits<float>::max()) return std::nullopt;
    return d;
}

}  // namespace UIRaycastSteps

}  // namespace engine
