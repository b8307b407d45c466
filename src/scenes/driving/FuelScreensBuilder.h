#pragma once
#include <vector>

#include "platform/engine/Ref.h"

class FuelTrigger;

namespace scenes {

struct DrivingSceneContext;

// The fuel side of the driving screen: the tank and NOS gauges, the can stock, the out-of-fuel
// screen (refill from a can, buy a can, back to the garage) and the fuel station's screen that
// the map's stations show while a car stands in them. Fills in the context's fuel parts.
class FuelScreensBuilder {
public:
    static void Build(DrivingSceneContext& scene, const std::vector<engine::Ref<FuelTrigger>>& stations);
};

}  // namespace scenes
