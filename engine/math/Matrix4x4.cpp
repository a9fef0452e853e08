/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors, so in a product the
 * right-hand matrix acts first. Indexed access goes through one bounds-checked lookup of member
 * pointers, while the builders and the affine multiplies use the named elements directly.
 * Determinant and inverse share one set of 2x2 minors. Results are built in fresh values, so an
 * operand may also be the target of the assignment.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/core/Exception.h"

namespace engine {

// Maps (row, col) to a member through a table in column order: (1, 2) gives 2 * 4 + 1 = 9, which
// is m12. The range check also covers operator[], whose index 16 arrives as column 4 and index -1
// as row -1, and both throw.
float Matrix4x4::*Matrix4x4::Element(int row, int col) {
    static constexpr float Matrix4x4::*elements[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
        &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
    if (row < 0 || row > 3 || col < 0 || col > 3) throw IndexOutOfRangeException("Invalid matrix index!");
    return elements[col * 4 + row];
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 m = identity();
    m.m03 = t.x, m.m13 = t.y, m.m23 = t.z;
    return m;
}

// Expects a unit quaternion and does not normalise it; another length would distort the result.
// For 90 degrees about Y, yy and wy are both 1, so m02 = 1 and m22 = 0, and forward (0, 0, 1) maps
// to right (1, 0, 0).
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1 - (yy + zz), m.m01 = xy - wz, m.m02 = xz + wy;
    m.m10 = xy + wz, m.m11 = 1 - (xx + zz), m.m12 = yz - wx;
    m.m20 = xz - wy, m.m21 = yz + wx, m.m22 = 1 - (xx + yy);
    m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 m;
    m.m00 = s.x, m.m11 = s.y, m.m22 = s.z, m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 m = Rotate(q);
    // Scaling the columns of the rotation equals multiplying by Scale(s) on the right, so scale
    // acts before rotation without a full matrix product. Rotate has already set m33 to 1.
    m.m00 *= s.x, m.m10 *= s.x, m.m20 *= s.x;
    m.m01 *= s.y, m.m11 *= s.y, m.m21 *= s.y;
    m.m02 *= s.z, m.m12 *= s.z, m.m22 *= s.z;
    m.m03 = t.x, m.m13 = t.y, m.m23 = t.z;
    return m;
}

// An out-of-range column throws on the first write, before any element has changed.
void Matrix4x4::SetColumn(int i, Vector4 v) {
    for (int r = 0; r < 4; ++r) (*this)(r, i) = v[r];
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    for (int c = 0; c < 4; ++c) (*this)(i, c) = v[c];
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a(i, k) * b(k, j);
            r(i, j) = s;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    Vector4 r;
    for (int i = 0; i < 4; ++i) r[i] = m(i, 0) * v.x + m(i, 1) * v.y + m(i, 2) * v.z + m(i, 3) * v.w;
    return r;
}

// Exact comparison without tolerance, and a NaN element makes a matrix unequal even to itself.
// isIdentity relies on this, so a product that is identity only up to rounding error does not
// count.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
    return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c) that both the
// determinant and the inverse expand over.
struct Minors {
    // Both sets run over the column pairs 01, 02, 03, 12, 13, 23. The determinant pairs each top
    // minor with the bottom minor of the other two columns, such as s0 (01) with c5 (23). MinorsOf
    // fills the fields by position, so their order must stay in step.
    float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    float det() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Minors MinorsOf(const Matrix4x4& m) {
    return {m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1), m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2),
            m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3), m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2),
            m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3), m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3),
            m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1), m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2),
            m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3), m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2),
            m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3), m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3)};
}

}  // namespace

// Divides the adjugate by the determinant. For Scale(2, 4, 5), s0 = 8 and c5 = 5 give a
// determinant of 40, and r(0, 0) = 4 * 5 / 40 = 0.5.
Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& m = *this;
    const Minors minors = MinorsOf(m);
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = minors;
    float det = minors.det();
    // Only an exact zero or a non-finite determinant counts as singular; a merely tiny one is
    // still divided by, which can give very large elements.
    if (det == 0 || !std::isfinite(det)) return zero();
    float inv = 1.0f / det;
    Matrix4x4 r;
    r(0, 0) = (m(1, 1) * c5 - m(1, 2) * c4 + m(1, 3) * c3) * inv;
    r(0, 1) = (-m(0, 1) * c5 + m(0, 2) * c4 - m(0, 3) * c3) * inv;
    r(0, 2) = (m(3, 1) * s5 - m(3, 2) * s4 + m(3, 3) * s3) * inv;
    r(0, 3) = (-m(2, 1) * s5 + m(2, 2) * s4 - m(2, 3) * s3) * inv;
    r(1, 0) = (-m(1, 0) * c5 + m(1, 2) * c2 - m(1, 3) * c1) * inv;
    r(1, 1) = (m(0, 0) * c5 - m(0, 2) * c2 + m(0, 3) * c1) * inv;
    r(1, 2) = (-m(3, 0) * s5 + m(3, 2) * s2 - m(3, 3) * s1) * inv;
    r(1, 3) = (m(2, 0) * s5 - m(2, 2) * s2 + m(2, 3) * s1) * inv;
    r(2, 0) = (m(1, 0) * c4 - m(1, 1) * c2 + m(1, 3) * c0) * inv;
    r(2, 1) = (-m(0, 0) * c4 + m(0, 1) * c2 - m(0, 3) * c0) * inv;
    r(2, 2) = (m(3, 0) * s4 - m(3, 1) * s2 + m(3, 3) * s0) * inv;
    r(2, 3) = (-m(2, 0) * s4 + m(2, 1) * s2 - m(2, 3) * s0) * inv;
    r(3, 0) = (-m(1, 0) * c3 + m(1, 1) * c1 - m(1, 2) * c0) * inv;
    r(3, 1) = (m(0, 0) * c3 - m(0, 1) * c1 + m(0, 2) * c0) * inv;
    r(3, 2) = (-m(3, 0) * s3 + m(3, 1) * s1 - m(3, 2) * s0) * inv;
    r(3, 3) = (m(2, 0) * s3 - m(2, 1) * s1 + m(2, 2) * s0) * inv;
    return r;
}

float Matrix4x4::determinant() const { return MinorsOf(*this).det(); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
    // A zero w has no finite point to divide down to, so the coordinates are returned undivided.
    // For an affine matrix w is 1 and the result matches MultiplyPoint3x4.
    float w = r.w != 0 ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

}  // namespace engine
