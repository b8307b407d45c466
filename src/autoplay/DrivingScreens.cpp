#include "autoplay/DrivingScreens.h"

#include <memory>
#include <string>

#include "autoplay/OutOfFuelScreen.h"
#include "autoplay/Presses.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace autoplay {

namespace {

using engine::Ref;

// A notice with one button: up once the button can be pressed; pressed, with a line in the log.
ScreenKeeper::Rule Notice(std::string name, Ref<engine::GameObject> panel, Ref<ui::Button> button, std::string line) {
    return {std::move(name), [panel, button] { return Presses::Shown(panel) && Presses::Reachable(button); },
            [button, line](ScreenKeeper& keeper) {
                if (keeper.PressIfReachable(button)) engine::Debug::Log("Autoplay: " + line);
            }};
}

// A state that has held for a while, on every frame the keeper looked (a rule above it that
// applied meanwhile, such as an ad, starts the while again).
struct Lasting {
    float since = -1.0f;
    std::uint64_t lastLook = 0;

    bool For(bool holds, float seconds) {
        const float now = engine::Time::realtimeSinceStartup();
        const std::uint64_t frame = engine::Time::frameCount();
        if (!holds || frame > lastLook + 1)
            since = holds ? now : -1.0f;
        else if (since < 0.0f)
            since = now;
        lastLook = frame;
        return holds && now - since > seconds;
    }
};

// The pause menu stands open while nothing of the player's is pressing in it (a press on it that
// was interrupted, or a menu opened by someone else): it is folded again, so the game runs on.
ScreenKeeper::Rule LeftOpenMenu(const scenes::DrivingControls& c) {
    auto open = std::make_shared<Lasting>();
    const Ref<engine::GameObject> menu = c.pauseMenu;
    const Ref<ui::Button> opener = c.pauseMenuButton;
    return {"a pause menu left open",
            [menu, opener, open] {
                return open->For(Presses::Shown(menu), DrivingScreens::kMenuLeftOpen) && Presses::Reachable(opener);
            },
            [opener](ScreenKeeper& keeper) {
                if (keeper.PressIfReachable(opener)) engine::Debug::Log("Autoplay: folding the pause menu left open");
            }};
}

// The fuel station's screen stands over a mission's screens while the car is in the station, and
// a mission's details and results hold the car on its brakes: a mission that ends, or is offered,
// in a station leaves its screen under one that will not go. The way out is the pause menu's
// RESTART (a result is counted before it shows; an offer comes again).
ScreenKeeper::Rule StationOverMission(const scenes::DrivingControls& c, const scenes::MissionControls& m) {
    auto stuck = std::make_shared<Lasting>();
    const Ref<engine::GameObject> station = c.fuelStation;
    const scenes::MissionControls missions = m;
    return {"the fuel station's screen over a mission's",
            [station, missions, stuck] {
                const bool under =
                    Presses::Shown(station) &&
                    ((Presses::Shown(missions.complete) && !Presses::Reachable(missions.completeContinue)) ||
                     (Presses::Shown(missions.failed) && !Presses::Reachable(missions.failedContinue)) ||
                     (Presses::Shown(missions.details) && !Presses::Reachable(missions.accept)));
                return stuck->For(under, DrivingScreens::kMenuLeftOpen);
            },
            [c](ScreenKeeper& keeper) {
                if (!Presses::Shown(c.pauseMenu)) {
                    keeper.PressIfReachable(c.pauseMenuButton);
                } else if (keeper.PressIfReachable(c.restart)) {
                    engine::Debug::Log("Autoplay: the fuel station's screen stands over the mission's; restarting");
                }
            }};
}

}  // namespace

std::vector<ScreenKeeper::Rule> DrivingScreens::Rules(const scenes::DrivingSceneContext& scene) {
    const scenes::DrivingControls& c = scene.controls;
    const scenes::MissionControls& m = scene.missions.controls;
    return {
        OutOfFuelScreen::Rule(c),
        StationOverMission(c, m),
        LeftOpenMenu(c),
        Notice("the bonus car's notice", c.bonusCar, c.bonusCarOk, "a bonus car was unlocked for the distance driven"),
        Notice("the seat belt's reminder", c.seatBeltPanel, c.fastenBelt, "fastening the seat belt"),
        Notice("the notice that every mission is won", m.allCompleted, m.allCompletedOk,
               "every mission is won; putting the notice away"),
    };
}

}  // namespace autoplay
