/*
 * Keeps the number of fuel cans in the saved preferences and holds no copy of its own: a change
 * reads the stock, writes it back and then redraws the labels. Refill and BuyFuel go through
 * DecreaceFuel and AddFuel, and the events report how taking or buying ended.
 */
#include "driving/FuelManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Text.h"

int FuelManager::Gallons() const { return PrefsStore::GetInt(PrefKeys::FUEL_KEY, kDefaultGallons); }

void FuelManager::Start() { UpdateUI(); }

void FuelManager::UpdateUI() {
    ui::Text* text = FuelText.get();
    if (!text) return;
    const std::string gallons = std::to_string(Gallons());
    text->text = gallons;
    if (ui::Text* second = FuelText2.get()) second->text = gallons;
}

void FuelManager::DecreaceFuel(int gallons) {
    // A negative take would add cans and report a refill.
    if (gallons < 0) {
        engine::Debug::LogError("Cannot take " + std::to_string(gallons) + " fuel cans");
        return;
    }
    const int stock = Gallons();
    // Taking the whole stock is allowed: 5 of 5 leaves 0, while 6 of 5 changes nothing and raises
    // OnFuelNotEnough.
    if (stock < gallons) {
        OnFuelNotEnough.Invoke();
        return;
    }
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, stock - gallons);
    UpdateUI();
    // Raised after the save, so a listener that asks for Gallons() gets the reduced count.
    OnFuelRefilled.Invoke();
}

void FuelManager::AddFuel(int gallons) {
    if (gallons < 0) {
        engine::Debug::LogError("Cannot add " + std::to_string(gallons) + " fuel cans");
        return;
    }
    // The stock saturates rather than wrapping round to a negative count.
    const std::int64_t sum = static_cast<std::int64_t>(Gallons()) + gallons;
    // With 2147483647 cans stored, adding 1 gives 2147483648, which fits the 64-bit sum and is
    // then cut back to the 32-bit maximum.
    const std::int64_t most = std::numeric_limits<std::int32_t>::max();
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, static_cast<std::int32_t>(sum > most ? most : sum));
    UpdateUI();
}

void FuelManager::Refill() { DecreaceFuel(1); }

void FuelManager::BuyFuel() {
    const int coins = PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0);
    // Exactly 100 coins are enough and leave 0.
    if (coins >= kCanPrice) {
        PrefsStore::SetInt(PrefKeys::MONEY_KEY, coins - kCanPrice);
        AddFuel(1);
        OnSuccessBuy.Invoke();
    } else {
        MoneyNotEnough.Invoke();
    }
}
