#include "garage/UpgradeLoader.h"

#include <string>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/legacy/VehicleController.h"

namespace {
using Upgrade = legacy::UpgradeShop::Upgrade;

// The table's entry for the saved level; a level the table does not cover keeps `current`.
float ForLevel(const std::vector<float>& table, Upgrade upgrade, int car, float current) {
    const int level = PrefsStore::GetInt(legacy::UpgradeShop::LevelKey(upgrade, car), 0);
    // A car with no saved level reads as level 0, so entry 0 applies to it. With three entries,
    // levels 0 to 2 are covered, and level 3 is logged and changes nothing.
    if (level >= 0 && level < static_cast<int>(table.size())) return table[level];
    engine::Debug::LogError("No " + std::string(legacy::UpgradeShop::KeyPrefix(upgrade)) + " value for level " +
                            std::to_string(level) + "; the car keeps " + std::to_string(current));
    return current;
}
}  // namespace

void UpgradeLoader::Start() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene.find("Garage") != std::string::npos || scene.find("Menu") != std::string::npos) return;
    car = GetComponent<legacy::VehicleController>();
    if (!car) return;
    const int index = legacy::CarSelector::CarID();
    car->enginePower = ForLevel(enginePower, Upgrade::Engine, index, car->enginePower);
    car->maxSpeed = ForLevel(maxSpeed, Upgrade::Speed, index, car->maxSpeed);
    car->brakePower = ForLevel(brakeUpgrade, Upgrade::Brake, index, car->brakePower);
}
