#include "platform/engine/Camera.h"

#include <algorithm>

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

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

}  // namespace engine
