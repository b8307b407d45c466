#pragma once
#include <string>
#include <string_view>

#include "scenes/content/CarCatalogue.h"

namespace scenes {

// What a car's model file holds, for the tool that makes the shipped ones and for an artist who
// replaces one: the origin on the ground midway between the axles, +Z forward; "Body" (its
// first material is the paint, which the garage's paint and skins replace); "BrakeLights" and
// "Indicators", the glowing lamps, shown while braking and while blinking; and "Wheel FL",
// "Wheel FR", "Wheel RL", "Wheel RR", empty nodes at the wheels' centres with the car at rest,
// scaled by the wheel's radius over the shipped tyre's. The car's physics follow the model: its
// track, axles and wheel size from the wheel nodes, its body's box from "Body".
struct CarModels {
    static constexpr float kTyreRadius = 0.35f;
    static constexpr const char* kBody = "Body";
    static constexpr const char* kBrakeLights = "BrakeLights";
    static constexpr const char* kIndicators = "Indicators";
    static constexpr const char* kWheels[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    // An empty node on the driver's wing mirror: at its glass, facing back along its up axis,
    // scaled by the glass's width and height (x and z); the driving scene's mirror hangs there.
    static constexpr const char* kMirror = "Mirror";
    // The police car's flashing halves.
    static constexpr const char* kLightBarRed = "LightBarRed";
    static constexpr const char* kLightBarBlue = "LightBarBlue";

    // Under assets/models/: the catalogue's cars by name ("Harbor GT" is "cars/harbor_gt.glb").
    static std::string FileOf(std::string_view carName);
    static constexpr const char* kPolice = "cars/police.glb";
    static constexpr const char* kRival = "cars/rival.glb";
    static constexpr const char* kTarget = "cars/target.glb";
    static constexpr const char* kTraffic = "cars/traffic.glb";
    static constexpr const char* kTyre = "wheels/tyre.glb";
    // Rim i of the garage's range (RimRange).
    static std::string RimFile(int rim);
};

}  // namespace scenes
