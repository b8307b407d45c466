#pragma once
#include "core/CarObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace ui {
class Text;
}
namespace vehicle {
class CarController;
}

// Measures how far the player drives, for this drive and for the player's lifetime, shows both,
// and hands out a bonus car of its class each time the lifetime distance passes another step.
class DriveCalculator : public engine::Component {
public:
    engine::Ref<ui::Text> CurrentLengthText;
    engine::Ref<ui::Text> TotalLengthText;
    // Shown when a bonus car was handed out.
    engine::Ref<engine::GameObject> notification;
    // Metres; the lifetime total as the scene started, for the display.
    float totalDriven = 0.0f;
    // Metres driven in this scene run.
    float currentDriving = 0.0f;
    engine::Ref<vehicle::CarController> car;
    CarObject::CarClasses CarClass = CarObject::CarClasses::A_Class;

    void Awake() override;

    // Tracks `carControllerV3` from now on; the first registration starts the sampling.
    void InitCar(vehicle::CarController* carControllerV3);
    // Kilometres between two bonus cars of CarClass; 0 for a class outside the table.
    float GetUnlockDistence() const;
    CarObject::CarClasses GetClassByDistence() const;

    // One sampling tick, every half second.
    void UpdateSpeed();
    void UnLockCar();
    void DisplayCurrentTravel();
    void DisplayTotalTravel();

    static inline const std::string kLastUnlockedKey = "lastunlockedDistence";
    static constexpr float kSampleInterval = 0.5f;
    static constexpr float kSampleWindow = 0.4f;
    // Half of what the car covers in the window counts.
    static constexpr float kCountedShare = 0.5f;
    static constexpr float kStepKm[CarObject::kClassCount] = {50.0f, 100.0f, 150.0f, 200.0f, 220.0f, 250.0f};

private:
    engine::Routine SetDistance(engine::Vector3 old);
    // The first car of `carClass` whose saved state is locked, under the scene's car container.
    CarObject* FirstLockedCar(CarObject::CarClasses carClass) const;
};
