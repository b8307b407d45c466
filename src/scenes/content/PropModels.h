#pragma once

namespace scenes {

// The props' models the scenes place themselves (the map's scenery rows name their own), under
// assets/models/.
struct PropModels {
    static constexpr const char* kCrate = "props/crate.glb";
    static constexpr const char* kCone = "props/cone.glb";
    static constexpr const char* kFuelStation = "props/fuel_station.glb";
    static constexpr const char* kAll[] = {kCrate, kCone, kFuelStation};
};

}  // namespace scenes
