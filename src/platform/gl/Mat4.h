#pragma once
#include <array>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace gl {

// A 4 × 4 matrix in OpenGL's column-major layout (m[column * 4 + row]), for the shaders.
struct Mat4 {
    std::array<float, 16> m{};

    static Mat4 Identity();
    // Position, rotation and scale of an object, as the world sees it.
    static Mat4 TRS(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);
    // Vertical field of view in degrees; depth mapped to OpenGL's -1..1.
    static Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Screen pixels, origin bottom left.
    static Mat4 Ortho(float width, float height);
    // A box of the eye's space: ±halfWidth across, ±halfHeight up, from nearPlane to farPlane
    // along -z; depth mapped to OpenGL's -1..1.
    static Mat4 OrthoBox(float halfWidth, float halfHeight, float nearPlane, float farPlane);
    // The eye of a camera at `position` turned by `rotation` (looking down its +z, as the world
    // is left-handed), as OpenGL's eye looking down -z.
    static Mat4 View(engine::Vector3 position, engine::Quaternion rotation);
    // For normals: the inverse transpose of the rotation and scale of a TRS matrix.
    static Mat4 NormalMatrix(engine::Quaternion rotation, engine::Vector3 scale);
    // The inverse of a TRS matrix without scale (a camera's pose).
    static Mat4 InverseRigid(engine::Vector3 position, engine::Quaternion rotation);

    Mat4 operator*(const Mat4& o) const;
    // The same matrix in the engine's row-major form (for its frustum).
    engine::Matrix4x4 ToEngine() const;
    const float* data() const { return m.data(); }
};

}  // namespace gl
