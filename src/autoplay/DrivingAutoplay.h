#pragma once
#include <string>
#include <vector>

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "scenes/driving/DrivingControls.h"

class DriveCalculator;
class FuelManager;

namespace autoplay {

class AutoDriver;
class Hand;

// The scripted player of the driving scene in free drive: drives the chosen car round the road
// (its driver starts the engine; the keeper refuels and reads the bonus car's notice), reports
// distance and fuel on the way, and after the set number of laps goes back to the garage through
// the pause menu. In missions mode it leaves the wheel to the missions' player.
class DrivingAutoplay : public engine::Component {
public:
    scenes::DrivingControls controls;
    std::shared_ptr<Hand> hand;
    engine::Ref<AutoDriver> driver;
    engine::Ref<DriveCalculator> distance;
    engine::Ref<FuelManager> fuel;
    std::vector<engine::Vector3> route;
    int laps = 1;
    // Game seconds before it gives a lap up for lost and goes back anyway.
    float lapTimeLimit = 600.0f;
    // Game seconds between two progress reports.
    float reportEvery = 30.0f;
    float pause = 1.0f;
    // Game seconds between two looks at the notices and the clock.
    static constexpr float kWatchEvery = 0.25f;

    void Start() override;

private:
    engine::Routine Play();
    void Report(const std::string& what) const;
    std::string CarName() const;
    std::string Progress() const;
    bool finishedLap_ = false;
    bool stranded_ = false;
};

}  // namespace autoplay
