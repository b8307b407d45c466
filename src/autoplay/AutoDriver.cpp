/*
 * Steers a car along a list of points by working out a DriveInput for the frame and sending it
 * through the hand. Update settles first who has the car: a screen the keeper is dealing with,
 * then a timed reverse, then a reset in progress, and only after these the route. On the route it
 * moves the target point on, derives steering and speed from the bearings of points ahead, and
 * watches for a stuck or overturned car. A remedy takes over through recovery_, and when it ends
 * the nearest route point becomes the target again.
 */
#include "autoplay/AutoDriver.h"

#include <cmath>

#include "autoplay/Hand.h"
#include "autoplay/Presses.h"
#include "autoplay/ScreenKeeper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace autoplay {

namespace {

using engine::Debug;
using engine::Mathf;
using engine::Vector3;

constexpr float kWalkingPace = 3.0f;        // km/h
constexpr float kStandstill = 2.0f;         // km/h
constexpr float kLyingOver = 0.3f;          // the car's up axis this close to level: on its side or roof
constexpr float kLyingOverFor = 1.5f;       // seconds, so that a hard bend does not count
constexpr float kStuckAgainWithin = 12.0f;  // seconds: a second stuck within this tries the other remedy
constexpr int kGiveUpAfter = 6;             // remedies in a row that did not free the car
constexpr float kSharpestBend = 50.0f;      // degrees that call for the bend speed
constexpr float kNitroBelow = 20.0f;        // km/h under the cruise speed: nitro on the straight

float Flat(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude(); }

}  // namespace

vehicle::CarController* AutoDriver::Car() const {
    vehicle::VehicleSceneManager* manager = vehicle::VehicleSceneManager::Instance();
    return manager ? manager->activePlayerVehicle() : nullptr;
}

void AutoDriver::FollowRoute(std::vector<Vector3> points, bool loop) {
    route_ = std::move(points);
    loop_ = loop;
    laps_ = 0;
    sinceLap_ = 0;
    next_ = 0;
    // A lone point keeps this spacing. Otherwise it is the mean gap, as 30 for gaps of 20 and 40
    // m, and never under 0.5, since PointAhead divides by it.
    spacing_ = 10.0f;
    if (route_.size() > 1) {
        float total = 0.0f;
        for (size_t i = 1; i < route_.size(); ++i) total += Flat(route_[i], route_[i - 1]);
        spacing_ = std::fmax(total / static_cast<float>(route_.size() - 1), 0.5f);
    }
    state_ = route_.empty() ? State::Idle : State::Driving;
    if (vehicle::CarController* car = Car()) Reacquire(car->transform()->position());
}

void AutoDriver::DriveTo(Vector3 target) { FollowRoute({target}, false); }

void AutoDriver::Halt() {
    state_ = State::Idle;
    reverseLeft_ = 0.0f;
    vehicle::CarController* car = Car();
    // Update sends nothing while Idle, so the hold has to be sent from here.
    Send(Hold(car ? car->forwardSpeed() : 0.0f));
}

void AutoDriver::Reverse(float seconds) {
    state_ = State::Idle;
    reverseLeft_ = seconds;
}

vehicle::DriveInput AutoDriver::Hold(float forwardSpeed) {
    // The brake pedal held at a standstill would put the car in reverse: the hand brake holds it.
    vehicle::DriveInput in;
    in.brake = forwardSpeed > kStandstill ? 1.0f : 0.0f;
    in.handBrake = 1.0f;
    return in;
}

void AutoDriver::Send(const vehicle::DriveInput& in) {
    if (hand) hand->Drive(in);
}

void AutoDriver::OnDisable() {
    if (hand) hand->LetGoOfTheCar();
}

void AutoDriver::Update() {
    vehicle::CarController* car = Car();
    // A screen over the game (an ad, the out-of-fuel screen): the player's hands are on it.
    if (keeper && keeper->Applying()) {
        if (hand) hand->LetGoOfTheCar();
        stuckFor_ = 0.0f;
        return;
    }
    if (reverseLeft_ > 0.0f) {
        reverseLeft_ -= engine::Time::deltaTime();
        vehicle::DriveInput in;
        in.brake = 1.0f;
        // The frame that uses up the time already sends the hold, because with the state still
        // Idle later frames send nothing.
        Send(reverseLeft_ > 0.0f ? in : Hold(car ? car->forwardSpeed() : 0.0f));
        return;
    }
    if (state_ == State::Idle || recovery_ == Recovery::Resetting) return;
    if (!car || state_ != State::Driving) {
        Send(Hold(car ? car->forwardSpeed() : 0.0f));
        return;
    }
    StartEngineIfOff(*car);
    TendAids();
    pose_ = {car->transform()->position(), engine::Quaternion::Inverse(car->transform()->rotation())};
    vehicle::DriveInput in;
    if (recovery_ == Recovery::BackingUp) {
        BackUp(*car, in);
        Send(in);
        return;
    }
    AdvanceAlongRoute();
    if (state_ == State::Driving) Steer(*car, in);
    Send(in);
}

void AutoDriver::Reacquire(Vector3 position) {
    if (route_.empty()) return;
    size_t nearest = 0;
    for (size_t i = 1; i < route_.size(); ++i)
        if (Flat(route_[i], position) < Flat(route_[nearest], position)) nearest = i;
    next_ = static_cast<int>(nearest);
}

float AutoDriver::Bearing(Vector3 target) const {
    // In the car's own frame x is to the right and z ahead, so a local (5, 0, 5) gives 45 degrees
    // and (-5, 0, 5) gives -45.
    const Vector3 local = pose_.toLocal * (target - pose_.at);
    return std::atan2(local.x, local.z) * Mathf::Rad2Deg;
}

void AutoDriver::AdvanceAlongRoute() {
    const Vector3 at = pose_.at;
    const int n = static_cast<int>(route_.size());
    // After a reset or a wide detour the point it was heading for may be far behind.
    if (Flat(at, route_[next_]) > lookAhead * 4.0f) Reacquire(at);
    // Passes the points nearer than lookAhead. The guard allows at most n steps a frame, or a loop
    // lying wholly within that distance would never end.
    for (int guard = 0; guard < n && Flat(at, route_[next_]) < lookAhead; ++guard) {
        if (next_ + 1 < n) {
            ++next_;
            ++sinceLap_;
        } else if (loop_) {
            next_ = 0;
            // A round counts only when most of the route was driven since the last one.
            if (++sinceLap_ >= n / 2) {
                // With 40 points the wrap counts from 20 points passed; with fewer, the count is
                // kept and carried into the next wrap.
                sinceLap_ = 0;
                OnLap.Invoke(++laps_);
            }
        } else {
            if (Flat(at, route_.back()) < reachRadius) Arrive();
            return;
        }
    }
}

Vector3 AutoDriver::PointAhead(float metres) const {
    const int n = static_cast<int>(route_.size());
    // Whole points, counted from next_: 45 m at a spacing of 10 is 4 further on. From 38 in a loop
    // of 40 that wraps to 2; an open route stops at its last point.
    int i = next_ + static_cast<int>(metres / spacing_);
    i = loop_ ? i % n : std::min(i, n - 1);
    return route_[i];
}

float AutoDriver::SpeedLimit(const vehicle::CarController& car) const {
    const float bend = std::fmax(std::fabs(Bearing(PointAhead(bendLookAhead))), std::fabs(Bearing(route_[next_])));
    float limit = Mathf::Lerp(cruiseSpeed, bendSpeed, bend / kSharpestBend);
    limit = std::fmin(limit, car.maxSpeed * 0.9f);
    // On an open route the limit falls with the distance left: at most 30 km/h at 20 m from the
    // end, and 10 at the end itself.
    if (!loop_) limit = std::fmin(limit, 10.0f + Flat(pose_.at, route_.back()));
    return limit;
}

void AutoDriver::Steer(vehicle::CarController& car, vehicle::DriveInput& in) {
    const float range =
        Mathf::Lerp(car.maxSteerAngle, car.highSpeedSteerAngle, car.speed() / std::fmax(car.maxSpeed, 1.0f));
    const float steering = Mathf::Clamp(Bearing(route_[next_]) / std::fmax(range, 1.0f), -1.0f, 1.0f);
    const float limit = SpeedLimit(car);
    const float speed = car.forwardSpeed();
    in = vehicle::DriveInput{};
    in.steering = steering;
    // At a limit of 60, 55 km/h gives throttle 0.7 and 75 gives brake 0.75; from 60 to 65 the car
    // rolls with neither, which keeps the pedals from alternating.
    if (speed < limit)
        in.throttle = Mathf::Clamp01((limit - speed) / 10.0f + 0.2f);
    else if (speed > limit + 5.0f)
        in.brake = Mathf::Clamp01((speed - limit) / 20.0f);
    in.nitro = limit >= cruiseSpeed - 0.5f && speed < cruiseSpeed - kNitroBelow;
    WatchForTrouble(car, in);
}

void AutoDriver::WatchForTrouble(vehicle::CarController& car, const vehicle::DriveInput& in) {
    const float dt = engine::Time::deltaTime();
    // Undoing toLocal gives back the car's rotation; its up axis has y 1 when upright, 0 on its
    // side and -1 on its roof.
    upsideDownFor_ =
        (engine::Quaternion::Inverse(pose_.toLocal) * Vector3::up()).y < kLyingOver ? upsideDownFor_ + dt : 0.0f;
    if (upsideDownFor_ > kLyingOverFor) {
        upsideDownFor_ = 0.0f;
        ResetCar("the car is lying over");
        return;
    }
    const bool trying = car.engineRunning && car.canControl && in.throttle > 0.3f;
    stuckFor_ = trying && std::fabs(car.speed()) < kWalkingPace ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ < stuckAfter) return;
    stuckFor_ = 0.0f;

    const float now = engine::Time::time();
    // By default a remedy that comes less than 14 s after the last one began counts as the same
    // trouble; a longer gap starts the row again at 1.
    const bool again = now - lastRemedy_ < kStuckAgainWithin + backUpFor;
    remediesInARow_ = again ? remediesInARow_ + 1 : 1;
    lastRemedy_ = now;
    if (remediesInARow_ > kGiveUpAfter) {
        Debug::Log("Autoplay: the car cannot be got free");
        state_ = State::Stranded;
        OnStranded.Invoke();
        return;
    }
    // Backing up first; stuck again soon after, the reset; and so on by turns.
    if (remediesInARow_ % 2 == 0) {
        ResetCar("the car is still stuck");
        return;
    }
    Debug::Log("Autoplay: the car is stuck; backing up");
    ++recoveries_;
    recovery_ = Recovery::BackingUp;
    recoveryLeft_ = backUpFor;
    // Opposite lock, because a car going backwards swings its nose away from the side its wheels
    // are turned to.
    reverseSteer_ = in.steering >= 0.0f ? -1.0f : 1.0f;
}

void AutoDriver::BackUp(const vehicle::CarController& car, vehicle::DriveInput& in) {
    recoveryLeft_ -= engine::Time::deltaTime();
    in = vehicle::DriveInput{};
    if (recoveryLeft_ <= 0.0f) {
        recovery_ = Recovery::None;
        Reacquire(car.transform()->position());
        return;
    }
    // With the car at a standstill the brake pedal selects reverse and then drives backwards.
    in.brake = 1.0f;
    in.steering = reverseSteer_;
}

void AutoDriver::ResetCar(const std::string& why) {
    Debug::Log("Autoplay: " + why + "; putting it back on its wheels");
    ++recoveries_;
    // Set before the routine starts: Update keeps its hands off the car until PressReset clears
    // it.
    recovery_ = Recovery::Resetting;
    if (hand) hand->LetGoOfTheCar();
    StartRoutine(PressReset());
}

engine::Routine AutoDriver::PressReset() {
    co_await Presses::PressFolded(hand, controls.pauseMenuButton, controls.pauseMenu, controls.resetCar, "reset car");
    // Cleared whatever the presses achieved; if the car is still in trouble, the timers in
    // WatchForTrouble find it again.
    recovery_ = Recovery::None;
    if (vehicle::CarController* car = Car()) Reacquire(car->transform()->position());
}

void AutoDriver::StartEngineIfOff(const vehicle::CarController& car) {
    if (car.engineRunning || !car.canControl || engine::Time::time() - lastPress_ < pressPause) return;
    if (!Presses::Reachable(controls.startEngine)) return;
    if (Press(controls.startEngine)) Debug::Log("Autoplay: starting the engine");
}

void AutoDriver::TendAids() {
    if (engine::Time::time() - lastPress_ < pressPause || !Presses::Reachable(controls.repair)) return;
    if (Press(controls.repair)) Debug::Log("Autoplay: repairing the car after the crash");
}

bool AutoDriver::Press(const engine::Ref<ui::Button>& button) {
    if (!hand || !button || !hand->Press(*button->gameObject())) return false;
    // Only a press that went through starts the pause, which the engine and repair buttons share;
    // a failed one can be tried again next frame.
    lastPress_ = engine::Time::time();
    return true;
}

void AutoDriver::Arrive() {
    // The state goes first, so that a listener that starts a new route keeps its Driving state.
    state_ = State::Arrived;
    OnArrived.Invoke();
}

}  // namespace autoplay
