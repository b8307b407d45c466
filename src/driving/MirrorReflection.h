#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector4.h"

namespace engine {
class Camera;
}
namespace render {
class RenderTexture;
}

// A planar mirror (a car's rear-view mirror, a shiny floor): whenever a camera is about to draw
// it, a reflection camera draws the scene mirrored in its plane into a texture that the
// surface's material shows under "_ReflectionTex". The surface faces along its object's up axis.
class MirrorReflection : public engine::Component {
public:
    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    uint32_t m_ReflectLayers = 0xFFFFFFFFu;
    std::unordered_map<const engine::Camera*, engine::Ref<engine::Camera>> m_ReflectionCameras;
    std::shared_ptr<render::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    // Set while any mirror draws its reflection: no mirror is drawn inside a reflection.
    static inline bool s_InsideRendering = false;

    static constexpr int kNeverReflectedLayer = 4;
    // Its reflection is for the picture: headless, no camera culls for a mirror or asks it.
    static constexpr bool kRendersForThePictureOnly = true;
    static constexpr const char* kTextureProperty = "_ReflectionTex";

    void OnWillRenderObject() override;
    void OnDisable() override;

    // The matrix that mirrors points in the plane (a, b, c, d).
    static engine::Matrix4x4 CalculateReflectionMatrix(engine::Vector4 plane);
    // The plane through `position` with normal `normal` in `camera`'s space, pushed off by the
    // clip offset; `sideSign` flips it.
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, engine::Vector3 position, engine::Vector3 normal,
                                     float sideSign) const;

private:
    engine::Camera* CreateMirrorObjects(engine::Camera& current);
    static void UpdateCameraModes(const engine::Camera& source, engine::Camera* destination);
    void DrawReflection(engine::Camera& current);
};
