#pragma once
#include <array>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

// A 4×4 matrix acting on column vectors (M × v), stored by rows: m[row][column]. Cameras use the
// OpenGL conventions: camera space looks down −z, clip space runs from −w to w on every axis.
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 identity();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, const Quaternion& q, Vector3 s);
    // `fovDegrees` is the vertical field of view.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4&) const = default;

    Vector4 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
    void SetRow(int row, Vector4 v);

    // A point with the projective divide, a point with an affine matrix (no divide), a direction.
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    // The inverse; the zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    float determinant() const;
};

}  // namespace engine
