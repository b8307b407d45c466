/*
 * Plays through the garage as one coroutine: open it, run the extra steps, browse, buy and select
 * a car, buy an upgrade, start the missions. A press tells only whether the click was made, so the
 * outcome is read afterwards from panels, saved values and the coin balance. A garage that cannot
 * be opened ends the run, while a car or upgrade that could not be bought does not. The garage
 * reference is checked once at the start, and the later steps rely on that check.
 */
#include "scenes/autoplay/GarageAutoplay.h"

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/FuelManager.h"
#include "garage/CarUiButton.h"
#include "garage/MenuManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/Button.h"
#include "scenes/autoplay/AutoplayPress.h"

namespace scenes {

namespace {

using engine::Debug;
using legacy::UpgradeShop;

// Indexed by the value of UpgradeShop::Upgrade, so the names must keep that enum's order.
constexpr const char* kUpgradeNames[UpgradeShop::kUpgradeCount] = {"engine", "speed", "brake", "nitro", "fuel tank"};

std::string CoinsText(int coins) { return legacy::MoneyDisplay::Format(coins) + " coins"; }

// A missing panel counts as hidden, and so does one whose parent is inactive.
bool IsShown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

void GarageAutoplay::Start() { StartRoutine(Play()); }

engine::Routine GarageAutoplay::Play() {
    co_await engine::WaitForSeconds(pause);
    if (!garage) {
        Debug::LogError("Autoplay: there is no garage in this scene");
        co_return;
    }
    Report();
    if (!Press(controls.openGarage, "the garage")) co_return;
    Debug::Log("Autoplay: in the garage with " + ShownCarName());
    co_await engine::WaitForSeconds(pause);
    // Each step runs to its end before the next begins. They come before the shopping, so coins
    // they earn or spend count when a car is chosen.
    for (const auto& step : extraSteps) co_await step();

    BrowseClasses();
    co_await engine::WaitForSeconds(pause);

    // Stays null when nothing was affordable or the purchase failed. Selecting is then skipped,
    // and the upgrade goes to the car already shown.
    CarUiButton* bought = nullptr;
    if (CarUiButton* offer = CheapestAffordable()) {
        bought = Buy(offer);
    } else {
        Debug::Log("Autoplay: no car for sale within " + CoinsText(Coins()));
    }
    co_await engine::WaitForSeconds(pause);

    if (bought) {
        Select(bought);
        co_await engine::WaitForSeconds(pause);
    }
    BuyUpgrade();
    // Long enough for the bars to fill one after another.
    co_await engine::WaitForSeconds(pause + 1.0f);
    co_await StartMissions();
}

void GarageAutoplay::Report() {
    const int total = static_cast<int>(garage->CarsUI.size());
    Debug::Log("Autoplay: coins " + std::to_string(Coins()) + ", fuel " + std::to_string(fuel ? fuel->Gallons() : 0) +
               ", owned cars " + std::to_string(MenuManager::GetUnlockedCarsCount()) + "/" + std::to_string(total));
}

void GarageAutoplay::BrowseClasses() {
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        const auto carClass = static_cast<CarObject::CarClasses>(i);
        const std::string label = CarObject::ClassLabel(carClass);
        const auto& button = controls.classes[i];
        if (!button || !button->IsInteractable()) {
            Debug::Log("Autoplay: " + label + ": every car is owned");
            continue;
        }
        Press(button, label);
        int forSale = 0;
        int cheapest = 0;
        for (const auto& car : garage->CarsUI) {
            if (!car || car->CarClass != carClass || !car->IsLocked()) continue;
            // The test for the first match is needed because cheapest starts at 0, which no
            // positive price would beat. Prices of 500, 300 and 400 give 500, 300, 300.
            if (forSale == 0 || car->price() < cheapest) cheapest = car->price();
            ++forSale;
        }
        Debug::Log("Autoplay: " + label + ": " + std::to_string(forSale) + " cars for sale, from " + CoinsText(cheapest));
    }
}

// A price equal to the balance still qualifies, and of two equal prices the earlier car wins. With
// 1000 coins and prices of 1200, 800 and 600, the first is passed over, the second is taken and
// the third replaces it.
CarUiButton* GarageAutoplay::CheapestAffordable() const {
    const int coins = Coins();
    CarUiButton* best = nullptr;
    for (const auto& car : garage->CarsUI)
        if (car && car->IsLocked() && car->price() <= coins && (!best || car->price() < best->price())) best = car.get();
    return best;
}

CarUiButton* GarageAutoplay::Buy(CarUiButton* offer) {
    // Name and price are copied before any click, so the messages below do not depend on the
    // button or on what the purchase changes.
    const std::string name = offer->carName();
    const int price = offer->price();
    // Clicks run other code that may remove the button. The reference can be tested again after
    // the class is opened, which a raw pointer does not allow.
    const engine::Ref<CarUiButton> car = offer;
    // The showroom shows one class at a time: open the car's class, then press the car.
    Press(controls.classes[static_cast<int>(offer->CarClass)], CarObject::ClassLabel(offer->CarClass));
    if (!car || !Press(car->GetComponent<ui::Button>(), name)) return nullptr;
    if (!Press(controls.buy, "buy")) return nullptr;
    // The success panel decides whether the car was bought. Otherwise the failure notice is
    // acknowledged, so that it does not stay over the garage during the next steps.
    if (!IsShown(garage->PurchaseSuccessUI)) {
        Debug::Log("Autoplay: could not buy " + name);
        Press(controls.purchaseFailedOk, "OK");
        return nullptr;
    }
    Debug::Log("Autoplay: bought " + name + " for " + CoinsText(price) + ", " + CoinsText(Coins()) + " left");
    Press(controls.purchaseSuccessOk, "OK");
    return car.get();
}

void GarageAutoplay::Select(CarUiButton* car) {
    const engine::Ref<CarUiButton> chosen = car;
    Press(controls.myCars, "my cars");
    if (!chosen || !Press(chosen->GetComponent<ui::Button>(), chosen->carName())) return;
    // The saved car id, not the click, shows whether the selection was kept, and it decides how
    // the message ends.
    const bool stored = PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY, 0) == chosen->id();
    Debug::Log("Autoplay: selected " + chosen->carName() + (stored ? " for the missions" : ", but it was not kept"));
}

void GarageAutoplay::BuyUpgrade() {
    if (!upgrades) {
        Debug::Log("Autoplay: there is no upgrade shop");
        return;
    }
    const int coins = Coins();
    int best = -1;
    for (int i = 0; i < UpgradeShop::kUpgradeCount; ++i) {
        const auto upgrade = static_cast<UpgradeShop::Upgrade>(i);
        if (upgrades->IsMaxed(upgrade) || upgrades->Price(upgrade) > coins) continue;
        // Strictly cheaper, so the first of equal prices stays. With 500 coins and prices of 600,
        // 400 and 400, index 1 is chosen.
        if (best < 0 || upgrades->Price(upgrade) < upgrades->Price(static_cast<UpgradeShop::Upgrade>(best))) best = i;
    }
    if (best < 0) {
        Debug::Log("Autoplay: no upgrade within " + CoinsText(coins));
        return;
    }
    const auto upgrade = static_cast<UpgradeShop::Upgrade>(best);
    // Read before the purchase, as the price may differ at the next level. Level and coins are
    // read after it, to report the result.
    const int price = upgrades->Price(upgrade);
    // Press refuses a button that is not shown, so the upgrades page has to be opened first.
    if (const auto& tab = controls.workshop[WorkshopPages::kUpgrades]) Press(tab, "upgrade");
    if (!Press(controls.upgrades[best], kUpgradeNames[best])) return;
    Debug::Log("Autoplay: upgraded the " + std::string(kUpgradeNames[best]) + " of " + ShownCarName() + " to level " +
               std::to_string(upgrades->Level(upgrade)) + "/" + std::to_string(UpgradeShop::kMaxLevel) + " for " +
               CoinsText(price) + ", " + CoinsText(Coins()) + " left");
}

// Play either goes ahead or brings up the free-fuel panel. In the second case it tries to buy a
// can and presses play again. If the panel returns, it turns to the ad, and only a closed panel
// with a can in stock earns a last press.
engine::Routine GarageAutoplay::StartMissions() {
    Debug::Log("Autoplay: starting the missions with " + ShownCarName() + ", fuel " +
               std::to_string(fuel ? fuel->Gallons() : 0));
    Press(controls.play, "play");
    if (IsShown(garage->FreeFuelUI)) {
        Debug::Log("Autoplay: the fuel stock is empty; buying a can");
        Press(controls.buyFuel, "buy fuel");
        Press(controls.closeFreeFuel, "close");
        Press(controls.play, "play");
        if (IsShown(garage->FreeFuelUI)) {
            co_await WatchAdForCan();
            if (IsShown(garage->FreeFuelUI) || (fuel && fuel->Gallons() <= 0)) {
                Debug::Log("Autoplay: no fuel and no coins for it; staying in the garage");
                co_return;
            }
            Press(controls.play, "play");
        }
    }
    Debug::Log("Autoplay: fuel " + std::to_string(fuel ? fuel->Gallons() : 0) + " left, loading the driving scene");
}

engine::Routine GarageAutoplay::WatchAdForCan() {
    // The grant closes the panel; an ad that never came is asked for again a few times.
    for (int attempt = 0; attempt < kAdAttempts && IsShown(garage->FreeFuelUI); ++attempt) {
        Debug::Log("Autoplay: no fuel and no coins for it; watching a rewarded ad for a fuel can");
        // A button that cannot be pressed ends the attempts at once, since waiting for an ad
        // nobody asked for would gain nothing.
        if (!Press(controls.freeCanAd, "free can ad")) co_return;
        const float asked = engine::Time::time();
        // Resumes when the panel closes or after more than 45 game seconds, whichever comes first.
        // Four attempts without a can therefore take about 180 seconds.
        co_await engine::WaitUntil([this, asked] {
            return !IsShown(garage->FreeFuelUI) || engine::Time::time() - asked > kAdWait;
        });
    }
}

bool GarageAutoplay::Press(const engine::Ref<ui::Button>& button, const std::string& what) {
    return AutoplayPress::Press(button, what);
}

// Without a money display the saved balance is used, or 1000 when none has been saved.
int GarageAutoplay::Coins() const { return money ? money->cachedBalance() : PrefsStore::GetInt(PrefKeys::MONEY_KEY, 1000); }

std::string GarageAutoplay::ShownCarName() const {
    if (!garage) return "no car";
    const int shown = MenuManager::GetSelectedCar();
    // The selected index comes from outside this garage's list, so its range and the entry itself
    // are checked before use.
    if (shown < 0 || shown >= static_cast<int>(garage->Cars.size()) || !garage->Cars[shown]) return "no car";
    return garage->Cars[shown]->CarName;
}

}  // namespace scenes
