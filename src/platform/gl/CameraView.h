#pragma once
#include "platform/gl/Mat4.h"

namespace engine {
class Camera;
}

namespace gl {

// The one place a camera becomes the matrices the shaders use: from its transform, field of
// view, clip planes and aspect (the camera's own matrices take over here once it has them).
struct CameraView {
    Mat4 view;
    Mat4 projection;
    static CameraView Of(const engine::Camera& camera, float aspect);
};

}  // namespace gl
