#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "scenes/BuiltScene.h"
#include "scenes/GameScenes.h"

class UIAfterPurchase;
namespace engine {
class GameObject;
}

namespace autoplay {

class Hand;
class HouseAdAutoplay;
class ScreenKeeper;

// The scripted player as a whole (`--autoplay`). It attaches to the game through one hook, the
// scenes' onBuilt: as each scene is built it takes the controls the scene publishes and puts
// its players for that scene to work (the garage's visit, the missions, free drive) beside a
// keeper for the screens that come up by themselves. Everything they do reaches the game through
// the player's input (the hands), so the scenes are the same with and without it. It lives on a
// persistent object of its own, with its run-long parts: the account of the ads, the eye on the
// house ad, the store's once-per-player shopping.
//
// A watchdog: when nothing moves on (no mission offered, started or ended, no scene loaded, no
// reward or purchase) for `watchdogSeconds` of game time while missions remain, it logs what is
// on the screen and ends the run with status 1, so a stall never passes for a good run.
class Director : public engine::Component {
public:
    // Puts a director into the running engine (or finds the one there) and wires it to
    // `options`' onBuilt. `hands` are what its players press and drive with.
    static Director* Attach(scenes::GameScenes::Options& options, std::shared_ptr<Hand> hands);

    std::shared_ptr<Hand> hand;
    // Seconds without progress that stop the run. Time while the window has lost the focus or is
    // minimised does not count (the player is away); a pause the game's own menu holds does.
    float watchdogSeconds = 600.0f;

    // 0 while all is well; 1 once the watchdog fired. Kept past the director's end.
    std::shared_ptr<const int> exitStatus() const { return exitStatus_; }

    // Something moved on: `what` in the log of the watchdog.
    void Progress(const std::string& what);

    // Run-long choices of the players.
    bool settingsChanged = false;  // once per run: the settings and volume
    bool shopping = false;         // the store's shopping is under way
    bool shopped = false;          // the store's shopping is done this run

    void SceneBuilt(const scenes::BuiltScene& scene);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildGaragePlayers(const scenes::GarageSceneControls& garage, engine::GameObject& stage);
    void BuildDrivingPlayers(const scenes::DrivingSceneContext& driving, engine::GameObject& stage);
    ScreenKeeper* MakeKeeper(engine::GameObject& stage);
    engine::GameObject& NewStage(const char* name);
    bool MissionsRemain() const;
    bool Away() const;
    void Stalled();
    // A listener that counts a reward as progress.
    std::function<void()> Granted();

    std::shared_ptr<int> exitStatus_ = std::make_shared<int>(0);
    engine::Ref<engine::GameObject> stage_;
    engine::Ref<HouseAdAutoplay> houseAd_;
    engine::Ref<UIAfterPurchase> afterPurchase_;
    int missionsTotal_ = -1;  // unknown until the driving scene is built
    float sinceProgress_ = 0.0f;
    std::string lastProgress_ = "the start";
    bool subscribed_ = false;
    std::uint64_t missionWatch_ = 0, rewardWatch_ = 0, coinsWatch_ = 0, vipWatch_ = 0;
};

}  // namespace autoplay
