#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {
struct Collision;
}
namespace vehicle {
class CarController;
}

namespace legacy {

// The car template's vehicle controller, driving through the vehicle package's car on the same
// object: its engine power, top speed and brake power become the car's engine torque, maximum
// speed and brake torque at every physics step (unless the car's values come from elsewhere),
// and Move passes the template's controls on. It also keeps the template's play statistics.
class VehicleController : public engine::Component {
public:
    float enginePower = 1000.0f;  // newton metres
    float maxSpeed = 140.0f;      // km/h
    float brakePower = 1000.0f;   // newton metres per wheel
    // False where the car's upgrades set its driving values (the driving scene's cars).
    bool setsDrivingValues = true;

    // Saved counters the statistics screen shows.
    static constexpr const char* kTotalCollisions = "TotalCollisions";
    static constexpr const char* kTotalPassed = "TotalPassed";
    static constexpr const char* kTotalFailed = "TotalFailed";
    static constexpr const char* kPassedLevels = "PassedLevels";
    static constexpr const char* kLevelXP = "LevelXP";
    static constexpr int kMissionXP = 50;
    static constexpr int kBreakableXP = 10;

    // A mission ended; `missionsWon` is how many the player has won so far.
    void RecordMissionEnd(bool won, int missionsWon);
    // A hit on a breakable prop that paid.
    void RecordBreakableHit();

    // Throttle -1 (backwards) to 1, steering -1 (left) to 1, and the hand brake, as the
    // template's input sends them every frame.
    void Move(float motor, float steering, bool handBrake);

    vehicle::CarController* car() const;

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Collisions that dent this car while the player drives it count.
    void OnDamaged(vehicle::CarController* damaged, const physics::Collision& collision, float directness);
};

}  // namespace legacy
