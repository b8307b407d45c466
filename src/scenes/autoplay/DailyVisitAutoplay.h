#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace scenes {

// The scripted player's habit of coming back to the garage every day: once the daily reward is
// due again (or a game day has passed in this scene) it opens the garage, where the day's
// rewards wait. In the garage itself it matters only when the player had to stay there.
class DailyVisitAutoplay : public engine::Component {
public:
    // Game seconds between two looks at the calendar.
    float lookEvery = 60.0f;

    // Adds one to the scene being built.
    static DailyVisitAutoplay* Add();

    void Start() override;

    // The daily reward's stamp is a day old. Without a readable stamp the game day in the scene
    // decides alone (the garage writes or mends the stamp).
    static bool DailyRewardDue();

private:
    engine::Routine Watch();
};

}  // namespace scenes
