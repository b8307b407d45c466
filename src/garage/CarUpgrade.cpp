#include "garage/CarUpgrade.h"

#include "core/SavedKeys.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/vehicle/CarController.h"

namespace {
using Upgrade = legacy::UpgradeShop::Upgrade;

int StoredLevel(Upgrade upgrade, int car) { return legacy::UpgradeShop::StoredLevel(upgrade, car); }

// base + factor × level, plus a tenth of the gain again when `extra`.
float Tuned(float base, float factor, int level, bool extra) {
    // With base 140, factor 20 and level 3 the result is 200; `extra` adds a tenth of the gain of
    // 60, making 206.
    const float l = static_cast<float>(level);
    float value = base + factor * l;
    if (extra) value += factor * l / 100.0f * 10.0f;
    return value;
}
}  // namespace

int CarUpgrade::CarID() const { return SavedKeys::SelectedCar.Read(); }
int CarUpgrade::engineLevel() const { return StoredLevel(Upgrade::Engine, CarID()); }
int CarUpgrade::brakeLevel() const { return StoredLevel(Upgrade::Brake, CarID()); }
int CarUpgrade::speedLevel() const { return StoredLevel(Upgrade::Speed, CarID()); }
int CarUpgrade::nosLevel() const { return StoredLevel(Upgrade::Nitro, CarID()); }
// The tank every car comes with is driving level 1, which the shop shows as level 0; each level
// bought adds one, so the first one bought already makes the tank bigger.
int CarUpgrade::fuelLevel() const { return StoredLevel(Upgrade::FuelTank, CarID()) + 1; }

void CarUpgrade::Start() {
    carObject = GetComponent<CarObject>();
    auto* controller = GetComponent<vehicle::CarController>();
    if (!controller) return;

    const float speed = Tuned(BasicSpeed, UpgradeSpeedFactor, speedLevel(), ExtraSpeedUpgrade);
    const float torque = Tuned(BasicTorque, UpgradeTorqueFactor, engineLevel(), ExtraTorqueUpgrade);
    const float brake = Tuned(BasicForce, UpgradeForceFactor, brakeLevel(), ExtraBrakeUpgrade);
    // Nitro starts from the controller's own rate rather than a Basic field, so running this twice
    // on one controller would apply the saving twice.
    float nos = controller->nitroConsumption;
    controller->maxSpeed = speed;
    controller->engineTorque = torque;
    controller->brakeTorque = brake;

    const int nitro = nosLevel();
    // Each level takes nosfactor percent off the original rate: at factor 2, level 5 leaves 90 %
    // of it. Level 0 leaves it unchanged.
    if (nitro >= 1) nos = nos + nosfactor * (nos / -100.0f * static_cast<float>(nitro));
    controller->nitroConsumption = nos;

    controller->useFuel = true;
    controller->fuelConsumptionRate = 0.15f;
    controller->fuelTankCapacity = 5.0f;
    // Each level adds 0.5 to a base of 5, so level 1 holds 5.5 and level 10 holds 10. The car
    // starts with a full tank.
    const float capacity = (static_cast<float>(fuelLevel()) * 10.0f) * 0.05f + 5.0f;
    controller->fuelTankCapacity = capacity;
    controller->fuelTank = capacity;
}
