/*
 * Turns a screen position into a ray, the ray into a point on the rectangle's plane, and that
 * point into the rectangle's local space, where containment is a plain rect test. Each step builds
 * on the one before and hands an empty result upward. Without a camera, a rectangle with an affine
 * overlay mapping skips the ray altogether.
 */
#include "engine/ui/RectUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRect.h"

namespace engine::RectUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (camera) return camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    Ray ray;  // already of unit length: no normalising per pointer ray
    ray.origin = Vector3(screen.x, screen.y, -100);
    ray.direction = Vector3::forward();
    return ray;
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera) {
    if (!rect.sceneObject()) return std::nullopt;
    const Ray ray = ScreenPointToRay(camera, screen);
    float enter = 0;
    if (!rect.worldPlane().Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera) {
    if (!camera && rect.sceneObject()) {
        const OverlayMapping& m = rect.overlayMapping();
        // A parallel mapping has no point to give and ends here; a kind that is neither Parallel
        // nor Affine goes on to the ray below.
        if (m.kind == OverlayMapping::Kind::Parallel) return std::nullopt;
        Vector2 local;
        if (m.kind == OverlayMapping::Kind::Affine) return m.Map(screen, local) ? std::optional<Vector2>(local) : std::nullopt;
    }
    auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    // sceneObject() is not null here: the world lookup has already returned nothing for a
    // rectangle without one.
    const Transform& t = *rect.sceneObject()->transformPtr();
    // The kept inverse when there is one; a flat transform maps through its parents so that
    // its collapsed axes read 0 as they always have.
    return static_cast<Vector2>(t.worldInvertible() ? t.worldToLocal().MultiplyPoint3x4(*world) : t.InverseTransformPoint(*world));
}

bool RectangleContainsScreenPoint(const UIRect& rect, Vector2 screen, const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    return local && rect.rect().Contains(*local);
}

}  // namespace engine::RectUtility
