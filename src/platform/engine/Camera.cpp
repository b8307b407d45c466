#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::aspect() const {
    // A positive ratio set on the camera wins, then the target texture's, then the screen's.
    if (aspect_ > 0.0f) return aspect_;
    if (targetTexture && targetTexture->height() > 0)
        return static_cast<float>(targetTexture->width()) / static_cast<float>(targetTexture->height());
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Maps 0..w to -1..1: with w = 800, x = 600 gives 0.5. A screen without size counts as its
    // centre.
    float ndcX = w > 0 ? screenPoint.x / w * 2.0f - 1.0f : 0.0f;
    float ndcY = h > 0 ? screenPoint.y / h * 2.0f - 1.0f : 0.0f;
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // A point on the plane one unit ahead, where half the view's height is tanHalf: 1 for a 90
    // degree field of view.
    Vector3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
    const Transform* t = transform();
    return Ray{t->position(), t->TransformDirection(local).normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform()->InverseTransformDirection(world - transform()->position());
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // At or behind the camera the division below would fail or mirror the point, so only the depth
    // is given.
    if (local.z <= 1e-6f) return {0, 0, local.z};
    float ndcX = local.x / (local.z * tanHalf * aspect());
    float ndcY = local.y / (local.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    const Transform* t = transform();
    const uint64_t version = t->hierarchyVersion();
    if (version == viewVersion_) return view_;
    // The pose is a turn and a move, so its inverse is the opposite turn after the opposite move
    // (no general 4 × 4 inverse). The transform looks along +z, camera space along −z: the third
    // row changes sign, as Scale(1, 1, -1) in front would do.
    const Quaternion back = Quaternion::Inverse(t->rotation());
    view_ = Matrix4x4::TRS(back * -t->position(), back, Vector3::one());
    for (float& v : view_.m[2]) v = -v;
    viewVersion_ = version;
    return view_;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projection_) return *projection_;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    // The near plane becomes the clip plane while the far plane stays as close as it can, so
    // depth keeps its precision (Lengyel's oblique near-plane clipping).
    Matrix4x4 p = projectionMatrix();
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; };
    const Vector4 corner = p.inverse() * Vector4(sign(clipPlane.x), sign(clipPlane.y), 1.0f, 1.0f);
    const float dot = Vector4::Dot(clipPlane, corner);
    // A plane through the corner cannot be scaled to fit, so the projection stays as it was.
    if (std::fabs(dot) < 1e-12f) return p;
    const Vector4 scaled = clipPlane * (2.0f / dot);
    // The corner's product with scaled is 2 and with row 3 is 1, so its depth becomes 2 - 1 = 1,
    // on the far plane.
    p.SetRow(2, scaled - p.GetRow(3));
    return p;
}

void Camera::Render() {
    ++renderCount_;
    if (renderFunction_) renderFunction_(*this);
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

// With several tagged cameras, the one enabled earliest wins.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

}  // namespace engine
