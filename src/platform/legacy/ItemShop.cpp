/*
 * Sells rims for the car it points at: the offer is priced from a list, paid through the money
 * display and stored in the preferences as both owned and chosen. Listeners are told of a car
 * change or a purchase only after the new state is in place.
 */
#include "platform/legacy/ItemShop.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace legacy {

using prefs::PlayerPrefs;

void ItemShop::SetCarIndex(int index) {
    if (index == carIndex_) return;
    carIndex_ = index;
    onCarIndexChanged.Invoke(index);
}

void ItemShop::ShowPurchaseWindow(bool open) {
    if (purchaseWindow) purchaseWindow->SetActive(open);
    if (backButton) backButton->SetActive(!open);
    for (const auto& button : itemButtons)
        if (button) button->SetInteractable(!open);
    if (open && purchaseText)
        purchaseText->text = "RIM " + std::to_string(itemId) + ": " + std::to_string(OfferPrice());
}

int ItemShop::OfferPrice() const {
    if (itemType != ItemType::Rim || itemId < 0 || itemId >= static_cast<int>(ringPrices.size())) return -1;
    return ringPrices[itemId];
}

void ItemShop::BuyItem() {
    const int price = OfferPrice();
    if (price < 0) {
        // Roofs and spoilers are template parts this game's cars do not carry.
        engine::Debug::LogError("The shop sells no item " + std::to_string(itemId) + " of type " +
                                std::to_string(static_cast<int>(itemType)));
        ShowPurchaseWindow(false);
        return;
    }
    if (IsRingBought(carIndex_, itemId)) {  // a second press of the window's button
        ShowPurchaseWindow(false);
        return;
    }
    MoneyDisplay* money = Money();
    // Spend checks the balance and takes the coins in one call, so it has to come after the
    // ownership test; otherwise a second press would pay again.
    if (!money || !money->Spend(price)) {
        onNotEnoughMoney.Invoke();
        return;
    }
    PlayerPrefs::SetInt(RingKey(carIndex_, itemId), kBought);
    PlayerPrefs::SetInt(RingIdKey(carIndex_), itemId);
    ShowPurchaseWindow(false);
    onPurchased.Invoke(carIndex_);
}

bool ItemShop::IsRingBought(int car, int ring) const {
    // Rim 0 needs no stored entry, so with it on offer BuyItem just closes the window and charges
    // nothing.
    return ring == 0 || PlayerPrefs::GetInt(RingKey(car, ring), 0) == kBought;
}

// Car 2 with rim 3 gives "2Ring3".
std::string ItemShop::RingKey(int car, int ring) { return std::to_string(car) + "Ring" + std::to_string(ring); }

std::string ItemShop::RingIdKey(int car) { return std::to_string(car) + "RingID"; }

MoneyDisplay* ItemShop::Money() {
    if (!moneyDisplay) moneyDisplay = engine::FindObjectOfType<MoneyDisplay>(true);
    return moneyDisplay.get();
}

}  // namespace legacy
