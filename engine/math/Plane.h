#pragma once
// An infinite plane: unit normal and signed distance from the origin (points p with
// Dot(normal, p) + distance == 0), a plain value.
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }

    // The distance along the ray to the plane. False when the ray runs parallel to it (enter
    // is then 0) or meets it behind its origin (enter is then negative).
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = from / along;
        return enter > 0;
    }
};

}  // namespace engine
