#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "scenes/driving/DrivingControls.h"

namespace autoplay {

class Hand;

// The scripted player's habit of coming back to the garage every day: once the daily reward is
// due again (or a game day has passed in the driving scene) it goes to the garage through the
// pause menu, where the day's rewards wait.
class DailyVisitAutoplay : public engine::Component {
public:
    scenes::DrivingControls controls;
    std::shared_ptr<Hand> hand;
    // Game seconds between two looks at the calendar.
    float lookEvery = 60.0f;

    void Start() override;

    // The daily reward's stamp is a day old. Without a readable stamp the game day in the scene
    // decides alone (the garage writes or mends the stamp).
    static bool DailyRewardDue();

private:
    engine::Routine Watch();
};

}  // namespace autoplay
