#include "platform/gl/CameraView.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace gl {

CameraView CameraView::Of(const engine::Camera& camera, float aspect) {
    const engine::Transform* t = camera.transform();
    // The world is left-handed with the camera looking down +z; OpenGL's eye looks down -z.
    Mat4 flip = Mat4::Identity();
    flip.m[10] = -1.0f;
    return {flip * Mat4::InverseRigid(t->position(), t->rotation()),
            Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane)};
}

}  // namespace gl
