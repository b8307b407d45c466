#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace scenes {

// Takes the scripted player back to the garage once its first mission is won, so that it can
// go shopping (StoreAutoplay); it lives for the whole run with the purchase controller.
class ShoppingTrip : public engine::Component {
public:
    float delay = 3.0f;  // game seconds after the win, for the result screen to be read and left

    void Start() override;

private:
    engine::Routine Watch();
};

}  // namespace scenes
