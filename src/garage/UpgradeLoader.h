#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace legacy {
class VehicleController;
}

// Tunes a car driven by the car template's controller from the levels saved for the template's
// chosen car ("CarID"), outside the garage and menu scenes.
class UpgradeLoader : public engine::Component {
public:
    // Indexed by level: every level the upgrade shop can save needs an entry.
    std::vector<float> enginePower;
    std::vector<float> maxSpeed;
    std::vector<float> brakeUpgrade;
    engine::Ref<legacy::VehicleController> car;

    void Start() override;
};
