#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "scenes/driving/DrivingControls.h"

class GameManager;
namespace vehicle {
class CarController;
struct DriveInput;
}  // namespace vehicle

namespace scenes {

// Drives the player's car as a player would, for the autoplay: presses the engine button,
// fastens the seat belt, steers the player's controls along a route or towards a point, slows
// for bends, refuels from the can stock through the out-of-fuel screen, repairs the car after a
// crash, and gets itself out of trouble: a car that will not move backs up, and one that stays
// stuck or lies on its side is put back on its wheels through the game manager's reset.
class AutoDriver : public engine::Component {
public:
    enum class State { Idle, Driving, Arrived, Stranded };

    DrivingControls controls;
    engine::Ref<GameManager> gameManager;
    float cruiseSpeed = 90.0f;  // km/h on the straight
    float bendSpeed = 45.0f;    // km/h through the sharpest bend
    float lookAhead = 14.0f;    // metres to the point it steers at
    float bendLookAhead = 45.0f;  // metres to where it looks for bends
    float reachRadius = 8.0f;   // metres: a lone target, or a route's last point, counts as reached
    float stuckAfter = 3.0f;    // seconds at walking pace with the throttle down
    float backUpFor = 2.0f;     // seconds of reversing out of a stuck place
    float pressPause = 0.5f;    // seconds between two presses of the screen's buttons

    // Drives round `points` in order from the one nearest the car, or to the last one of a
    // route that does not loop.
    void FollowRoute(std::vector<engine::Vector3> points, bool loop);
    void DriveTo(engine::Vector3 target);
    // Brakes the car to a stop and holds it there.
    void Halt();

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
    // Out of fuel with no can and no coins: it cannot go on.
    engine::Event<> OnStranded;

    void Update() override;
    void OnDisable() override;

private:
    enum class Recovery { None, BackingUp };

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
    bool Refuel();
    // Out of cans and coins: asks for a fuel can by watching a rewarded ad, again after a while
    // when none came. False when the screen has no such button.
    bool WatchAdForCan();
    void StartEngineIfOff(const vehicle::CarController& car);
    // Fastens the belt when the reminder shows, and repairs the car when the repair is offered.
    void TendAids();
    bool Press(const engine::Ref<ui::Button>& button, const std::string& what);
    void Arrive();
    static void Hold(float forwardSpeed, vehicle::DriveInput& in);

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
    float stuckFor_ = 0.0f;
    float upsideDownFor_ = 0.0f;
    int sinceLap_ = 0;        // route points passed since the last round
    float lastRemedy_ = -1000.0f;
    int remediesInARow_ = 0;
    float lastPress_ = -1000.0f;
    float lastAdPress_ = -1000.0f;
    // Game seconds to wait for an ad's can before asking again: longer than any ad plays.
    static constexpr float kAdWait = 45.0f;
};

}  // namespace scenes
