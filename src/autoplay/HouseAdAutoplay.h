#pragma once
#include <string>

#include "autoplay/ScreenKeeper.h"
#include "platform/engine/Component.h"
#include "scenes/houseads/HouseAdControls.h"

namespace autoplay {

// The scripted player's eye and hand on the full-screen house ad: whenever the layer opens it
// reads the countdown out to the log, and its keeper rule presses the close button as soon as the
// button can be pressed. The layer lives through every scene, and so does this, on the director.
class HouseAdAutoplay : public engine::Component {
public:
    scenes::HouseAdControls controls;

    bool Shown() const;
    // For the scene's keeper: while the ad is up the player waits for it, then closes it.
    ScreenKeeper::Rule Rule();

    void Update() override;

private:
    void Close(ScreenKeeper& keeper);
    bool announced_ = false;
    std::string shownLabel_;
};

}  // namespace autoplay
