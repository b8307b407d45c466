/*
 * Keeps one scripted player alive across scenes and builds the components that play each scene as
 * it loads. Attach hooks SceneBuilt into the scene options; SceneBuilt removes the last scene's
 * stage and fills a new one, whose players share one hand. Progress is the common sign of life:
 * the game's signals, granted rewards and the missions player report to it, and Update adds up the
 * time since. Too long without it, with missions left, ends the run as failed in Stalled. Flags
 * such as shopped and settingsChanged carry over from scene to scene.
 */
#include "autoplay/Director.h"

#include "ads/AdmobManager.h"
#include "autoplay/AdsAutoplayLog.h"
#include "autoplay/AutoDriver.h"
#include "autoplay/DailyVisitAutoplay.h"
#include "autoplay/DrivingAutoplay.h"
#include "autoplay/DrivingScreens.h"
#include "autoplay/GarageAutoplay.h"
#include "autoplay/GarageExtrasAutoplay.h"
#include "autoplay/Hand.h"
#include "autoplay/HouseAdAutoplay.h"
#include "autoplay/MenuFrameAutoplay.h"
#include "autoplay/MissionAutoplay.h"
#include "autoplay/NetworkAdWatch.h"
#include "autoplay/PurchaseScreens.h"
#include "autoplay/RewardLog.h"
#include "autoplay/ScreenKeeper.h"
#include "autoplay/ScreenSearch.h"
#include "autoplay/ShoppingTrip.h"
#include "autoplay/StoreAutoplay.h"
#include "core/SavedKeys.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/Time.h"
#include "purchases/InAppResults.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/garage/GarageSceneControls.h"

namespace autoplay {

namespace {

using engine::Debug;
using engine::GameObject;
using engine::Ref;

}  // namespace

Director* Director::Attach(scenes::GameScenes::Options& options, std::shared_ptr<Hand> hands) {
    // One player to a game: scenes registered again are played by the one already there.
    Director* director = engine::FindObjectOfType<Director>();
    if (!director) {
        GameObject* holder = GameObject::Create("Director");
        // The holder outlives scene changes, and with it the house ad player and the ads log,
        // which must last the run.
        engine::Engine::DontDestroyOnLoad(holder);
        director = holder->AddComponent<Director>();
        director->hand = std::move(hands);
        director->houseAd_ = holder->AddComponent<HouseAdAutoplay>();
        holder->AddComponent<AdsAutoplayLog>();
    }
    const Ref<Director> self = director;
    // Set on each call, so newly registered scenes report to the director already there; hands
    // from a later call are not taken.
    options.onBuilt = [self](const scenes::BuiltScene& scene) {
        if (self) self->SceneBuilt(scene);
    };
    return director;
}

void Director::Start() {
    // What the game reports by itself counts as progress; what only the players see, they tell.
    const Ref<Director> self = this;
    missionWatch_ = MissionsManager::OnMissionEnded.Subscribe([self](bool won) {
        if (self) self->Progress(won ? "a mission won" : "a mission lost");
    });
    rewardWatch_ = AdmobManager::OnUserRewarded.Subscribe([self](CustomReward::Rewards, double) {
        if (self) self->Progress("a reward");
    });
    coinsWatch_ = InAppResults::OnCoinsPurchased.Subscribe([self](int) {
        if (self) self->Progress("a coin pack bought");
    });
    vipWatch_ = InAppResults::OnVipPurchased.Subscribe([self] {
        if (self) self->Progress("the VIP pass bought");
    });
    subscribed_ = true;
}

void Director::OnDestroy() {
    // Without Start there are no handles to give back to the class-wide signals.
    if (!subscribed_) return;
    MissionsManager::OnMissionEnded.Unsubscribe(missionWatch_);
    AdmobManager::OnUserRewarded.Unsubscribe(rewardWatch_);
    InAppResults::OnCoinsPurchased.Unsubscribe(coinsWatch_);
    InAppResults::OnVipPurchased.Unsubscribe(vipWatch_);
}

void Director::Progress(const std::string& what) {
    sinceProgress_ = 0.0f;
    lastProgress_ = what;
}

void Director::SceneBuilt(const scenes::BuiltScene& scene) {
    // Loading a scene restarts the watchdog's clock. The old stage is then removed before the new
    // one is built, so that two sets of players do not work the same hand.
    Progress(scene.garage ? "the garage loaded" : "the driving scene loaded");
    // The last scene's players go with it; their scene is gone already.
    if (stage_) engine::Object::DestroyImmediate(stage_.get());
    if (scene.garage) BuildGaragePlayers(*scene.garage, NewStage("GaragePlayers"));
    if (scene.driving) BuildDrivingPlayers(*scene.driving, NewStage("DrivingPlayers"));
}

GameObject& Director::NewStage(const char* name) {
    GameObject* stage = GameObject::Create(name, transform());
    stage_ = stage;
    return *stage;
}

ScreenKeeper* Director::MakeKeeper(GameObject& stage) {
    auto* keeper = stage.AddComponent<ScreenKeeper>();
    keeper->hand = hand;
    const Ref<Director> self = this;
    // Both scenes start from these two rules; the builders then put the network ad's rule in
    // front, and the driving scene adds its own at the end. The purchase rule is given a function
    // because shopping changes after the rule is made.
    keeper->rules = {houseAd_->Rule(),
                     PurchaseScreens::Rule(afterPurchase_, [self] { return self && self->shopping; })};
    return keeper;
}

std::function<void()> Director::Granted() {
    const Ref<Director> self = this;
    return [self] {
        if (self) self->Progress("a reward");
    };
}

void Director::BuildGaragePlayers(const scenes::GarageSceneControls& g, GameObject& stage) {
    // The house ad and the screens after a purchase live through the run: the first scene's stay.
    if (!houseAd_->controls.layer) houseAd_->controls = g.houseAd;
    // Has to be in place before MakeKeeper below, which passes it to the purchase rule.
    if (!afterPurchase_) afterPurchase_ = g.store.afterPurchase;
    RewardLog::Watch(g.garage.freeCanAd, "the garage's free-can ad button", Granted());
    RewardLog::Watch(g.garage.coinsAd, "the garage's coins ad button", Granted());

    ScreenKeeper* keeper = MakeKeeper(stage);
    keeper->rules.insert(keeper->rules.begin(), NetworkAdWatch::Rule(g.frame.adOverlay));

    auto* frame = stage.AddComponent<MenuFrameAutoplay>();
    frame->controls = g.frame;
    frame->hand = hand;
    auto* extras = stage.AddComponent<GarageExtrasAutoplay>();
    extras->controls = g.extras;
    extras->hand = hand;
    auto* garage = stage.AddComponent<GarageAutoplay>();
    garage->controls = g.garage;
    garage->garage = g.menu;
    garage->money = g.money;
    garage->fuel = g.fuel;
    garage->upgrades = g.upgrades;
    garage->hand = hand;

    const Ref<MenuFrameAutoplay> f = frame;
    const Ref<GarageExtrasAutoplay> e = extras;
    const Ref<Director> self = this;
    // Each step checks its player first, since the stage can be gone by the time it runs. The
    // steps are coroutines whose captures live in the stored function, so openingSteps must keep
    // its entries while one is running.
    garage->openingSteps = {
        [f]() -> engine::Routine {
            if (f) co_await f->AnswerConsent();
        },
        [f]() -> engine::Routine {
            if (f) co_await f->Register();
        },
        [e]() -> engine::Routine {
            if (e) co_await e->Rewards();
        },
        [f, self]() -> engine::Routine {
            // Once per run: coming back after a drive the player leaves the settings alone.
            if (!f || !self || self->settingsChanged) co_return;
            // Set before the wait, so that a visit cut short by a scene change does not start the
            // settings again.
            self->settingsChanged = true;
            co_await f->ChangeSettings();
        },
    };
    if (StoreAutoplay::Due() && !shopped) {
        auto* store = stage.AddComponent<StoreAutoplay>();
        store->controls = g.store;
        store->hand = hand;
        // Shopping holds from the opening step until the store player reports it is done; shopped
        // then keeps later scenes from adding a store player or a shopping trip.
        store->done = [self] {
            if (!self) return;
            self->shopping = false;
            self->shopped = true;
        };
        const Ref<StoreAutoplay> s = store;
        garage->openingSteps.push_back([s, self]() -> engine::Routine {
            if (!s || !self) co_return;
            self->shopping = true;
            co_await s->Shop();
        });
    }
    garage->garageSteps = {[e]() -> engine::Routine {
        if (e) co_await e->Looks();
    }};
}

void Director::BuildDrivingPlayers(const scenes::DrivingSceneContext& d, GameObject& stage) {
    // Kept after the scene goes, because the watchdog also asks for it in the garage.
    if (d.missions.manager) missionsTotal_ = static_cast<int>(d.missions.manager->missions.size());
    RewardLog::Watch(d.controls.freeCanAd, "the out-of-fuel screen's free-can ad button", Granted());
    RewardLog::Watch(d.controls.coinsAd, "the pause menu's coins ad button", Granted());

    ScreenKeeper* keeper = MakeKeeper(stage);
    keeper->rules.insert(keeper->rules.begin(), NetworkAdWatch::Rule(d.adOverlay));
    for (ScreenKeeper::Rule& rule : DrivingScreens::Rules(d)) keeper->rules.push_back(std::move(rule));

    auto* driver = stage.AddComponent<AutoDriver>();
    driver->controls = d.controls;
    driver->hand = hand;
    // The driver asks the keeper each frame whether a screen is up, so the keeper has to be made
    // first.
    driver->keeper = keeper;

    auto* freeDrive = stage.AddComponent<DrivingAutoplay>();
    freeDrive->controls = d.controls;
    freeDrive->hand = hand;
    freeDrive->driver = driver;
    freeDrive->distance = d.driveCalculator;
    freeDrive->fuel = d.fuel;
    for (const auto& waypoint : d.roadWaypoints)
        if (waypoint) freeDrive->route.push_back(waypoint->transform()->position());

    auto* missions = stage.AddComponent<MissionAutoplay>();
    missions->guide = d.missions;
    missions->driver = driver;
    missions->controls = d.controls;
    missions->hand = hand;
    missions->healthBar = d.healthBar;
    missions->arrow = engine::FindObjectOfType<DirectionalArrow>(true);
    const Ref<Director> self = this;
    missions->progress = [self](const std::string& what) {
        if (self) self->Progress(what);
    };

    auto* daily = stage.AddComponent<DailyVisitAutoplay>();
    daily->controls = d.controls;
    daily->hand = hand;
    if (!shopped) {
        auto* trip = stage.AddComponent<ShoppingTrip>();
        trip->controls = d.controls;
        trip->hand = hand;
    }
}

// A total below zero counts as missions left. With 5 missions, a saved value of 4 gives true and 5
// gives false.
bool Director::MissionsRemain() const { return missionsTotal_ < 0 || SavedKeys::NextMission.Read() < missionsTotal_; }

// A window out of focus or minimised holds the pause itself, and the watchdog does not count that
// time as a stall.
bool Director::Away() const {
    return engine::GamePause::IsHeldBy(engine::GamePause::Source::WindowFocus) ||
           engine::GamePause::IsHeldBy(engine::GamePause::Source::WindowMinimised);
}

void Director::Update() {
    // A status other than 0 means the run has already failed, so Stalled reports once and not on
    // each frame until the game quits.
    if (*exitStatus_ != 0 || Away()) return;
    // Unscaled, so a pause that no player ends still runs the clock up; scaled time would stand
    // still at a time scale of zero.
    sinceProgress_ += engine::Time::unscaledDeltaTime();
    if (sinceProgress_ >= watchdogSeconds && MissionsRemain()) Stalled();
}

void Director::Stalled() {
    // The report names the screen the keeper is on and the buttons on offer, since those show
    // where the players got held up; either the stage or its keeper may be absent.
    const ScreenKeeper* keeper = stage_ ? stage_->GetComponent<ScreenKeeper>() : nullptr;
    const ScreenKeeper::Rule* up = keeper ? keeper->Applying() : nullptr;
    Debug::LogError(
        "Autoplay: stalled: nothing has moved on for " + std::to_string(static_cast<int>(sinceProgress_)) +
        " s of game time since " + lastProgress_ + ", with missions left; on the screen: " +
        (up ? up->name + "; " : std::string()) + "it offers " + ScreenSearch::Pressable() +
        (engine::GamePause::IsPaused() ? "; the game is paused (" + engine::GamePause::Holders() + ")" : ""));
    *exitStatus_ = 1;
    engine::Application::Quit();
}

}  // namespace autoplay
