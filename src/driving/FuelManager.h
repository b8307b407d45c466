#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// The player's stock of fuel cans (one gallon each, kept in the saved state) and its two labels.
// One can fills the tank; a can costs 100 coins.
class FuelManager : public engine::Component {
public:
    engine::Ref<ui::Text> FuelText;
    engine::Ref<ui::Text> FuelText2;
    // A can was asked for and the stock is short.
    engine::Event<> OnFuelNotEnough;
    // Cans were taken from the stock (the driving scene refills the tank from it).
    engine::Event<> OnFuelRefilled;
    // A can could not be bought for lack of coins.
    engine::Event<> MoneyNotEnough;
    // A can was bought.
    engine::Event<> OnSuccessBuy;

    // The stock: 5 for a new player.
    int Gallons() const;
    void UpdateUI();
    void DecreaceFuel(int gallons);
    void AddFuel(int gallons);
    // The refuel button: takes one can.
    void Refill();
    // The buy button: one can for 100 coins.
    void BuyFuel();

    void Start() override;

    static constexpr int kCanPrice = 100;
};
