#include "platform/legacy/MoneyDisplay.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace legacy {

using prefs::PlayerPrefs;

void MoneyDisplay::Start() {
    if (!PlayerPrefs::HasKey(balanceKey))
        PlayerPrefs::SetInt(balanceKey, startingBalance);
    else if (!PlayerPrefs::Current().GetInt(balanceKey))
        // A value of another type reads as absent, so the player would see the starting balance
        // with nothing said; it stays stored as it is until coins are next added or spent.
        engine::Debug::LogError("the value stored under \"" + balanceKey +
                                "\" is not a whole number of 32 bits (a text, a real, a blob or a larger "
                                "integer); the balance reads as " +
                                std::to_string(startingBalance));
    Refresh();
}

void MoneyDisplay::Update() {
    // Reads are served from the storage's cache, so watching the key each frame costs little.
    if (PlayerPrefs::GetInt(balanceKey, startingBalance) != balance_) Refresh();
}

void MoneyDisplay::Refresh() {
    balance_ = PlayerPrefs::GetInt(balanceKey, startingBalance);
    Redraw();
}

void MoneyDisplay::AddCoins(int amount) {
    balance_ = PlayerPrefs::AddInt(balanceKey, amount);
    Redraw();
}

bool MoneyDisplay::Spend(int amount) {
    Refresh();
    if (amount < 0 || balance_ < amount) return false;
    Store(static_cast<std::int64_t>(balance_) - amount);
    return true;
}

std::string MoneyDisplay::Format(int balance) {
    if (balance <= 50) return text::NumberFormat::Plain(static_cast<long long>(balance));
    return text::NumberFormat::Custom(balance, "###,###,###,###");
}

void MoneyDisplay::Store(std::int64_t balance) {
    balance = std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    balance_ = static_cast<int>(balance);
    PlayerPrefs::SetInt(balanceKey, balance_);
    Redraw();
}

void MoneyDisplay::Redraw() {
    const std::string shown = Format(balance_);
    for (const auto& label : moneyTexts)
        if (label) label->text = shown;
}

}  // namespace legacy
