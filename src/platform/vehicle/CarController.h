#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Layers.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/CarWheel.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/Gearbox.h"

namespace physics {
class RigidBody;
struct Collision;
}  // namespace physics

namespace render {
class MeshFilter;
}

namespace vehicle {

class AiCarController;
class VehicleRuntime;

// A drivable car: a rigid body on wheel colliders, with an engine and gearbox, brakes, steering,
// nitro, a fuel tank and a body that dents. Each physics step it reads its driver (the player's
// controls, or its AI controller when it has one), works out the engine's speed and the gear, and
// hands torques and steering to its wheels. Speeds are in km/h.
class CarController final : public engine::Component, public physics::ICollisionListener {
public:
    enum class DriveWheels { Front, Rear, All };

    // Raised when a car's controller is created (its object first becomes active). isAi() tells
    // the player's car from the others.
    static inline engine::Signal<CarController*> Created;
    // The active player vehicle hit something at or above MinimumCollisionImpulse().
    static inline engine::Signal<CarController*, const physics::Collision&> PlayerCollision;
    // A hit dented a car (damage on, the other object on a damaging layer, impact at or above
    // MinimumCollisionImpulse()), with the hit's directness: |cos| between the contact normal and
    // the impact direction, 0 (a graze) to 1 (head on). Raised just before the dent is made.
    static inline engine::Signal<CarController*, const physics::Collision&, float> Damaged;

    // Driving values, as the scene and the upgrades set them.
    float maxSpeed = 140.0f;
    float maxReverseSpeed = 40.0f;
    float engineTorque = 1000.0f;  // newton metres at the wheels in top gear, more in lower gears
    float brakeTorque = 1000.0f;   // newton metres per wheel at full brake
    float handbrakeTorque = 3000.0f;
    float maxSteerAngle = 35.0f;        // degrees, at a standstill
    float highSpeedSteerAngle = 12.0f;  // degrees, at top speed
    float steeringSpeed = 160.0f;       // degrees per second the wheels turn at
    float handbrakeGrip = 0.5f;         // share of the rear wheels' sideways grip left on the hand brake
    float airDrag = 0.4f;               // newtons per (m/s) squared
    DriveWheels drive = DriveWheels::All;
    Gearbox gearbox;

    // Nitro: NOS 0 to 100, burnt while boosting and slowly refilled otherwise.
    float nosLevel = 100.0f;
    float nitroConsumption = 25.0f;  // NOS per second of boost
    float nitroRegeneration = 5.0f;  // NOS per second without boost
    float nitroBoost = 1.5f;         // engine torque multiplier while boosting

    // Fuel: while useFuel is on, each physics step burns
    // rpm / 10000 × fuelConsumptionRate × step from the tank, never below 0.
    bool useFuel = false;
    float fuelConsumptionRate = 0.15f;
    float fuelTankCapacity = 62.0f;
    float fuelTank = 62.0f;

    // Engine and driver.
    bool engineRunning = true;
    bool canControl = true;  // the player's controls reach this car
    // A car nobody drives (no control, no AI) holds its brakes, as a parked car does.
    bool holdBrakesWhenIdle = true;

    // Damage.
    bool useDamage = true;
    uint32_t damageLayers = physics::Layers::kAll;
    // A hit counts (the player-collision signal, a dent) from an impact at about this closing
    // speed, km/h, whatever the car weighs: into a wall, or into another car.
    float minimumImpactSpeed = 10.0f;
    float dentPerImpulse = 0.00004f;  // metres of dent per newton second
    float maxDentDepth = 0.12f;
    float dentRadius = 0.6f;
    // Set it and the car is repaired at its next step: dents gone, meshes as built.
    bool repairNow = false;
    // The meshes that dent; when empty, every mesh of the car but its wheels'.
    std::vector<engine::Ref<render::MeshFilter>> bodyMeshes;

    // The wheels; when empty at creation, every wheel collider below the car (front ones, ahead of
    // the car's centre, steer; rear ones take the hand brake).
    std::vector<CarWheel> wheels;

    // Speed over ground, and along the car's heading (negative backwards).
    float speed() const { return speed_; }
    float forwardSpeed() const { return forwardSpeed_; }
    float engineRPM() const { return engineRPM_; }
    // Gearbox::kReverse (-1), Gearbox::kNeutral (-2), or 0 first gear, 1 second, ...
    int currentGear() const { return gearbox.gear(); }
    bool boosting() const { return boosting_; }
    // How hard the driver (the player or the AI) presses the brake pedal, 0 to 1; a parked car's
    // held brakes do not count.
    float brakeInput() const { return brakeInput_; }
    bool isAi() const;
    physics::RigidBody* rigidbody() const { return body_.get(); }
    const std::vector<CarDamage::Dent>& dents() const { return damage_.dents(); }

    // |cos| between a hit's contact normal and its impact direction (the relative velocity).
    static float Directness(const physics::Collision& collision);
    // The least impulse, in newton seconds, that counts as a hit against `other` (a body that
    // moves, or nothing for the ground, a wall or a prop that stands): what stops the two at
    // minimumImpactSpeed, so the car's mass with a fixed object, their reduced mass with a body.
    float MinimumCollisionImpulse(const physics::RigidBody* other = nullptr) const;

    void StartEngine();
    void KillEngine();
    void SetPlayerControl(bool control) { canControl = control; }
    // Holds the car on its brakes whatever drives it, for as long as any holder keeps its hold
    // (a result panel over the road); each Hold(true) is ended by one Hold(false).
    void Hold(bool held) { holds_ = held ? holds_ + 1 : (holds_ > 0 ? holds_ - 1 : 0); }
    bool isHeld() const { return holds_ > 0; }
    // Manual gears (automatic gear off): one place along the lever, reverse - neutral - first -
    // ... - top. Into reverse, or from neutral into first, only near a standstill.
    void ShiftUp();
    void ShiftDown();
    void Repair();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const physics::Collision& collision) override;

private:
    friend class AiCarController;

    DriveInput ReadInput();
    void FindWheels();
    void UpdateReverse(const DriveInput& in, bool player);
    void UpdateNitro(const DriveInput& in, float throttle, float step);
    void DriveWheelsWith(const DriveInput& in, float throttle, float brake);
    void Steer(float steering, float step);
    void BurnFuel(float step);
    // Into dentable_, which a collision after the first reuses.
    const std::vector<render::MeshFilter*>& DentableMeshes();
    bool IsActivePlayerVehicle() const;

    VehicleRuntime* runtime_ = nullptr;  // the engine's, which outlives every car
    engine::Ref<physics::RigidBody> body_;
    engine::Ref<AiCarController> ai_;
    CarDamage damage_;
    std::vector<float> sideGrip_;  // each wheel's sideways grip as built
    std::vector<render::MeshFilter*> dentable_, meshesBelow_;
    float speed_ = 0.0f;
    float forwardSpeed_ = 0.0f;
    float engineRPM_ = 0.0f;
    float steerAngle_ = 0.0f;
    bool boosting_ = false;
    float brakeInput_ = 0.0f;
    bool autoReversed_ = false;  // reverse was put in by holding the brake
    int holds_ = 0;
};

}  // namespace vehicle
