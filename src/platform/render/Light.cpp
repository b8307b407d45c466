/*
 * Lights queue in the order they were enabled and the front one is the sun; disabling it promotes
 * the next, and with none left sun() is null.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace render {

namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

engine::Vector3 Light::direction() const { return (transform()->rotation() * engine::Vector3::forward()).normalized(); }

Light* Light::sun() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Light::OnEnable() { Enabled().push_back(this); }

void Light::OnDisable() { std::erase(Enabled(), this); }

}  // namespace render
