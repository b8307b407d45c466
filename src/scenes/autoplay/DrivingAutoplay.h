#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "scenes/driving/DrivingControls.h"

class DriveCalculator;
class FuelManager;
class GameManager;

namespace scenes {

class AutoDriver;
struct DrivingSceneContext;

// The scripted player of the driving scene in free drive: starts the engine, drives the chosen
// car round the road, reports distance, fuel and bonus cars on the way, refuels from the can
// stock when the tank runs dry, and after the set number of laps goes back to the garage. In
// missions mode it leaves the wheel to the missions' player.
class DrivingAutoplay : public engine::Component {
public:
    DrivingControls controls;
    engine::Ref<GameManager> gameManager;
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

    // Adds the scripted player (and its driver) to the scene being built.
    static DrivingAutoplay* Add(const DrivingSceneContext& scene);

    void Start() override;

private:
    engine::Routine Play();
    void Report(const std::string& what) const;
    void WatchBonusCar();
    std::string CarName() const;
    std::string Progress() const;
    bool finishedLap_ = false;
    bool stranded_ = false;
};

}  // namespace scenes
