#pragma once
#include <functional>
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

namespace scenes {

// The scripted player of the garage: presses the garage's own buttons as a player would
// (reports its coins, fuel and cars, browses the classes, buys the cheapest car it can afford,
// selects it, buys an upgrade and starts the missions) and logs each step in plain lines.
class GarageAutoplay : public engine::Component {
public:
    GarageControls controls;
    engine::Ref<MenuManager> garage;
    engine::Ref<legacy::MoneyDisplay> money;
    engine::Ref<legacy::UpgradeShop> upgrades;
    engine::Ref<FuelManager> fuel;
    // Game seconds between two presses, so that panels and bars show as they would to a player.
    float pause = 1.0f;
    // Steps other garage builders add (rewards, looks, ...), run in turn once the garage is open.
    std::vector<std::function<engine::Routine()>> extraSteps;

    void Start() override;

private:
    engine::Routine Play();
    void Report();
    void BrowseClasses();
    // The button of the cheapest car for sale within the coins, or nullptr.
    CarUiButton* CheapestAffordable() const;
    // Returns the bought car's button, or nullptr.
    CarUiButton* Buy(CarUiButton* offer);
    void Select(CarUiButton* car);
    void BuyUpgrade();
    engine::Routine StartMissions();
    // Out of cans and coins: watches rewarded ads until one grants a can.
    engine::Routine WatchAdForCan();
    static constexpr int kAdAttempts = 4;
    static constexpr float kAdWait = 45.0f;
    bool Press(const engine::Ref<ui::Button>& button, const std::string& what);
    int Coins() const;
    std::string ShownCarName() const;
};

}  // namespace scenes
