#include "autoplay/OutOfFuelScreen.h"

#include "autoplay/Presses.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace autoplay {

using engine::Debug;

// One stop with a dry tank: the ads asked for on it.
struct OutOfFuelScreen::Episode {
    std::uint64_t lastFrame = 0;
    float lastAd = -1000.0f;
    int ads = 0;
};

ScreenKeeper::Rule OutOfFuelScreen::Rule(const scenes::DrivingControls& controls) {
    auto episode = std::make_shared<Episode>();
    const engine::Ref<engine::GameObject> screen = controls.outOfFuel;
    return {"the out-of-fuel screen", [screen] { return Presses::Shown(screen); },
            [controls, episode](ScreenKeeper& keeper) { Handle(keeper, controls, *episode); }};
}

void OutOfFuelScreen::Handle(ScreenKeeper& keeper, const scenes::DrivingControls& controls, Episode& episode) {
    // The keeper looks every frame while the screen is up; a longer gap is a new stop.
    const std::uint64_t frame = engine::Time::frameCount();
    if (frame > episode.lastFrame + 120) episode = Episode{};
    episode.lastFrame = frame;
    const float now = engine::Time::realtimeSinceStartup();

    if (Presses::Shown(controls.noCoins)) {
        if (now - episode.lastAd < kAdWait) return;  // the ad plays, or the can is on its way
        if (episode.ads < kAdAttempts && Presses::Reachable(controls.freeCanAd)) {
            if (!keeper.PressIfReachable(controls.freeCanAd)) return;
            ++episode.ads;
            episode.lastAd = now;
            Debug::Log(
                "Autoplay: out of fuel, with no fuel cans and no coins for one; watching a rewarded ad for a "
                "fuel can");
            return;
        }
        if (keeper.PressIfReachable(controls.outOfFuelMenu))
            Debug::Log("Autoplay: out of fuel with no fuel cans and no coins; back to the garage");
        return;
    }
    if (Presses::Shown(controls.noCans)) {
        if (keeper.PressIfReachable(controls.buyFuel))
            Debug::Log("Autoplay: no fuel cans left; buying one for 100 coins");
        return;
    }
    if (keeper.PressIfReachable(controls.refill))
        Debug::Log("Autoplay: the tank ran dry; refilling it from a fuel can");
}

}  // namespace autoplay
