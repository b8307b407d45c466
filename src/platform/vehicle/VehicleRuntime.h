#pragma once
#include "platform/engine/EngineSystem.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSettings.h"

namespace vehicle {

// Holds the package's state that belongs to the running engine rather than to a scene: the
// settings and the player's controls. A new engine (a test, the next run) starts afresh.
class VehicleRuntime final : public engine::EngineSystem {
public:
    static VehicleRuntime& Get();

    VehicleSettings settings;
    DriveInput playerInput;
};

}  // namespace vehicle
