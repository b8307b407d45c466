/*
 * Keeps the camera behind and above a car and turns it towards a point above the car's position.
 * LateUpdate and Snap both go through Follow and differ only in the blend they pass: a fraction of
 * the remaining gap, or 1 to close it at once.
 */
#include "platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

CarController* VehicleCamera::Followed() const {
    if (CarController* car = target.get()) return car;
    VehicleSceneManager* manager = VehicleSceneManager::Instance();
    return manager ? manager->activePlayerVehicle() : nullptr;
}

void VehicleCamera::Snap() { Follow(1.0f, 1.0f); }

void VehicleCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // The exponential keeps the easing independent of the frame rate: with damping 6, one step of
    // 0.1 s closes 1 - e^-0.6, about 45% of the gap, and two steps of 0.05 s close the same.
    Follow(1.0f - std::exp(-positionDamping * dt), 1.0f - std::exp(-rotationDamping * dt));
}

void VehicleCamera::Follow(float blendPosition, float blendRotation) {
    CarController* car = Followed();
    if (!car) return;
    const engine::Transform* t = car->transform();
    Vector3 heading = t->forward();
    heading.y = 0.0f;
    // A car pointing straight up or down has no level heading, so the world's forward stands in.
    heading = heading.sqrMagnitude() > 1e-6f ? heading.normalized() : Vector3::forward();
    const Vector3 focus = t->position() + Vector3::up() * lookHeight;
    const Vector3 wanted = t->position() - heading * distance + Vector3::up() * height;
    engine::Transform* self = transform();
    self->SetPosition(Vector3::Lerp(self->position(), wanted, blendPosition));
    Vector3 look = focus - self->position();
    if (look.sqrMagnitude() < 1e-6f) return;
    self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(look), blendRotation));
}

}  // namespace vehicle
