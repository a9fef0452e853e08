/*
 * Box arithmetic on a stored centre and half-size; the corners are derived on demand. Growing to
 * take in a point or box goes through the corners and back via SetMinMax.
 */
#pragma once
// Axis-aligned bounding box, a plain value: centre and half-size (extents).
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of (2, 4, 6) stores (1, 2, 3).
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size.x / 2, size.y / 2, size.z / 2) {}

    Vector3 size() const { return extents * 2; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // A default box is a point at the origin, so growing from it keeps the origin inside; start
    // from the first point instead.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // The amount is added to the full size: 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), oa = o.min(), ob = o.max();
        return a.x <= ob.x && b.x >= oa.x && a.y <= ob.y && b.y >= oa.y && a.z <= ob.z && b.z >= oa.z;
    }
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
