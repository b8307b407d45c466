/*
 * Sells upgrade levels for the item shop's current car and keeps the level and price labels in
 * step with what is stored. No level is cached: each price, limit test and label reads the
 * preferences again, so a car change needs only a redraw. The shop listens for that change while
 * enabled, and a purchase goes through the money display before the new level is written.
 */
#include "platform/legacy/UpgradeShop.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace legacy {

namespace {
// Both tables are indexed by the numeric value of Upgrade, so their order must match the enum.
// These words are part of the saved keys, and changing one would orphan the levels stored under
// it.
constexpr std::string_view kPrefixes[UpgradeShop::kUpgradeCount] = {"Engine", "Speed", "Brake", "Nitro", "FuelTank"};
constexpr std::string_view kNames[UpgradeShop::kUpgradeCount] = {"engine", "speed", "brake", "nitro", "fuel tank"};
}  // namespace

void UpgradeShop::OnEnable() {
    FindCollaborators();
    // The flag keeps a repeated enable from adding the listener twice, which would redraw twice
    // for each car change.
    if (itemShop && !listening_) {
        itemShop->onCarIndexChanged.AddListener(this, &UpgradeShop::OnCarIndexChanged);
        listening_ = true;
    }
}

void UpgradeShop::OnDisable() {
    if (itemShop && listening_) itemShop->onCarIndexChanged.RemoveListener(this, &UpgradeShop::OnCarIndexChanged);
    listening_ = false;
}

void UpgradeShop::Start() { UpdateUI(); }

void UpgradeShop::BuyUpgrade(int upgrade) {
    if (upgrade < 0 || upgrade >= kUpgradeCount) {
        engine::Debug::LogError("There is no upgrade number " + std::to_string(upgrade));
        return;
    }
    Buy(static_cast<Upgrade>(upgrade));
}

bool UpgradeShop::Buy(Upgrade upgrade) {
    FindCollaborators();
    if (!itemShop || !moneyDisplay) {
        engine::Debug::LogError("The upgrade shop needs an item shop and a money display in the scene");
        return false;
    }
    if (IsMaxed(upgrade)) return false;
    // Worked out before paying, from the same stored level as the price. An engine at level 3 goes
    // to level 4 for 400 × 4 = 1600 coins.
    const int next = Level(upgrade) + 1;
    if (!moneyDisplay->Spend(Price(upgrade))) {
        onNotEnoughMoney.Invoke();
        return false;
    }
    const int car = carIndex();
    prefs::PlayerPrefs::SetInt(LevelKey(upgrade, car), next);
    engine::Debug::Log("Upgraded " + std::string(kNames[static_cast<int>(upgrade)]) + " of car " + std::to_string(car) +
                       " to level " + std::to_string(next));
    UpdateUI();
    onUpgraded.Invoke(car);
    return true;
}

int UpgradeShop::carIndex() const { return itemShop ? itemShop->carIndex() : 0; }

int UpgradeShop::Level(Upgrade upgrade) const { return StoredLevel(upgrade, carIndex()); }

int UpgradeShop::StoredLevel(Upgrade upgrade, int carIndex) {
    // A stored 14 reads as 10 and a stored -2 as 0, so prices and labels stay within the level
    // range.
    return std::clamp(prefs::PlayerPrefs::GetInt(LevelKey(upgrade, carIndex), 0), 0, kMaxLevel);
}

int UpgradeShop::Price(Upgrade upgrade) const { return basePrices[static_cast<int>(upgrade)] * (Level(upgrade) + 1); }

void UpgradeShop::UpdateUI() {
    for (int i = 0; i < kUpgradeCount; ++i) {
        const auto upgrade = static_cast<Upgrade>(i);
        if (levelTexts[i]) levelTexts[i]->text = std::to_string(Level(upgrade)) + "/" + std::to_string(kMaxLevel);
        if (priceTexts[i])
            priceTexts[i]->text =
                IsMaxed(upgrade) ? "MAX" : text::NumberFormat::Plain(static_cast<long long>(Price(upgrade)));
    }
}

std::string_view UpgradeShop::KeyPrefix(Upgrade upgrade) { return kPrefixes[static_cast<int>(upgrade)]; }

std::string UpgradeShop::LevelKey(Upgrade upgrade, int carIndex) {
    return std::string(KeyPrefix(upgrade)) + std::to_string(carIndex);
}

void UpgradeShop::OnCarIndexChanged(int) { UpdateUI(); }

void UpgradeShop::FindCollaborators() {
    if (!itemShop) itemShop = engine::FindObjectOfType<ItemShop>(true);
    if (!moneyDisplay) moneyDisplay = engine::FindObjectOfType<MoneyDisplay>(true);
}

}  // namespace legacy
