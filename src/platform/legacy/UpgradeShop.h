#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace legacy {

class ItemShop;
class MoneyDisplay;

// Sells the five upgrade levels of the car the item shop points at, for coins. Levels are
// stored per car index under "Engine", "Speed", "Brake", "Nitro" and "FuelTank" followed by the
// index ("Speed3"), from 0 up to kMaxLevel, and shown out of 10.
class UpgradeShop : public engine::Component {
public:
    enum class Upgrade { Engine = 0, Speed = 1, Brake = 2, Nitro = 3, FuelTank = 4 };
    static constexpr int kUpgradeCount = 5;
    static constexpr int kMaxLevel = 10;

    engine::Ref<ItemShop> itemShop;          // found in the scene when not set
    engine::Ref<MoneyDisplay> moneyDisplay;  // found in the scene when not set
    // The price of level 1; each further level costs one more step of it (level n: n × base).
    std::array<int, kUpgradeCount> basePrices = {400, 500, 250, 300, 200};
    std::array<engine::Ref<ui::Text>, kUpgradeCount> levelTexts;  // "3/10"
    std::array<engine::Ref<ui::Text>, kUpgradeCount> priceTexts;  // the next level's price, or "MAX"

    // Raised with the car index after a level was bought.
    engine::Event<int> onUpgraded;
    // Raised when the coins do not cover the next level.
    engine::Event<> onNotEnoughMoney;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Scene action of the five buy buttons (0 engine ... 4 fuel tank).
    void BuyUpgrade(int upgrade);
    // True when the level was bought.
    bool Buy(Upgrade upgrade);

    int carIndex() const;
    // The stored level of the shop's car, read within 0..kMaxLevel.
    int Level(Upgrade upgrade) const;
    // The one reading of a stored level, for every reader (the shop, the garage's bars, the car
    // on the road): absent is 0, and a value outside 0..kMaxLevel counts as the nearest level.
    static int StoredLevel(Upgrade upgrade, int carIndex);
    bool IsMaxed(Upgrade upgrade) const { return Level(upgrade) >= kMaxLevel; }
    // What the next level costs.
    int Price(Upgrade upgrade) const;
    void UpdateUI();

    static std::string_view KeyPrefix(Upgrade upgrade);
    static std::string LevelKey(Upgrade upgrade, int carIndex);

private:
    void OnCarIndexChanged(int index);
    void FindCollaborators();
    bool listening_ = false;
};

}  // namespace legacy
