/*
 * Builds the transforms that take points from object to world, view and clip space. Elements are
 * stored by column, row r of column c at m[c * 4 + r], the layout OpenGL takes without
 * transposing. In a product the right-hand matrix acts first.
 */
#include "platform/gl/Mat4.h"

#include <cmath>

namespace gl {

Mat4 Mat4::Identity() {
    Mat4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// The columns are the rotated axes, each times its scale, then the position: a point is scaled,
// turned, then moved.
Mat4 Mat4::TRS(engine::Vector3 p, engine::Quaternion q, engine::Vector3 s) {
    const engine::Vector3 x = q * engine::Vector3{1, 0, 0}, y = q * engine::Vector3{0, 1, 0},
                          z = q * engine::Vector3{0, 0, 1};
    Mat4 r;
    r.m = {x.x * s.x, x.y * s.x, x.z * s.x, 0, y.x * s.y, y.y * s.y, y.z * s.y, 0,
           z.x * s.z, z.y * s.z, z.z * s.z, 0, p.x,       p.y,       p.z,       1};
    return r;
}

// Needs a unit quaternion and leaves scale out; p itself lands on the origin.
Mat4 Mat4::InverseRigid(engine::Vector3 p, engine::Quaternion q) {
    const engine::Vector3 x = q * engine::Vector3{1, 0, 0}, y = q * engine::Vector3{0, 1, 0},
                          z = q * engine::Vector3{0, 0, 1};
    auto dot = [](engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    Mat4 r;
    // Rows are the axes: the transpose of the rotation, then the position taken back.
    r.m = {x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -dot(x, p), -dot(y, p), -dot(z, p), 1};
    return r;
}

// fovDegrees is the full vertical angle, so 90 gives t = 1. With n = 1 and f = 3, z = -1 lands at
// depth -1 and z = -3 at 3 / 3 = 1. n and f must differ.
Mat4 Mat4::Perspective(float fovDegrees, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(fovDegrees * 3.14159265f / 360.0f);
    Mat4 r;
    r.m[0] = t / (aspect > 0.0f ? aspect : 1.0f);
    r.m[5] = t;
    r.m[10] = (f + n) / (n - f);
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * f * n / (n - f);
    return r;
}

// Maps (0, 0) to the lower-left corner and (w, h) to the upper right: with w = 800, x = 400 gives
// 0.
Mat4 Mat4::Ortho(float w, float h) {
    Mat4 r = Identity();
    r.m[0] = 2.0f / w;
    r.m[5] = 2.0f / h;
    r.m[10] = -1.0f;
    r.m[12] = -1.0f;
    r.m[13] = -1.0f;
    return r;
}

Mat4 Mat4::OrthoBox(float halfWidth, float halfHeight, float n, float f) {
    Mat4 r = Identity();
    r.m[0] = 1.0f / halfWidth;
    r.m[5] = 1.0f / halfHeight;
    r.m[10] = -2.0f / (f - n);
    r.m[14] = -(f + n) / (f - n);
    return r;
}

Mat4 Mat4::View(engine::Vector3 position, engine::Quaternion rotation) {
    Mat4 flip = Identity();
    flip.m[10] = -1.0f;
    // The camera looks along +z but clip space expects -z, so the flip acts last: a point 5 ahead
    // ends at z = -5.
    return flip * InverseRigid(position, rotation);
}

Mat4 Mat4::NormalMatrix(engine::Quaternion q, engine::Vector3 s) {
    // A zero scale flattens the object; its normals keep the rotation.
    auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 1.0f; };
    // Inverse scale keeps normals perpendicular: scaling x by 2 turns normal (1, 1, 0) into (0.5,
    // 1, 0). The result is not unit length.
    return TRS({0, 0, 0}, q, {inverse(s.x), inverse(s.y), inverse(s.z)});
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

}  // namespace gl

namespace gl {

engine::Matrix4x4 Mat4::ToEngine() const {
    engine::Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = m[column * 4 + row];
    return r;
}

}  // namespace gl
