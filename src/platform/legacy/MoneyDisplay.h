#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace legacy {

// The coin counter of the car template: keeps a cached copy of the balance stored under its
// balance key and draws it into its labels. The first start on a fresh install writes the
// starting balance. Coins are also granted behind its back (rewarded ads, purchases, daily
// rewards write the key directly), so every change starts from the stored balance, never from
// the cached copy, and the labels follow a stored change by the next frame.
class MoneyDisplay : public engine::Component {
public:
    // Must name the game's coin balance ("Coins").
    std::string balanceKey = "Coins";
    int startingBalance = 1000;
    std::vector<engine::Ref<ui::Text>> moneyTexts;

    void Start() override;
    void Update() override;

    // Rereads the stored balance and redraws.
    void Refresh();
    // Adds to the stored balance (reread first), stores the sum and redraws. The sum stops at
    // the int limits instead of wrapping to the other sign (PlayerPrefs::AddInt).
    void AddCoins(int amount);
    // Takes `amount` from the stored balance if it is there; false (and nothing changed) when
    // the balance is short or the amount is negative.
    bool Spend(int amount);

    int cachedBalance() const { return balance_; }

    // At most 50 as a plain integer, larger balances grouped by thousands ("1,250").
    static std::string Format(int balance);

private:
    void Store(std::int64_t balance);
    void Redraw();
    int balance_ = 0;
};

}  // namespace legacy
