/*
 * Turns a car's movement into saved distance and bonus cars. InitCar starts a repeating tick;
 * while the car moves, UpdateSpeed starts a SetDistance routine that measures a short stretch,
 * adds it to this drive and to the saved total, refreshes the display and lets UnLockCar compare
 * the total with the last rewarded step. Distances are in metres, while steps and the last
 * rewarded mark are in kilometres.
 */
#include "driving/DriveCalculator.h"

#include <cmath>

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "driving/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"

namespace {

struct KmAndMetres {
    double km;
    double m;
};

// Whole kilometres and the whole metres left over: 12345.6 gives 12 and 345.
KmAndMetres Split(float metres) { return {std::floor(metres / 1000.0f), std::floor(std::fmod(metres, 1000.0f))}; }

}  // namespace

void DriveCalculator::Awake() {
    totalDriven = SavedKeys::TotalDriven.Read();
    DisplayTotalTravel();
}

void DriveCalculator::InitCar(vehicle::CarController* carControllerV3) {
    car = carControllerV3;
    // A second timer would count the same stretch twice, so later calls only swap the car.
    if (!IsInvoking(&DriveCalculator::UpdateSpeed))
        InvokeRepeating(&DriveCalculator::UpdateSpeed, 0.0f, kSampleInterval);
}

float DriveCalculator::GetUnlockDistence() const {
    const int i = static_cast<int>(CarClass);
    return i >= 0 && i < CarObject::kClassCount ? kStepKm[i] : 0.0f;
}

// Maps the step back to its class, which works because the values in kStepKm all differ. A class
// outside the table has step 0, matches nothing and ends as A_Class.
CarObject::CarClasses DriveCalculator::GetClassByDistence() const {
    const float step = GetUnlockDistence();
    for (int i = 0; i < CarObject::kClassCount; ++i)
        if (kStepKm[i] == step) return static_cast<CarObject::CarClasses>(i);
    return CarObject::CarClasses::A_Class;
}

void DriveCalculator::UpdateSpeed() {
    vehicle::CarController* tracked = car.get();
    if (tracked && tracked->speed() != 0.0f) StartRoutine(SetDistance(tracked->transform()->position()));
}

engine::Routine DriveCalculator::SetDistance(engine::Vector3 old) {
    if (!car || !(car->speed() > 1.0f)) co_return;
    // The window is shorter than the 0.5 s between ticks, so one sample normally ends before the
    // next begins. A car that covers 10 m in it is credited with 5.
    co_await engine::WaitForSeconds(kSampleWindow);
    // The car may have been destroyed during the wait, so the handle is read again before its
    // position is used.
    vehicle::CarController* tracked = car.get();
    if (!tracked) co_return;
    const float d = engine::Vector3::Distance(old, tracked->transform()->position()) * kCountedShare;
    currentDriving += d;
    // Must come before UnLockCar, which reads the total back from the store and not from a field.
    SavedKeys::TotalDriven.Add(d);
    DisplayCurrentTravel();
    UnLockCar();
}

void DriveCalculator::UnLockCar() {
    const float total = SavedKeys::TotalDriven.Read();
    const float last = PrefsStore::GetFloat(kLastUnlockedKey, 0.0f);
    const float step = GetUnlockDistence();
    const CarObject::CarClasses carClass = GetClassByDistence();
    engine::Debug::Log("Distence Completed Checking for car to unlock");
    // Without a step every sample would count as a passed step and give a car away.
    if (!(step > 0.0f)) return;
    // With a step of 50 and nothing rewarded yet, 50000 m is not enough but 50001 m is; the mark
    // then becomes 50 and the next reward needs more than 100 km. One call passes one step at
    // most.
    if (!(total / 1000.0f > last + step)) return;
    // Saved before the search for a car, so the step counts as used even when no locked car of the
    // class is left.
    PrefsStore::SetFloat(kLastUnlockedKey, last + step);

    CarObject* bonus = FirstLockedCar(carClass);
    if (!bonus) return;
    bonus->SaveLock(false);
    if (notification) notification->SetActive(true);
    engine::Debug::Log("Bonus Car " + bonus->CarName + " in Class " + std::string(CarObject::ClassName(carClass)) +
                       " is Unlocked");
}

CarObject* DriveCalculator::FirstLockedCar(CarObject::CarClasses carClass) const {
    GameManager* game = engine::FindObjectOfType<GameManager>(true);
    if (!game || !game->CarsContainer) return nullptr;
    // A car of price 0 is every player's from the start, whatever its key says: handing it out
    // would use up the step for nothing.
    for (CarObject* candidate : game->CarsContainer->GetComponentsInChildren<CarObject>(true))
        if (candidate->CarClass == carClass && candidate->StoredLock() && candidate->CarPrice != 0) return candidate;
    return nullptr;
}

void DriveCalculator::DisplayCurrentTravel() {
    if (!CurrentLengthText) return;
    const KmAndMetres d = Split(currentDriving);
    CurrentLengthText->text =
        text::NumberFormat::Compose("{0}KM\n{1}M", {static_cast<long long>(d.km), static_cast<long long>(d.m)});
}

void DriveCalculator::DisplayTotalTravel() {
    if (!TotalLengthText) return;
    const KmAndMetres d = Split(totalDriven);
    TotalLengthText->text =
        text::NumberFormat::Custom(d.km, "#.#") + "KM\n" + text::NumberFormat::Custom(d.m, "#.#") + "M";
}
