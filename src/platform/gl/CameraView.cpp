/*
 * Turns a camera into a view and projection pair in two ways: Of builds both from the transform,
 * field of view and clip planes, while OwnMatrices copies the camera's own matrices into the
 * column-by-column layout of Mat4.
 */
#include "platform/gl/CameraView.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace gl {

CameraView CameraView::Of(const engine::Camera& camera, float aspect) {
    const engine::Transform* t = camera.transform();
    return {Mat4::View(t->position(), t->rotation()),
            Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane)};
}

namespace {
Mat4 ColumnMajor(const engine::Matrix4x4& a) {
    Mat4 r;
    // Row 1, column 2 lands in m[9], as 2 * 4 + 1.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r.m[column * 4 + row] = a(row, column);
    return r;
}
}  // namespace

CameraView CameraView::OwnMatrices(const engine::Camera& camera) {
    return {ColumnMajor(camera.worldToCameraMatrix()), ColumnMajor(camera.projectionMatrix())};
}

}  // namespace gl
