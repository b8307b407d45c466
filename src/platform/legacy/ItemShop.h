#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace legacy {

class MoneyDisplay;

// The car template's parts shop. The garage points it at the car on display, so that whatever
// is bought for a car (parts, upgrades) is bought for that one. It sells rims: rim i of car c
// is bought once "⟨c⟩Ring⟨i⟩" holds 3, and "⟨c⟩RingID" holds the rim chosen for the car.
class ItemShop : public engine::Component {
public:
    enum class ItemType : int { Rim = 0, Roof = 1, Spoiler = 2 };
    // What "⟨car⟩Ring⟨i⟩" holds once the rim is bought.
    static constexpr int kBought = 3;

    // Raised with the new index whenever the shop is pointed at another car.
    engine::Event<int> onCarIndexChanged;
    // Raised with the car index after an item was bought.
    engine::Event<int> onPurchased;
    engine::Event<> onNotEnoughMoney;

    // Rim i costs ringPrices[i]; rim 0 is the car's own and free.
    std::vector<int> ringPrices;
    std::vector<engine::Ref<ui::Text>> ringPriceTexts;
    // Shown over a rim's button while the rim is not bought for the shop's car.
    std::vector<engine::Ref<engine::GameObject>> ringLocks;
    // The item the purchase window offers.
    int itemId = 0;
    ItemType itemType = ItemType::Rim;
    // The buttons that choose items; they rest while the purchase window is open.
    std::vector<engine::Ref<ui::Button>> itemButtons;
    engine::Ref<engine::GameObject> purchaseWindow;
    engine::Ref<ui::Text> purchaseText;  // what the window offers, with its price
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<MoneyDisplay> moneyDisplay;  // found in the scene when not set

    int carIndex() const { return carIndex_; }
    void SetCarIndex(int index);

    // Opens (hiding the back button, resting the item buttons) or closes the purchase window.
    void ShowPurchaseWindow(bool open);
    // The purchase window's buy button: buys the offered item for the shop's car, paid through
    // the money display. Short of coins, nothing is stored and onNotEnoughMoney is raised.
    void BuyItem();
    // Price of the offered item, or -1 when the shop has no such item.
    int OfferPrice() const;

    bool IsRingBought(int car, int ring) const;
    static std::string RingKey(int car, int ring);
    static std::string RingIdKey(int car);

private:
    MoneyDisplay* Money();
    int carIndex_ = 0;
};

}  // namespace legacy
