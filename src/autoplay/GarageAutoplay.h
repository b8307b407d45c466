#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/GarageControls.h"

class CarUiButton;
class FuelManager;
class MenuManager;
namespace legacy {
class MoneyDisplay;
class UpgradeShop;
}  // namespace legacy
namespace ui {
class Selectable;
}

namespace autoplay {

class Hand;

// The scripted player of the garage: presses the garage's own buttons as a player would (reports
// its coins, fuel and cars, browses the classes, buys the cheapest car it can afford, selects it,
// buys an upgrade and starts the missions) and logs each step in plain lines. What the main menu
// asks first (consent, a name, the day's rewards, the store) and what the garage offers beside
// (skins, rims) are steps the director adds, run in turn.
class GarageAutoplay : public engine::Component {
public:
    scenes::GarageControls controls;
    engine::Ref<MenuManager> garage;
    engine::Ref<legacy::MoneyDisplay> money;
    engine::Ref<legacy::UpgradeShop> upgrades;
    engine::Ref<FuelManager> fuel;
    std::shared_ptr<Hand> hand;
    // Game seconds between two presses, so that panels and bars show as they would to a player.
    float pause = 1.0f;
    using Step = std::function<engine::Routine()>;
    // On the main menu, before the garage is opened.
    std::vector<Step> openingSteps;
    // In the garage, once it is open.
    std::vector<Step> garageSteps;
    // Unscaled seconds between two tries at a rewarded ad for a fuel can, once out of cans and
    // coins in the garage.
    float adRetryEvery = 120.0f;

    void Start() override;
    // Says so when the press on PLAY that leaves for the road lands.
    void LateUpdate() override;

private:
    engine::Routine Play();
    void Report();
    engine::Routine BrowseClasses();
    // The button of the cheapest car for sale within the coins, or nullptr.
    CarUiButton* CheapestAffordable() const;
    engine::Routine Buy(engine::Ref<CarUiButton> offer, engine::Ref<CarUiButton>* bought);
    engine::Routine Select(engine::Ref<CarUiButton> car);
    engine::Routine BuyUpgrade();
    engine::Routine StartMissions();
    // Out of cans and coins: watches rewarded ads until one grants a can.
    engine::Routine WatchAdForCan();
    engine::Routine Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed = nullptr);
    static constexpr int kAdAttempts = 4;
    static constexpr float kAdWait = 45.0f;
    int Coins() const;
    std::string ShownCarName() const;
    bool leaving_ = false;  // PLAY is being pressed
};

}  // namespace autoplay
