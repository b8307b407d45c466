/*
 * Builds and combines 4×4 transforms for column vectors, so in a product a * b the right-hand
 * matrix acts on the point first. The builders start from identity or from the zero matrix and
 * fill in only the entries that differ. Points are multiplied with w = 1 and directions with w =
 * 0, which decides whether the last column moves them. The inverse and the determinant both rest
 * on the 3×3 minors.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r = identity();
    // These entries hold for a unit quaternion only; another length would skew the result. For 90
    // degrees about z (z = w = 0.7071) the first two rows become 0, -1, 0 and 1, 0, 0, which turns
    // +x into +y.
    r.m[0] = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w), 0};
    r.m[1] = {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w), 0};
    r.m[2] = {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y), 0};
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity();
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Translate(t) * Rotate(q) * Scale(s) written out: each rotation entry scaled by its column's
// factor and the move in the last column, which is what the two products come to (their other
// terms are exact ones and zeros), without 128 multiplications for it.
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // With near 1 and far 3 this entry is -2 and the next -3: a point at z = -1 gets z = -1 and w
    // = 1, one at z = -3 gets z = 3 and w = 3, so after the divide depth runs from -1 to 1.
    r.m[2][2] = (zFar + zNear) / (zNear - zFar);
    r.m[2][3] = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks things with distance. The matrix starts as
    // zeros, so m[3][3] stays 0 as this needs.
    r.m[3][2] = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    // Maps each range onto -1 to 1: with left 0 and right 800 the scale is 0.0025 and the offset
    // -1, so x = 800 lands on 1.
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = -2.0f / (zFar - zNear);
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {Vector4::Dot(GetRow(0), v), Vector4::Dot(GetRow(1), v), Vector4::Dot(GetRow(2), v),
            Vector4::Dot(GetRow(3), v)};
}

void Matrix4x4::SetRow(int row, Vector4 v) { m[row] = {v.x, v.y, v.z, v.w}; }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4(p, 1.0f);
    // With w = 0 there is no finite point to divide down to, so the undivided coordinates come
    // back instead of infinities.
    return h.w != 0.0f ? h.xyz() / h.w : h.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return (*this * Vector4(p, 1.0f)).xyz(); }

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return (*this * Vector4(v, 0.0f)).xyz(); }

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

namespace {
// The 3×3 minor without row r and column c.
float Minor(const Matrix4x4& a, int r, int c) {
    float s[3][3];
    for (int i = 0, si = 0; i < 4; ++i) {
        if (i == r) continue;
        for (int j = 0, sj = 0; j < 4; ++j) {
            if (j == c) continue;
            s[si][sj++] = a.m[i][j];
        }
        // Advances only for rows that are kept, since the skipped row leaves the loop body
        // earlier.
        ++si;
    }
    return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) - s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
           s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
}
}  // namespace

float Matrix4x4::determinant() const {
    float d = 0.0f;
    // Expands along the first row, with signs running +, -, +, -.
    for (int j = 0; j < 4; ++j) d += ((j % 2) ? -1.0f : 1.0f) * m[0][j] * Minor(*this, 0, j);
    return d;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float det = determinant();
    Matrix4x4 r;
    // Scaling all three axes by 1e-7 gives a determinant near 1e-21, which already counts as not
    // invertible.
    if (std::fabs(det) < 1e-20f) return r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[j][i] = (((i + j) % 2) ? -1.0f : 1.0f) * Minor(*this, i, j) / det;
    return r;
}

}  // namespace engine
