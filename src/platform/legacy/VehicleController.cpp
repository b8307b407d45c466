/*
 * Links the template's controls and tuning values to the vehicle package, and keeps play
 * statistics in PlayerPrefs. Move writes to the player's shared DriveInput, while FixedUpdate
 * copies the driving values to the car on this object. Between enable and disable it also listens
 * for damage to count collisions.
 */
#include "platform/legacy/VehicleController.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"

namespace legacy {

void VehicleController::Move(float motor, float steering, bool handBrake) {
    vehicle::DriveInput& in = vehicle::DriveInput::Player();
    motor = std::clamp(motor, -1.0f, 1.0f);
    // The package reverses when the brake is held at a standstill.
    in.throttle = motor > 0.0f ? motor : 0.0f;
    // One signed value is split so that throttle and brake are never both pressed: -0.4 gives
    // throttle 0 and brake 0.4.
    in.brake = motor < 0.0f ? -motor : 0.0f;
    in.steering = std::clamp(steering, -1.0f, 1.0f);
    in.handBrake = handBrake ? 1.0f : 0.0f;
}

vehicle::CarController* VehicleController::car() const { return GetComponent<vehicle::CarController>(); }

void VehicleController::FixedUpdate() {
    vehicle::CarController* target = car();
    if (!target || !setsDrivingValues) return;
    target->engineTorque = enginePower;
    target->maxSpeed = maxSpeed;
    target->brakeTorque = brakePower;
}

// Damaged belongs to the class, not to one car, so this handler also hears about other cars and
// OnDamaged has to filter them out.
void VehicleController::OnEnable() { vehicle::CarController::Damaged.Subscribe(this, &VehicleController::OnDamaged); }

void VehicleController::OnDisable() {
    vehicle::CarController::Damaged.Unsubscribe(this, &VehicleController::OnDamaged);
}

void VehicleController::OnDamaged(vehicle::CarController* damaged, const physics::Collision&, float) {
    // Only this object's car counts, and only while it can be controlled and is not driven by the
    // AI.
    if (!damaged || damaged != car() || !damaged->canControl || damaged->isAi()) return;
    prefs::PlayerPrefs::SetInt(kTotalCollisions, prefs::PlayerPrefs::GetInt(kTotalCollisions, 0) + 1);
}

void VehicleController::RecordMissionEnd(bool won, int missionsWon) {
    if (!won) {
        prefs::PlayerPrefs::SetInt(kTotalFailed, prefs::PlayerPrefs::GetInt(kTotalFailed, 0) + 1);
        return;
    }
    prefs::PlayerPrefs::SetInt(kTotalPassed, prefs::PlayerPrefs::GetInt(kTotalPassed, 0) + 1);
    // This counter is overwritten with the caller's total, while the others here grow by addition.
    prefs::PlayerPrefs::SetInt(kPassedLevels, missionsWon);
    prefs::PlayerPrefs::SetInt(kLevelXP, prefs::PlayerPrefs::GetInt(kLevelXP, 0) + kMissionXP);
}

void VehicleController::RecordBreakableHit() {
    prefs::PlayerPrefs::SetInt(kLevelXP, prefs::PlayerPrefs::GetInt(kLevelXP, 0) + kBreakableXP);
}

}  // namespace legacy
