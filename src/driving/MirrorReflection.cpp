/*
 * Draws the scene as mirrored in the object's plane and gives the picture to the surface's
 * materials. When a camera is about to draw the surface, OnWillRenderObject rules out the cases
 * with nothing to do, and DrawReflection then readies the texture and a helper camera, renders and
 * assigns the result. Helper cameras are kept one per viewing camera, while the viewers share a
 * single texture that is redrawn for each. OnDisable drops both, and the next draw makes them
 * again.
 */
#include "driving/MirrorReflection.h"

#include <cmath>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GL.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/render/RenderObserver.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Skybox.h"

using engine::Camera;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

void MirrorReflection::OnWillRenderObject() {
    // A reflection nobody looks at (headless, no window) is not drawn: it would change nothing,
    // since inside a reflection no mirror draws and nothing else asks to hear that it is seen.
    if (!render::RenderObserver::Reads(m_ReflectionTexture.get())) return;
    auto* renderer = GetComponent<render::Renderer>();
    if (!enabled() || !renderer || !renderer->enabled() || !renderer->sharedMaterial()) return;
    Camera* current = Camera::current();
    // The flag is shared by all mirrors because rendering a reflection can bring another mirror to
    // this point; two facing each other would otherwise recurse without end.
    if (!current || s_InsideRendering) return;
    s_InsideRendering = true;
    DrawReflection(*current);
    s_InsideRendering = false;
}

void MirrorReflection::DrawReflection(Camera& current) {
    Camera* reflection = CreateMirrorObjects(current);
    const Vector3 pos = transform()->position();
    const Vector3 normal = transform()->up();
    // The light count is a global quality setting, so it is saved here and put back at the end;
    // otherwise the main picture would lose its pixel lights too.
    const int oldPixelLights = engine::QualitySettings::pixelLightCount();
    if (m_DisablePixelLights) engine::QualitySettings::SetPixelLightCount(0);
    UpdateCameraModes(current, reflection);

    // The plane is stored as dot(normal, point) + d = 0. For a floor at height 2 facing up, with
    // an offset of 0.07, d is -2.07, so the mirror plane lies at 2.07 and an eye at height 5 is
    // mirrored to -0.86.
    const float d = -Vector3::Dot(normal, pos) - m_ClipPlaneOffset;
    const Matrix4x4 mirror = CalculateReflectionMatrix({normal.x, normal.y, normal.z, d});
    const Vector3 oldPosition = current.transform()->position();
    const Vector3 newPosition = mirror.MultiplyPoint(oldPosition);
    // Points are mirrored first and then viewed as the current camera would. This must come before
    // the clip plane is worked out, since CameraSpacePlane reads this matrix back from the
    // reflection camera.
    reflection->SetWorldToCameraMatrix(current.worldToCameraMatrix() * mirror);
    const Vector4 clipPlane = CameraSpacePlane(*reflection, pos, normal, 1.0f);
    // The oblique projection puts the near plane on the mirror, which keeps things behind the
    // surface out of the reflection.
    reflection->SetProjectionMatrix(current.CalculateObliqueMatrix(clipPlane));
    reflection->cullingMask = m_ReflectLayers & ~(1u << kNeverReflectedLayer);
    reflection->targetTexture = m_ReflectionTexture;

    // Mirroring reverses the winding of triangles, so culling is inverted for this render alone;
    // without that, front faces would be dropped and back faces drawn.
    engine::GL::SetInvertCulling(true);
    reflection->transform()->SetPosition(newPosition);
    const Vector3 euler = current.transform()->eulerAngles();
    reflection->transform()->SetEulerAngles({0.0f, euler.y, euler.z});
    reflection->Render();
    reflection->transform()->SetPosition(oldPosition);
    engine::GL::SetInvertCulling(false);

    for (const auto& material : GetComponent<render::Renderer>()->sharedMaterials())
        if (material && material->HasProperty(kTextureProperty))
            material->SetTexture(kTextureProperty, m_ReflectionTexture);
    if (m_DisablePixelLights) engine::QualitySettings::SetPixelLightCount(oldPixelLights);
}

void MirrorReflection::OnDisable() {
    if (m_ReflectionTexture) m_ReflectionTexture->Release();
    m_ReflectionTexture = nullptr;
    for (auto& [source, camera] : m_ReflectionCameras)
        if (camera) engine::Object::DestroyImmediate(camera->gameObject());
    m_ReflectionCameras.clear();
}

Camera* MirrorReflection::CreateMirrorObjects(Camera& current) {
    // Also true after OnDisable has cleared the texture, so a mirror that is enabled again builds
    // a new one.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        if (m_ReflectionTexture) m_ReflectionTexture->Release();
        m_ReflectionTexture = std::make_shared<render::RenderTexture>(m_TextureSize, m_TextureSize, 16);
        m_ReflectionTexture->name = "__MirrorReflection" + std::to_string(GetInstanceID());
        m_ReflectionTexture->isPowerOfTwo = true;
        m_ReflectionTexture->dontSave = true;
        m_ReflectionTexture->Create();
        m_OldReflectionTextureSize = m_TextureSize;
    }
    // An entry whose camera has since been destroyed counts as absent; a new camera is then made
    // and replaces it in the map.
    if (auto found = m_ReflectionCameras.find(&current); found != m_ReflectionCameras.end() && found->second)
        return found->second.get();

    engine::GameObject* holder = engine::GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) +
                                                            " for " + std::to_string(current.GetInstanceID()));
    holder->SetActive(false);  // made and set up before it can wake as a camera of the frame
    auto* camera = holder->AddComponent<Camera>();
    camera->SetEnabled(false);  // it draws only when the mirror asks
    holder->AddComponent<render::Skybox>();
    holder->transform()->SetPosition(transform()->position());
    holder->transform()->SetRotation(transform()->rotation());
    holder->SetActive(true);
    m_ReflectionCameras[&current] = camera;
    return camera;
}

void MirrorReflection::UpdateCameraModes(const Camera& source, Camera* destination) {
    if (!destination) return;
    destination->clearFlags = source.clearFlags;
    destination->backgroundColor = source.backgroundColor;
    // The sky matters only when the source clears to it. A source without a sky material of its
    // own has the mirror's sky component switched off, so one copied earlier is not left showing.
    if (source.clearFlags == engine::CameraClearFlags::Skybox) {
        auto* sky = source.GetComponent<render::Skybox>();
        auto* mirrorSky = destination->GetComponent<render::Skybox>();
        if (mirrorSky) {
            const bool hasSky = sky && sky->material;
            mirrorSky->SetEnabled(hasSky);
            if (hasSky) mirrorSky->material = sky->material;
        }
    }
    destination->farClipPlane = source.farClipPlane;
    destination->nearClipPlane = source.nearClipPlane;
    destination->orthographic = source.orthographic;
    destination->fieldOfView = source.fieldOfView;
    destination->SetAspect(source.aspect());
    destination->orthographicSize = source.orthographicSize;
}

Vector4 MirrorReflection::CameraSpacePlane(const Camera& camera, Vector3 position, Vector3 normal,
                                           float sideSign) const {
    // The same offset as in DrawReflection, so the clip plane and the mirror plane coincide.
    const Vector3 offsetPosition = position + normal * m_ClipPlaneOffset;
    const Matrix4x4 m = camera.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPosition);
    const Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
    // The last term makes the point satisfy the plane equation: a point (0, 0, -5) with normal (0,
    // 0, 1) gives 5, and -5 + 5 is 0.
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

// The normal (a, b, c) must have length 1, or the result scales as well as mirrors. For the plane
// (0, 1, 0, -2.07) the second row is (0, -1, 0, 4.14), which takes height 5 to -0.86.
Matrix4x4 MirrorReflection::CalculateReflectionMatrix(Vector4 plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    Matrix4x4 r;
    r.m[0] = {1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * d * a};
    r.m[1] = {-2 * b * a, 1 - 2 * b * b, -2 * b * c, -2 * d * b};
    r.m[2] = {-2 * c * a, -2 * c * b, 1 - 2 * c * c, -2 * d * c};
    r.m[3] = {0, 0, 0, 1};
    return r;
}
