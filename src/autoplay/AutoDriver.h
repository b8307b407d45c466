#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/vehicle/DriveInput.h"
#include "scenes/driving/DrivingControls.h"

namespace vehicle {
class CarController;
}

namespace autoplay {

class Hand;
class ScreenKeeper;

// Drives the player's car as a player would, for the scripted player: through the game pad's
// steering, throttle and brake and the hand brake and nitro keys (Hand::Drive), presses the
// engine button and the repair after a crash, steers along a route or towards a point, slows for
// bends, and gets itself out of trouble: a car that will not move backs up, and one that stays
// stuck or lies on its side is put back on its wheels with the pause menu's RESET CAR. While a
// screen that came up by itself is being dealt with (the keeper's), it lets go of the car.
class AutoDriver : public engine::Component {
public:
    enum class State { Idle, Driving, Arrived, Stranded };

    scenes::DrivingControls controls;
    std::shared_ptr<Hand> hand;
    engine::Ref<ScreenKeeper> keeper;
    float cruiseSpeed = 90.0f;    // km/h on the straight
    float bendSpeed = 45.0f;      // km/h through the sharpest bend
    float lookAhead = 14.0f;      // metres to the point it steers at
    float bendLookAhead = 45.0f;  // metres to where it looks for bends
    float reachRadius = 8.0f;     // metres: a lone target, or a route's last point, counts as reached
    float stuckAfter = 3.0f;      // seconds at walking pace with the throttle down
    float backUpFor = 2.0f;       // seconds of reversing out of a stuck place
    float pressPause = 0.5f;      // seconds between two presses of the screen's buttons

    // Drives round `points` in order from the one nearest the car, or to the last one of a
    // route that does not loop.
    void FollowRoute(std::vector<engine::Vector3> points, bool loop);
    void DriveTo(engine::Vector3 target);
    // Brakes the car to a stop and holds it there.
    void Halt();
    // Holds the brake pedal for `seconds` (at a standstill it reverses), then halts.
    void Reverse(float seconds);

    State state() const { return state_; }
    // Completed rounds of a looping route.
    int laps() const { return laps_; }
    // The route point it heads for.
    int routeIndex() const { return next_; }
    // Times it had to back up or reset the car.
    int recoveries() const { return recoveries_; }
    vehicle::CarController* Car() const;

    engine::Event<int> OnLap;
    engine::Event<> OnArrived;
    // The car could not be got free.
    engine::Event<> OnStranded;

    void Update() override;
    void OnDisable() override;

private:
    enum class Recovery { None, BackingUp, Resetting };

    void Steer(vehicle::CarController& car, vehicle::DriveInput& in);
    void AdvanceAlongRoute();
    // Degrees from the car's heading to `target`: 0 straight ahead, positive to the right.
    float Bearing(engine::Vector3 target) const;
    void Reacquire(engine::Vector3 position);
    engine::Vector3 PointAhead(float metres) const;
    float SpeedLimit(const vehicle::CarController& car) const;
    void WatchForTrouble(vehicle::CarController& car, const vehicle::DriveInput& in);
    void BackUp(const vehicle::CarController& car, vehicle::DriveInput& in);
    void ResetCar(const std::string& why);
    engine::Routine PressReset();
    void StartEngineIfOff(const vehicle::CarController& car);
    // Repairs the car when the repair is offered.
    void TendAids();
    bool Press(const engine::Ref<ui::Button>& button);
    void Arrive();
    void Send(const vehicle::DriveInput& in);
    static vehicle::DriveInput Hold(float forwardSpeed);

    // Where the car is this frame, and the turn into its own frame.
    struct Pose {
        engine::Vector3 at;
        engine::Quaternion toLocal;
    };

    State state_ = State::Idle;
    Pose pose_;
    std::vector<engine::Vector3> route_;
    bool loop_ = false;
    int next_ = 0;
    int laps_ = 0;
    float spacing_ = 10.0f;  // mean distance between route points
    int recoveries_ = 0;
    Recovery recovery_ = Recovery::None;
    float recoveryLeft_ = 0.0f;
    float reverseSteer_ = 0.0f;
    float reverseLeft_ = 0.0f;  // Reverse(): seconds of brake pedal left
    float stuckFor_ = 0.0f;
    float upsideDownFor_ = 0.0f;
    int sinceLap_ = 0;  // route points passed since the last round
    float lastRemedy_ = -1000.0f;
    int remediesInARow_ = 0;
    float lastPress_ = -1000.0f;
};

}  // namespace autoplay
