#pragma once
#include "core/CarObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Tunes a drivable car from the upgrade levels saved for the selected car when it starts: top
// speed, engine torque, brake torque and nitro use, and its fuel tank.
class CarUpgrade : public engine::Component {
public:
    float BasicSpeed = 140.0f;
    float UpgradeSpeedFactor = 20.0f;
    // Each adds a further 10 % of the per-level gain.
    bool ExtraSpeedUpgrade = false;
    float BasicTorque = 1000.0f;
    float UpgradeTorqueFactor = 100.0f;
    bool ExtraTorqueUpgrade = false;
    float BasicForce = 1000.0f;
    float UpgradeForceFactor = 100.0f;
    bool ExtraBrakeUpgrade = false;
    engine::Ref<CarObject> carObject;

    // Read afresh from the save at each use.
    int CarID() const;
    int engineLevel() const;
    int brakeLevel() const;
    int speedLevel() const;
    int nosLevel() const;
    int fuelLevel() const;

    void Start() override;

private:
    float basicnos = 100.0f;
    // Percent of the nitro use saved per nitro level.
    float nosfactor = 2.0f;
};
