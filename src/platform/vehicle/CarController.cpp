/*
 * Runs a car from driver input to wheel torques. Each FixedUpdate measures the speed, reads one
 * DriveInput, settles the direction and the gear, and then updates nitro, wheel torques, steering,
 * fuel and air drag in that order, passing results on through members such as autoReversed_,
 * boosting_ and engineRPM_. Update only places the wheel models. Collisions take a separate path:
 * a hit that is hard enough raises signals and may dent the body through damage_. Awake must have
 * run before the first step, because it fetches the runtime that holds the settings and the
 * player's input.
 */
#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshFilter.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleRuntime.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace vehicle {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kMsToKmh = 3.6f;
// Engine braking on the driven wheels when the throttle is off, as a share of the engine torque.
constexpr float kEngineBraking = 0.02f;
// The wheels' rolling resistance, as a share of the car's weight (the wheel colliders' default).
constexpr float kRollingShare = 0.015f;
// The lever goes into reverse, or from neutral into first, only this close to a standstill
// (km/h the wrong way), as a real gearbox refuses to.
constexpr float kSelectDirectionSpeed = 5.0f;
}  // namespace

float CarController::Directness(const physics::Collision& collision) {
    const Vector3 normal = collision.AverageNormal();
    const Vector3 impact = collision.relativeVelocity.normalized();
    // Without a normal or a direction there is no angle to measure, so the hit counts as a graze.
    // Otherwise an impact 60 degrees off the normal gives 0.5.
    if (normal.sqrMagnitude() == 0.0f || impact.sqrMagnitude() == 0.0f) return 0.0f;
    return Mathf::Clamp01(std::fabs(Vector3::Dot(normal, impact)));
}

float CarController::MinimumCollisionImpulse(const physics::RigidBody* other) const {
    const physics::RigidBody* rb = body_.get();
    float mass = rb ? rb->mass() : 0.0f;
    // Two 1200 kg cars have a reduced mass of 600 kg, so at 10 km/h the least impulse is about
    // 1667 newton seconds, against 3333 into a wall. A kinematic body counts as fixed.
    if (other && other != rb && !other->isKinematic() && other->mass() > 0.0f)
        mass = mass * other->mass() / (mass + other->mass());
    return mass * minimumImpactSpeed / kMsToKmh;
}

bool CarController::isAi() const {
    // ai_ is set only when the AI controller is enabled, which can come after this car's OnEnable,
    // so the hierarchy is searched as well.
    return static_cast<bool>(ai_) || gameObject()->GetComponentInParent<AiCarController>() != nullptr;
}

void CarController::Awake() {
    runtime_ = &VehicleRuntime::Get();
    body_ = GetComponent<physics::RigidBody>();
    // Must come before DentableMeshes, which uses the wheel list to leave out the wheels' meshes.
    if (wheels.empty()) FindWheels();
    // Made with the car (a mission's AI cars at its start), so that a hit or a first step mid-drive
    // takes nothing from the heap.
    damage_.Prepare(DentableMeshes());
    sideGrip_.reserve(wheels.size());
    Created.Raise(this);
}

void CarController::OnEnable() {
    if (!isAi()) VehicleSceneManager::Ensure().SetActivePlayerVehicle(this);
}

void CarController::OnDisable() {
    // Clears the slot only if this car still holds it, so a player car enabled later is not
    // dropped.
    if (VehicleSceneManager* manager = VehicleSceneManager::Instance();
        manager && manager->activePlayerVehicle() == this)
        manager->SetActivePlayerVehicle(nullptr);
}

void CarController::FindWheels() {
    for (physics::WheelCollider* w : gameObject()->GetComponentsInChildren<physics::WheelCollider>(true)) {
        // Position in the car's own space decides, whatever the object's name: z above 0 is ahead
        // of the car's origin.
        const bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0.0f;
        CarWheel wheel;
        wheel.collider = w;
        if (w->transform()->childCount() > 0) wheel.model = w->transform()->GetChild(0)->gameObject();
        wheel.steer = front;
        wheel.power = drive == DriveWheels::All || (drive == DriveWheels::Front) == front;
        wheel.handbrake = !front;
        wheels.push_back(wheel);
    }
}

void CarController::StartEngine() {
    // An empty tank does not start.
    if (useFuel && fuelTank <= 0.0f) return;
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
    engineRPM_ = 0.0f;
}

void CarController::ShiftUp() {
    // Rolling backwards at 8 km/h, the lever stays in neutral; at 3 km/h it goes into first.
    if (gearbox.neutral() && forwardSpeed_ < -kSelectDirectionSpeed) return;
    // A gear chosen by hand gives the pedals back their usual meaning.
    autoReversed_ = false;
    gearbox.ShiftUp();
}

void CarController::ShiftDown() {
    if (gearbox.neutral() && forwardSpeed_ > kSelectDirectionSpeed) return;
    autoReversed_ = false;
    gearbox.ShiftDown();
}

void CarController::Repair() {
    damage_.Repair();
    repairNow = false;
}

// A hold outranks the AI controller, which outranks the player. With none of them in charge the
// input is empty.
DriveInput CarController::ReadInput() {
    // The brakes are put on below: a held brake pedal at a standstill would reverse.
    if (isHeld()) return DriveInput{.handBrake = 1.0f};
    AiCarController* ai = ai_.get();
    if (ai && ai->isActiveAndEnabled()) return ai->Drive(*this);
    return canControl ? runtime_->playerInput : DriveInput{};
}

void CarController::FixedUpdate() {
    physics::RigidBody* rb = body_.get();
    if (!rb) {
        body_ = GetComponent<physics::RigidBody>();
        if (!(rb = body_.get())) return;
    }
    const float step = engine::Time::deltaTime();
    if (repairNow) Repair();

    const Vector3 velocity = rb->velocity();
    speed_ = velocity.magnitude() * kMsToKmh;
    // The projection onto the heading leaves out sideways sliding, so in a skid this is smaller
    // than speed_.
    forwardSpeed_ = Vector3::Dot(velocity, rb->rotation() * Vector3::forward()) * kMsToKmh;

    AiCarController* ai = ai_.get();
    const bool aiDriven = ai && ai->isActiveAndEnabled();
    const DriveInput in = ReadInput();
    // Must run before the pedals are read, since it decides whether they swap roles in this same
    // step.
    UpdateReverse(in, !aiDriven);
    // With reverse put in by the brake, the brake pedal drives and the throttle brakes.
    float throttle = Mathf::Clamp01(autoReversed_ ? in.brake : in.throttle);
    float brake = Mathf::Clamp01(autoReversed_ ? in.throttle : in.brake);
    // Stored before the brakes are forced on below, so a parked or held car does not report a
    // pressed pedal.
    brakeInput_ = brake;
    if ((!aiDriven && !canControl && holdBrakesWhenIdle) || isHeld()) brake = 1.0f;

    const float top = gearbox.reversing() ? maxReverseSpeed : maxSpeed;
    float wheelSpeed = 0.0f;
    int powered = 0;
    for (const CarWheel& w : wheels)
        if (physics::WheelCollider* c = w.collider.get(); c && w.power) {
            // Turns wheel rpm into road speed: 500 rpm at a radius of 0.35 m is about 18.3 m/s, or
            // 66 km/h. The absolute value makes it work in reverse too.
            wheelSpeed += std::fabs(c->rpm()) * 2.0f * Mathf::PI * c->radius / 60.0f * kMsToKmh;
            ++powered;
        }
    if (powered > 0) wheelSpeed /= static_cast<float>(powered);
    if (engineRunning) {
        if (runtime_->settings.automaticGear) gearbox.ShiftAutomatically(wheelSpeed, top, throttle, step);
        // Taken after any automatic shift, so the rpm belongs to the gear now engaged.
        engineRPM_ = gearbox.Rpm(wheelSpeed, top, throttle);
    } else {
        engineRPM_ = 0.0f;
    }

    // Comes before the wheel torques, which read boosting_. Fuel is burnt after them, so an engine
    // that runs dry here stops pulling from the next step.
    UpdateNitro(in, throttle, step);
    DriveWheelsWith(in, throttle, brake);
    Steer(in.steering, step);
    BurnFuel(step);
    // Points against the motion and grows with the square of the speed: 0.4 at 30 m/s gives 360
    // newtons.
    rb->AddForce(velocity * (-airDrag * velocity.magnitude()));
}

void CarController::UpdateReverse(const DriveInput& in, bool player) {
    if (!player || !runtime_->settings.automaticReverse) {
        // Reverse that the brake put in is undone when the setting goes off or an AI takes over;
        // reverse chosen by hand is left alone.
        if (autoReversed_) gearbox.SelectFirst();
        autoReversed_ = false;
        return;
    }
    // The pedal must be held with the throttle released and the car nearly stopped, so braking
    // from speed does not select reverse early. The way back to first mirrors this with the
    // throttle.
    if (!gearbox.reversing() && in.brake > 0.1f && in.throttle < 0.1f && forwardSpeed_ < 1.0f) {
        gearbox.SelectReverse();
        autoReversed_ = true;
    } else if (autoReversed_ && in.throttle > 0.1f && forwardSpeed_ > -1.0f) {
        gearbox.SelectFirst();
        autoReversed_ = false;
    }
}

// Takes the throttle after the pedal swap. With the default rates a full 100 lasts 4 seconds of
// boost and needs 20 seconds to refill.
void CarController::UpdateNitro(const DriveInput& in, float throttle, float step) {
    boosting_ = in.nitro && nosLevel > 0.0f && engineRunning && throttle > 0.1f && !gearbox.reversing();
    if (boosting_)
        nosLevel = std::fmax(0.0f, nosLevel - nitroConsumption * step);
    else
        nosLevel = std::fmin(100.0f, nosLevel + nitroRegeneration * step);
}

void CarController::DriveWheelsWith(const DriveInput& in, float throttle, float brake) {
    const bool reverse = gearbox.reversing();
    // The limiter: a gear pulls the car no faster than the engine's top rpm in it.
    const float limit = gearbox.LimiterSpeed(reverse ? maxReverseSpeed : maxSpeed);
    // Speed in the direction of the gear, so one comparison with the limit serves both forward and
    // reverse.
    const float along = reverse ? -forwardSpeed_ : forwardSpeed_;
    int powered = 0;
    float radius = 0.0f;
    for (const CarWheel& w : wheels)
        if (w.collider && w.power) {
            ++powered;
            radius += w.collider->radius;
        }
    float torque = 0.0f;
    if (engineRunning && throttle > 0.0f && along < limit && powered > 0 && !gearbox.neutral()) {
        torque = engineTorque * gearbox.TorqueFactor() * throttle * (boosting_ ? nitroBoost : 1.0f);
        // No more than takes the car to its top speed in this step: it gets there and stays.
        const physics::RigidBody* rb = body_.get();
        const float v = along / kMsToKmh;
        const float resistance = airDrag * v * v + kRollingShare * rb->mass() * 9.81f;
        // Force to close the gap within one step, times the mean driven radius. For 1200 kg, 3.6
        // km/h to go, a step of 0.02 s and a radius of 0.35 m, that is 60000 N, or 21000 newton
        // metres before resistance is added.
        const float reach = (rb->mass() * (limit - along) / kMsToKmh / engine::Time::deltaTime() + resistance) *
                            (radius / static_cast<float>(powered));
        torque = std::fmin(torque, reach) * (reverse ? -1.0f : 1.0f);
    }
    const bool inGear = engineRunning && !gearbox.neutral();
    const float engineBrake = inGear && throttle <= 0.01f ? kEngineBraking * engineTorque : 0.0f;
    const float handBrake = Mathf::Clamp01(in.handBrake);

    // The built grip is kept apart because the hand brake writes a reduced value to the collider;
    // scaling that value again would shrink it further at each step.
    if (sideGrip_.size() != wheels.size()) {
        sideGrip_.clear();
        for (const CarWheel& w : wheels) sideGrip_.push_back(w.collider ? w.collider->sidewaysFriction.grip : 1.0f);
    }
    for (size_t i = 0; i < wheels.size(); ++i) {
        physics::WheelCollider* w = wheels[i].collider.get();
        if (!w) continue;
        const bool driven = wheels[i].power && powered > 0;
        // The total is shared evenly: 1000 newton metres over four driven wheels is 250 each.
        w->motorTorque = driven ? torque / static_cast<float>(powered) : 0.0f;
        float braking = brakeTorque * brake + (driven ? engineBrake / static_cast<float>(powered) : 0.0f);
        float grip = sideGrip_[i];
        // The hand brake also cuts the wheel's drive, so engine and brake do not work against each
        // other. Fully pulled with a handbrakeGrip of 0.5, it halves the sideways grip.
        if (wheels[i].handbrake && handBrake > 0.0f) {
            braking += handbrakeTorque * handBrake;
            w->motorTorque = 0.0f;
            grip *= Mathf::Lerp(1.0f, handbrakeGrip, handBrake);
        }
        w->brakeTorque = braking;
        // Written at each step, so releasing the hand brake restores the built grip.
        w->sidewaysFriction.grip = grip;
    }
}

void CarController::Steer(float steering, float step) {
    // At 70 km/h with a top speed of 140, the range is halfway between 35 and 12 degrees: 23.5.
    // The floor of 1 avoids dividing by zero.
    const float range = Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle, speed_ / std::fmax(maxSpeed, 1.0f));
    const float target = Mathf::Clamp(steering, -1.0f, 1.0f) * range;
    steerAngle_ = Mathf::MoveTowards(steerAngle_, target, steeringSpeed * step);
    for (const CarWheel& w : wheels)
        if (physics::WheelCollider* c = w.collider.get(); c && w.steer) c->steerAngle = steerAngle_;
}

void CarController::BurnFuel(float step) {
    if (!useFuel || !engineRunning) return;
    // At 6000 rpm and a rate of 0.15 the tank loses 0.09 per second.
    fuelTank = std::fmax(0.0f, fuelTank - engineRPM_ / 10000.0f * fuelConsumptionRate * step);
    if (fuelTank <= 0.0f) KillEngine();
}

void CarController::Update() {
    for (const CarWheel& w : wheels) {
        physics::WheelCollider* c = w.collider.get();
        engine::GameObject* model = w.model.get();
        if (!c || !model) continue;
        Vector3 position;
        engine::Quaternion rotation;
        engine::Transform* t = model->transform();
        // The local pose fits only a model directly below its collider; under another parent the
        // world pose is needed.
        if (t->parent() == c->transform()) {
            c->GetLocalPose(position, rotation);
            t->SetLocalPosition(position);
            t->SetLocalRotation(rotation);
        } else {
            c->GetWorldPose(position, rotation);
            t->SetPositionAndRotation(position, rotation);
        }
    }
}

bool CarController::IsActivePlayerVehicle() const {
    VehicleSceneManager* manager = VehicleSceneManager::Instance();
    return manager && manager->activePlayerVehicle() == this;
}

void CarController::OnCollisionEnter(const physics::Collision& collision) {
    const float impact = collision.impulse.magnitude();
    if (impact < MinimumCollisionImpulse(collision.rigidbody.get())) return;
    // A signal's handler may destroy this car, so self is checked after each Raise before members
    // are touched again.
    engine::Ref<CarController> self = this;
    if (IsActivePlayerVehicle()) PlayerCollision.Raise(this, collision);
    if (!self || !useDamage) return;
    engine::GameObject* other = collision.gameObject.get();
    if (!other || !physics::Layers::Contains(damageLayers, other->layer())) return;
    Damaged.Raise(this, collision, Directness(collision));
    // The check for contacts also protects the average below from dividing by zero.
    if (!self || collision.contacts.empty()) return;
    Vector3 point;
    for (const physics::ContactPoint& c : collision.contacts) point += c.point;
    point = point / static_cast<float>(collision.contacts.size());
    // With the default values an impulse of 2000 makes a dent of 0.08 m, and from 3000 on the
    // depth stays at 0.12 m.
    damage_.AddDent(*transform(), DentableMeshes(), point, collision.AverageNormal(),
                    std::fmin(maxDentDepth, impact * dentPerImpulse), dentRadius);
}

// The result is a member that the next call refills, so callers must not keep the reference.
const std::vector<render::MeshFilter*>& CarController::DentableMeshes() {
    std::vector<render::MeshFilter*>& out = dentable_;
    out.clear();
    // A list set by the scene is taken as it stands, without the wheel test below.
    if (!bodyMeshes.empty()) {
        for (const auto& m : bodyMeshes)
            if (m) out.push_back(m.get());
        return out;
    }
    gameObject()->GetComponentsInChildren<render::MeshFilter>(meshesBelow_, true);
    for (render::MeshFilter* m : meshesBelow_) {
        bool wheelPart = false;
        for (const CarWheel& w : wheels) {
            const engine::Transform* t = m->transform();
            // Both are tested because a wheel's model need not sit below its collider.
            if ((w.model && t->IsChildOf(w.model->transform())) ||
                (w.collider && t->IsChildOf(w.collider->transform()))) {
                wheelPart = true;
                break;
            }
        }
        if (!wheelPart) out.push_back(m);
    }
    return out;
}

}  // namespace vehicle
