/*
 * Provides 3-D vector arithmetic on three floats, and the projections, angles and interpolations
 * built on it. Nearly everything is inline and reduces to Dot, Cross and magnitude; the spherical
 * interpolation is only declared here, because its body needs quaternions. Static helpers return
 * new values, while Set, the member Normalize, the compound operators and the mutable index write
 * to the object.
 */
#pragma once
// 3-D vector, a plain value. Left-handed, Y up, Z forward. Equality is approximate (within 1e-5).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0. The way back
    // drops z and therefore has to be written as a cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Indexes are not checked: anything other than 0 or 1 reaches z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    // Overload resolution picks the static Normalize because an argument is given, so this does
    // not call itself.
    void Normalize() { *this = Normalize(*this); }
    void Set(float nx, float ny, float nz) { x = nx, y = ny, z = nz; }

    static Vector3 Normalize(Vector3 v) {
        float m = v.magnitude();
        // At or below this length the direction is mostly rounding noise, so zero is returned
        // instead of a unit vector.
        return m > 1e-5f ? Vector3(v.x / m, v.y / m, v.z / m) : zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right cross up is forward, up cross right is back.
    // Parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float m = d.magnitude();
        // Ends exactly on target once it is in reach. The zero test keeps a negative maxDelta,
        // which moves away from the target, from dividing by zero.
        if (m <= maxDelta || m == 0) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // Shorter vectors come back unchanged. The m > 0 test matters only for a negative
        // maxLength, where a zero vector would otherwise be divided by its own length.
        return m > maxLength && m > 0 ? Vector3(v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength) : v;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // The product of both lengths from a single square root; a near-zero vector makes the
        // angle 0 and not NaN.
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0;
        // The clamp absorbs rounding that would take the cosine outside the range of acos.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis decides only the sign, and the size stays the full angle between the vectors:
        // right to up is +90 about forward and -90 about back. When s is 0, the result is
        // positive.
        float s = Dot(axis, Cross(from, to));
        return Angle(from, to) * (s >= 0 ? 1.0f : -1.0f);
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives d = 6 / 4 = 1.5 and the result (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return zero();
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    // Subtracts the part along the normal. A near-zero normal projects to zero, so v is then
    // returned unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        // Unlike Project, this does not divide by the normal's squared length, so the normal must
        // be a unit vector for a true mirror image.
        float f = -2 * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
    }
    // Spherical interpolation of directions; magnitudes are interpolated linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // For t outside 0 to 1 the turn goes on past the ends: t = 2 turns by twice the angle from a
    // to b.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Tests squared distance, so small differences on several axes add up. A vector holding NaN is
    // unequal even to itself.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace engine
