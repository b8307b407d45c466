#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/Vector4.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A viewpoint. The one tagged "MainCamera" is Camera::main(). Enabled cameras draw every frame
// (lowest depth first); a disabled one draws only when asked with Render, as reflection cameras
// do. Its matrices follow its transform and settings unless set by hand.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;  // object layers this camera draws
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, in world units
    // Draw into this instead of the screen.
    std::shared_ptr<RenderTarget> targetTexture;

    // World to camera space (camera space looks down −z).
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // Camera space to clip space.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }
    // This camera's projection with its near plane replaced by `clipPlane` (in camera space),
    // so that nothing in front of the plane is drawn.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    // Draws this camera now, through the renderer the render layer installed.
    void Render();
    // Times this camera was drawn.
    uint64_t renderCount() const { return renderCount_; }
    // The camera being drawn, while its objects are asked whether they will render.
    static Camera* current() { return current_; }

    using RenderFunction = std::function<void(Camera&)>;
    static void SetRenderFunction(RenderFunction render) { renderFunction_ = std::move(render); }
    // The render layer marks the camera it draws (and restores the outer one afterwards).
    static void SetCurrent(Camera* camera) { current_ = camera; }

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
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
    // The view from the transform, kept until the transform moves (its inverse is the dear part).
    mutable uint64_t viewVersion_ = ~0ull;
    mutable Matrix4x4 view_;
    uint64_t renderCount_ = 0;
    static inline Camera* current_ = nullptr;
    static inline RenderFunction renderFunction_;
};

}  // namespace engine
