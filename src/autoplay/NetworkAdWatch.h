#pragma once
#include "autoplay/ScreenKeeper.h"
#include "platform/engine/Ref.h"

namespace scenes {
class NetworkAdOverlay;
}

namespace autoplay {

// A full-screen ad of the simulated networks, for a scene's keeper: while it is up the player
// waits for it; once it may be left for good (CLOSE, not SKIP, which would forfeit a reward) the
// player closes it. Headless the networks close their ads themselves once played.
class NetworkAdWatch {
public:
    static ScreenKeeper::Rule Rule(engine::Ref<scenes::NetworkAdOverlay> overlay);
};

}  // namespace autoplay
