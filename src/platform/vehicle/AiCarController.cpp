/*
 * Steers a car from waypoint to waypoint. Enabling this component links it and the car to each
 * other, after which the car calls Drive in its physics step instead of reading the player's
 * controls. Drive asks Target for the current waypoint, calls Advance once the car is near it, and
 * turns the bearing into steering and the speed gap into throttle or brake.
 */
#include "platform/vehicle/AiCarController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

using engine::Mathf;
using engine::Vector3;

void AiCarController::OnEnable() {
    CarController* car = GetComponentInParent<CarController>();
    car_ = car;
    if (car) car->ai_ = this;
}

void AiCarController::OnDisable() {
    // Another controller may have taken the car since, and its link must stay.
    if (CarController* car = car_.get(); car && car->ai_ == this) car->ai_.reset();
}

engine::Transform* AiCarController::Target() {
    // Waypoints that are gone are skipped.
    for (size_t tries = 0; tries < waypoints.size() && !finished_; ++tries) {
        if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(waypoints.size())) currentWaypoint = 0;
        if (engine::GameObject* go = waypoints[currentWaypoint].get()) return go->transform();
        Advance();
    }
    return nullptr;
}

void AiCarController::Advance() {
    if (currentWaypoint + 1 < static_cast<int>(waypoints.size()))
        ++currentWaypoint;
    else if (loop)
        currentWaypoint = 0;
    else
        finished_ = true;
}

DriveInput AiCarController::Drive(const CarController& car) {
    DriveInput in;
    engine::Transform* target = Target();
    if (target) {
        Vector3 local = car.transform()->InverseTransformPoint(target->position());
        if (Vector3(local.x, 0.0f, local.z).magnitude() < waypointRadius) {
            Advance();
            target = Target();
            if (target) local = car.transform()->InverseTransformPoint(target->position());
        }
        if (target) {
            // Zero is straight ahead and positive is to the right; with a maxSteerAngle of 35, a
            // target 17.5 degrees to the right gives 0.5.
            const float angle = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
            in.steering = Mathf::Clamp(angle / std::fmax(car.maxSteerAngle, 1.0f), -1.0f, 1.0f);
        }
    }
    if (!target || maximumSpeed <= 0.0f) {
        in.brake = 1.0f;
        return in;
    }
    const float limit =
        std::fmin(maximumSpeed, car.maxSpeed) * Mathf::Lerp(1.0f, cornerSpeedShare, std::fabs(in.steering));
    const float speed = car.forwardSpeed();
    // From the limit up to 5 km/h above it the car coasts, so throttle and brake do not alternate.
    if (speed < limit)
        in.throttle = Mathf::Clamp01((limit - speed) / 10.0f + 0.2f);
    else if (speed > limit + 5.0f)
        in.brake = Mathf::Clamp01((speed - limit) / 20.0f);
    return in;
}

}  // namespace vehicle
