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
    if (aspect_ > 0.0f) return aspect_;
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float ndcX = w > 0 ? screenPoint.x / w * 2.0f - 1.0f : 0.0f;
    float ndcY = h > 0 ? screenPoint.y / h * 2.0f - 1.0f : 0.0f;
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Vector3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
    const Transform* t = transform();
    return Ray{t->position(), t->TransformDirection(local).normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform()->InverseTransformDirection(world - transform()->position());
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    if (local.z <= 1e-6f) return {0, 0, local.z};
    float ndcX = local.x / (local.z * tanHalf * aspect());
    float ndcY = local.y / (local.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

}  // namespace engine
