#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "scenes/driving/DrivingControls.h"

namespace autoplay {

class Hand;

// Takes the scripted player back to the garage through the pause menu once the first missions
// are won, so that it can go shopping (StoreAutoplay).
class ShoppingTrip : public engine::Component {
public:
    scenes::DrivingControls controls;
    std::shared_ptr<Hand> hand;
    float delay = 3.0f;  // game seconds after the win, for the result screen to be read and left

    void Start() override;

private:
    engine::Routine Watch();
};

}  // namespace autoplay
