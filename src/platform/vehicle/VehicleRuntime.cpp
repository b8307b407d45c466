/*
 * Creates the runtime on the first request and adds it to the current engine; the settings and the
 * player's controls are both reached through it.
 */
#include "platform/vehicle/VehicleRuntime.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace vehicle {

VehicleRuntime& VehicleRuntime::Get() {
    engine::Engine& engine = engine::Engine::Current();
    if (auto* runtime = engine.GetSystem<VehicleRuntime>()) return *runtime;
    auto owned = std::make_unique<VehicleRuntime>();
    // Taken before the move, which leaves owned empty.
    VehicleRuntime& runtime = *owned;
    engine.AddSystem(std::move(owned));
    return runtime;
}

VehicleSettings& VehicleSettings::Get() { return VehicleRuntime::Get().settings; }

DriveInput& DriveInput::Player() { return VehicleRuntime::Get().playerInput; }

}  // namespace vehicle
