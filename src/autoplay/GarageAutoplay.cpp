/*
 * Walks through one garage visit as a single routine. Play awaits its stages in turn: the opening
 * steps, the press that opens the garage, the garage steps, browsing, buying and selecting a car,
 * an upgrade, and the press on PLAY. The coins are read afresh at each purchase, so the upgrade is
 * chosen from what the car left. Each press suspends the routine and the scene may go meanwhile,
 * which is why the garage and the car are tested again after waits. StartMissions and LateUpdate
 * share leaving_: the first sets it, the second clears it when the press lands.
 */
#include "autoplay/GarageAutoplay.h"

#include "autoplay/Presses.h"
#include "core/SavedKeys.h"
#include "driving/FuelManager.h"
#include "garage/CarUiButton.h"
#include "garage/MenuManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

namespace {

using engine::Debug;
using legacy::UpgradeShop;

// Indexed by UpgradeShop::Upgrade, as controls.upgrades is in BuyUpgrade; the order of the names
// must follow both.
constexpr const char* kUpgradeNames[UpgradeShop::kUpgradeCount] = {"engine", "speed", "brake", "nitro", "fuel tank"};

std::string CoinsText(int coins) { return legacy::MoneyDisplay::Format(coins) + " coins"; }

}  // namespace

void GarageAutoplay::Start() { StartRoutine(Play()); }

engine::Routine GarageAutoplay::Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed) {
    co_await Presses::Press(hand, std::move(button), std::move(what), pressed);
}

engine::Routine GarageAutoplay::Play() {
    co_await Presses::Pause(pause);
    if (!garage) {
        Debug::LogError("Autoplay: there is no garage in this scene");
        co_return;
    }
    for (const Step& step : openingSteps) co_await step();
    Report();
    bool opened = false;
    co_await Press(controls.openGarage, "the garage", &opened);
    // The rest of the visit works on the opened garage, so a press that did not succeed ends it
    // here.
    if (!opened) co_return;
    Debug::Log("Autoplay: in the garage with " + ShownCarName());
    co_await Presses::Pause(pause);
    for (const Step& step : garageSteps) co_await step();

    co_await BrowseClasses();
    co_await Presses::Pause(pause);

    // Stays empty unless Buy gets through to its end, so a failed purchase also skips Select and
    // the car in use stays as it is.
    engine::Ref<CarUiButton> bought;
    if (CarUiButton* offer = CheapestAffordable()) {
        co_await Buy(offer, &bought);
    } else {
        Debug::Log("Autoplay: no car for sale within " + CoinsText(Coins()));
    }
    co_await Presses::Pause(pause);

    if (bought) {
        co_await Select(bought);
        co_await Presses::Pause(pause);
    }
    co_await BuyUpgrade();
    // Long enough for the bars to fill one after another.
    co_await Presses::Pause(pause + 1.0f);
    co_await StartMissions();
}

void GarageAutoplay::Report() {
    const int total = static_cast<int>(garage->CarsUI.size());
    Debug::Log("Autoplay: coins " + std::to_string(Coins()) + ", fuel " + std::to_string(fuel ? fuel->Gallons() : 0) +
               ", owned cars " + std::to_string(MenuManager::GetUnlockedCarsCount()) + "/" + std::to_string(total));
}

engine::Routine GarageAutoplay::BrowseClasses() {
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        const auto carClass = static_cast<CarObject::CarClasses>(i);
        const std::string label = CarObject::ClassLabel(carClass);
        const auto& button = controls.classes[i];
        // A class button that cannot be pressed is passed over, and the browsing goes on with the
        // next class.
        if (!button || !button->IsInteractable()) {
            Debug::Log("Autoplay: " + label + ": every car is owned");
            continue;
        }
        co_await Press(button, label);
        if (!garage) co_return;
        int forSale = 0;
        int cheapest = 0;
        for (const auto& car : garage->CarsUI) {
            if (!car || car->CarClass != carClass || !car->IsLocked()) continue;
            // The first car found sets the minimum, so no starting price is needed: 900, 500 and
            // 700 give 3 cars from 500. With none for sale it stays 0.
            if (forSale == 0 || car->price() < cheapest) cheapest = car->price();
            ++forSale;
        }
        Debug::Log("Autoplay: " + label + ": " + std::to_string(forSale) + " cars for sale, from " +
                   CoinsText(cheapest));
    }
}

// Goes through the locked cars once and keeps the lowest price within the coins. With 1000 coins
// and prices 1200, 800 and 800 it returns the first 800, since only a lower price replaces the
// best. Play turns the pointer into a Ref at the call to Buy, before anything waits.
CarUiButton* GarageAutoplay::CheapestAffordable() const {
    const int coins = Coins();
    CarUiButton* best = nullptr;
    for (const auto& car : garage->CarsUI)
        if (car && car->IsLocked() && car->price() <= coins && (!best || car->price() < best->price()))
            best = car.get();
    return best;
}

// Opens the car's class, presses the car, then buy, and judges the outcome by the panel that comes
// up. `bought` is written only after a success, and it must point to something that outlives this
// routine, as Play's local does by awaiting it.
engine::Routine GarageAutoplay::Buy(engine::Ref<CarUiButton> car, engine::Ref<CarUiButton>* bought) {
    if (!car) co_return;
    // Name and price are taken before the first press, so the log lines still have them if the
    // car's button goes during the waits.
    const std::string name = car->carName();
    const int price = car->price();
    // The showroom shows one class at a time: open the car's class, then press the car.
    co_await Press(controls.classes[static_cast<int>(car->CarClass)], CarObject::ClassLabel(car->CarClass));
    bool pressed = false;
    if (car) co_await Press(car->GetComponent<ui::Button>(), name, &pressed);
    if (!pressed) co_return;
    co_await Press(controls.buy, "buy", &pressed);
    if (!pressed || !garage) co_return;
    if (!Presses::Shown(garage->PurchaseSuccessUI)) {
        Debug::Log("Autoplay: could not buy " + name);
        // The failure notice is put away here, so that it does not stand in the way of the presses
        // that follow.
        co_await Press(controls.purchaseFailedOk, "OK");
        co_return;
    }
    Debug::Log("Autoplay: bought " + name + " for " + CoinsText(price) + ", " + CoinsText(Coins()) + " left");
    co_await Press(controls.purchaseSuccessOk, "OK");
    *bought = car;
}

engine::Routine GarageAutoplay::Select(engine::Ref<CarUiButton> car) {
    co_await Press(controls.myCars, "my cars");
    bool pressed = false;
    if (car) co_await Press(car->GetComponent<ui::Button>(), car->carName(), &pressed);
    if (!pressed || !car) co_return;
    // The saved choice is read back after the press, so the log tells whether the selection was
    // really stored.
    const bool stored = SavedKeys::SelectedCar.Read() == car->id();
    Debug::Log("Autoplay: selected " + car->carName() + (stored ? " for the missions" : ", but it was not kept"));
}

engine::Routine GarageAutoplay::BuyUpgrade() {
    if (!upgrades) {
        Debug::Log("Autoplay: there is no upgrade shop");
        co_return;
    }
    const int coins = Coins();
    int best = -1;
    // Finds the cheapest upgrade that is neither maxed nor beyond the coins. With 500 coins and
    // prices 700, 300, 400, 600 and 900 it picks index 1, the speed; equal prices go to the lower
    // index.
    for (int i = 0; i < UpgradeShop::kUpgradeCount; ++i) {
        const auto upgrade = static_cast<UpgradeShop::Upgrade>(i);
        if (upgrades->IsMaxed(upgrade) || upgrades->Price(upgrade) > coins) continue;
        if (best < 0 || upgrades->Price(upgrade) < upgrades->Price(static_cast<UpgradeShop::Upgrade>(best))) best = i;
    }
    if (best < 0) {
        Debug::Log("Autoplay: no upgrade within " + CoinsText(coins));
        co_return;
    }
    const auto upgrade = static_cast<UpgradeShop::Upgrade>(best);
    // Read before the press, so the log gives what this level cost even if the price moves with
    // the level.
    const int price = upgrades->Price(upgrade);
    if (const auto& tab = controls.workshop[scenes::WorkshopPages::kUpgrades]) co_await Press(tab, "upgrade");
    bool pressed = false;
    co_await Press(controls.upgrades[best], kUpgradeNames[best], &pressed);
    if (!pressed || !upgrades) co_return;
    Debug::Log("Autoplay: upgraded the " + std::string(kUpgradeNames[best]) + " of " + ShownCarName() + " to level " +
               std::to_string(upgrades->Level(upgrade)) + "/" + std::to_string(UpgradeShop::kMaxLevel) + " for " +
               CoinsText(price) + ", " + CoinsText(Coins()) + " left");
}

engine::Routine GarageAutoplay::StartMissions() {
    Debug::Log("Autoplay: starting the missions with " + ShownCarName() + ", fuel " +
               std::to_string(fuel ? fuel->Gallons() : 0));
    // Set before the press, because LateUpdate has to find it in the frame of the click. If PLAY
    // brings up the fuel panel instead, it stays set and serves the second press on PLAY below.
    leaving_ = true;
    co_await Press(controls.play, "play");
    if (garage && Presses::Shown(garage->FreeFuelUI)) {
        Debug::Log("Autoplay: the fuel stock is empty; buying a can");
        co_await Press(controls.buyFuel, "buy fuel");
        // A can bought closes the panel; without the coins for one it stays, and the notice that
        // says so waits beneath it.
        while (garage && Presses::Shown(garage->FreeFuelUI)) {
            // Four tries at an ad with up to 45 seconds of waiting each make a round of about
            // three minutes, followed by the pause of adRetryEvery. The rounds go on until the
            // panel closes or the garage goes.
            co_await WatchAdForCan();
            if (!garage || !Presses::Shown(garage->FreeFuelUI)) break;
            Debug::Log("Autoplay: no fuel and no coins for it; staying in the garage");
            co_await engine::WaitForSecondsRealtime(adRetryEvery);
        }
        // This notice lies under the fuel panel, so its turn comes only once the panel is gone,
        // and before PLAY is pressed again.
        if (garage && Presses::Shown(garage->PurchaseFailedUI)) co_await Press(controls.purchaseFailedOk, "OK");
        co_await Press(controls.play, "play");
    }
}

void GarageAutoplay::LateUpdate() {
    // The garage goes with the press that leaves it, before this player's routine hears of it:
    // the press is seen landing here, in its own frame.
    const ui::EventSystem* events = ui::EventSystem::current();
    // Goes on only in the frame of a click on PLAY itself, after StartMissions has announced it.
    // An open fuel panel means that the press did not leave the garage, so leaving_ is kept for
    // the next one.
    if (!leaving_ || !events || !controls.play || events->lastClickFrame() != engine::Time::frameCount() ||
        events->lastClicked() != controls.play->gameObject() || (garage && Presses::Shown(garage->FreeFuelUI)))
        return;
    // Cleared so that one departure is logged once.
    leaving_ = false;
    Debug::Log("Autoplay: fuel " + std::to_string(fuel ? fuel->Gallons() : 0) + " left, loading the driving scene");
}

engine::Routine GarageAutoplay::WatchAdForCan() {
    // The grant closes the panel; an ad that never came is asked for again a few times.
    for (int attempt = 0; attempt < kAdAttempts && garage && Presses::Shown(garage->FreeFuelUI); ++attempt) {
        Debug::Log("Autoplay: no fuel and no coins for it; watching a rewarded ad for a fuel can");
        bool pressed = false;
        co_await Press(controls.freeCanAd, "free can ad", &pressed);
        // If the ad's button could not be pressed, further tries are left to the caller, which
        // waits before the next round.
        if (!pressed) co_return;
        const float asked = engine::Time::realtimeSinceStartup();
        // Ends as soon as the panel closes or the garage goes, or after kAdWait. The clock is the
        // unscaled one, so the limit still runs out when game time is stopped.
        co_await engine::WaitUntil([this, asked] {
            return !garage || !Presses::Shown(garage->FreeFuelUI) ||
                   engine::Time::realtimeSinceStartup() - asked > kAdWait;
        });
    }
}

// Prefers the balance held by the money display and falls back on the saved coins when there is no
// display.
int GarageAutoplay::Coins() const { return money ? money->cachedBalance() : SavedKeys::CoinsInGarage.Read(); }

std::string GarageAutoplay::ShownCarName() const {
    if (!garage) return "no car";
    const int shown = MenuManager::GetSelectedCar();
    // The selected car is an index into Cars: with 5 cars only 0 to 4 will do, and an empty slot
    // counts as no car.
    if (shown < 0 || shown >= static_cast<int>(garage->Cars.size()) || !garage->Cars[shown]) return "no car";
    return garage->Cars[shown]->CarName;
}

}  // namespace autoplay
