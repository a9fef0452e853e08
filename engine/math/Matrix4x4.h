#pragma once
// 4x4 matrix, a plain value, column vectors: a point p maps to M * p. Elements are named mRC
// (row, column) and stored column by column.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);

    float& operator()(int row, int col) { return this->*Element(row, col); }
    float operator()(int row, int col) const { return this->*Element(row, col); }
    float& operator[](int index) { return this->*Element(index % 4, index / 4); }  // column-major index
    float operator[](int index) const { return this->*Element(index % 4, index / 4); }
    Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
    Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);

    Matrix4x4 inverse() const;  // the zero matrix when singular
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // With the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transforms only (no divide): faster.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    static float Matrix4x4::*Element(int row, int col);
};

}  // namespace engine
