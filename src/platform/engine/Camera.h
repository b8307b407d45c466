#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"

namespace engine {

// A viewpoint. The one tagged "MainCamera" is Camera::main().
class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;

    // Width over height; follows the screen until set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    // Screen pixels (origin bottom left) to a ray from the camera through that point, and back.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
