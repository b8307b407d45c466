#include "driving/FuelManager.h"

#include <string>

#include "core/SavedKeys.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Text.h"

int FuelManager::Gallons() const { return SavedKeys::FuelGallons.Read(); }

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
    if (stock < gallons) {
        OnFuelNotEnough.Invoke();
        return;
    }
    SavedKeys::FuelGallons.Write(stock - gallons);
    UpdateUI();
    OnFuelRefilled.Invoke();
}

void FuelManager::AddFuel(int gallons) {
    if (gallons < 0) {
        engine::Debug::LogError("Cannot add " + std::to_string(gallons) + " fuel cans");
        return;
    }
    // From the stock as read (5 on a fresh install, which the add alone would count as 0); the
    // sum is held at the int limit rather than wrapping round to a negative count.
    SavedKeys::FuelGallons.Write(Gallons());
    SavedKeys::FuelGallons.Add(gallons);
    UpdateUI();
}

void FuelManager::Refill() { DecreaceFuel(1); }

void FuelManager::BuyFuel() {
    const int coins = SavedKeys::Coins.Read();
    if (coins >= kCanPrice) {
        SavedKeys::Coins.Write(coins - kCanPrice);
        AddFuel(1);
        OnSuccessBuy.Invoke();
    } else {
        MoneyNotEnough.Invoke();
    }
}
