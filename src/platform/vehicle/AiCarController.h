#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/DriveInput.h"

namespace vehicle {

class CarController;

// Drives the car it sits on (or below) along waypoints, no faster than maximumSpeed and slower in
// sharp turns. A car with an enabled AI controller ignores the player's controls.
class AiCarController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    float maximumSpeed = 80.0f;   // km/h; 0 or less stops the car
    float waypointRadius = 6.0f;  // metres: this close counts as reached
    bool loop = true;             // after the last waypoint, the first again
    int currentWaypoint = 0;
    float cornerSpeedShare = 0.5f;  // share of the speed kept at full steering

    // Past the last waypoint of a course that does not loop: it brakes and stays.
    bool finished() const { return finished_; }
    CarController* car() const { return car_.get(); }
    // This step's input for `car`; moves on to the next waypoint once the current one is reached.
    DriveInput Drive(const CarController& car);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform* Target();
    void Advance();

    engine::Ref<CarController> car_;
    bool finished_ = false;
};

}  // namespace vehicle
