#include "platform/vehicle/VehicleSceneManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

VehicleSceneManager& VehicleSceneManager::Ensure() {
    if (VehicleSceneManager* manager = instance_.get()) return *manager;
    auto* manager = engine::GameObject::Create("VehicleSceneManager")->AddComponent<VehicleSceneManager>();
    // Known at once, even when a scene build holds its Awake back.
    instance_ = manager;
    return *manager;
}

void VehicleSceneManager::Awake() {
    VehicleSceneManager* current = instance_.get();
    if (!current) {
        instance_ = this;
        return;
    }
    if (current == this) return;
    // The scene brought a second one: the first keeps the job and whatever it learnt.
    engine::Debug::LogWarning("A second vehicle scene manager was removed from '" + gameObject()->name() + "'");
    if (!current->activePlayerVehicle() && activePlayerVehicle())
        current->SetActivePlayerVehicle(activePlayerVehicle());
    Destroy(this);
}

void VehicleSceneManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

// Out of line: a handle made from a CarController needs its full type.
void VehicleSceneManager::SetActivePlayerVehicle(CarController* car) { activePlayerVehicle_ = car; }

}  // namespace vehicle
