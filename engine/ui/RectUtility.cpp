#include "engine/ui/RectUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRect.h"

namespace engine::RectUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (camera) return camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    return Ray(Vector3(screen.x, screen.y, -100), Vector3::forward());
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera) {
    SceneObject* o = rect.sceneObject();
    if (!o) return std::nullopt;
    const Transform& t = *o->transformPtr();
    Ray ray = ScreenPointToRay(camera, screen);
    Plane plane(t.rotation() * Vector3::back(), t.position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera) {
    auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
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
