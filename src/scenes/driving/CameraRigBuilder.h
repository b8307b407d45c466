#pragma once

namespace scenes {

struct DrivingSceneContext;

// The driving scene's views: the chase camera the scene has and an orbit camera round the
// player's car that one finger turns and two fingers zoom, the camera manager between them with
// a VIEW button, and the per-camera render step they draw with.
class CameraRigBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
