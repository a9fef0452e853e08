/*
 * Converts points between world, viewport and screen space from the camera's transform and
 * projection settings. World points are first turned into the camera's own axes, then divided by
 * the view's half extent, and the reverse path multiplies by the same extent. Screen conversions
 * go through the viewport, using the pixel rect taken from the current screen size. Nothing is
 * cached, so a changed screen, rect or transform shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Camera> Camera::main() {
    for (auto& o : SceneObject::FindGameObjectsWithTag("MainCamera"))
        if (auto c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(GetScreen().width), h = static_cast<float>(GetScreen().height);
    // The edges are clamped, not the width: on an 800 pixel wide screen a rect from -0.25 to 0.75
    // becomes 0 to 600.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

Vector2 Camera::HalfExtent() const {
    // For perspective this is the half height at distance 1, about 0.577 at 60 degrees, which
    // callers multiply by the point's z.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::Position() const {
    auto t = transform();
    return t ? t->position() : Vector3::zero();
}

Quaternion Camera::Rotation() const {
    auto t = transform();
    return t ? t->rotation() : Quaternion::identity();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = Quaternion::Inverse(Rotation()) * (world - Position());
    Vector2 half = HalfExtent();
    float scale = orthographic ? 1 : c.z;
    if (!orthographic && std::fabs(scale) < 1e-12f) return {0.5f, 0.5f, c.z};  // on the camera's plane
    // With orthographicSize 5, a point 2.5 above the axis gives 0.5 + 2.5 / 5 * 0.5 = 0.75. Behind
    // a perspective camera z is negative and mirrors x and y; ViewportToWorldPoint multiplies by
    // the same z and so undoes it.
    return {0.5f + c.x / (half.x * scale) * 0.5f, 0.5f + c.y / (half.y * scale) * 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector2 half = HalfExtent();
    float scale = orthographic ? 1 : v.z;
    Vector3 c{(v.x - 0.5f) * 2 * half.x * scale, (v.y - 0.5f) * 2 * half.y * scale, v.z};
    return Position() + Rotation() * c;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, Rotation() * Vector3::forward());
    return Ray(nearPoint, nearPoint - Position());
}

}  // namespace engine
