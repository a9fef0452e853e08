#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<Camera> Camera::main() {
    for (auto& o : SceneObject::FindGameObjectsWithTag("MainCamera"))
        if (auto c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Orthographic mapping: the view spans 2 * orthographicSize world units vertically, centred
// on the camera's position.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    auto t = transform();
    Vector3 local = t ? t->InverseTransformPoint(world) : world;
    float h = orthographicSize * 2;
    float aspect = GetScreen().height > 0 ? float(GetScreen().width) / float(GetScreen().height) : 1;
    float w = h * aspect;
    return {local.x / w + 0.5f, local.y / h + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * GetScreen().width, v.y * GetScreen().height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float h = orthographicSize * 2;
    float aspect = GetScreen().height > 0 ? float(GetScreen().width) / float(GetScreen().height) : 1;
    float w = h * aspect;
    float vx = GetScreen().width > 0 ? screen.x / GetScreen().width : 0;
    float vy = GetScreen().height > 0 ? screen.y / GetScreen().height : 0;
    Vector3 local{(vx - 0.5f) * w, (vy - 0.5f) * h, screen.z};
    auto t = transform();
    return t ? t->TransformPoint(local) : local;
}

}  // namespace engine
