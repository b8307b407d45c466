/*
 * Takes the main menu's rewards and then tries out the looks of the selected car. Rewards has to
 * run before Looks, because claimedToday_, which it sets, decides whether Looks does anything.
 * Skins and Rims follow one plan: find the cheapest item not owned, buy it if the car has none
 * beyond item 0 and the reserve stays untouched, and otherwise press the earlier choice again.
 * Rims comes second and reads the coins anew, so a skin just bought lowers what it may spend.
 */
#include "autoplay/GarageExtrasAutoplay.h"

#include "autoplay/Presses.h"

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "garage/DailyRewards.h"
#include "garage/MenuManager.h"
#include "garage/RingChanger.h"
#include "garage/SkinsMenu.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ItemShop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace autoplay {

namespace {

using engine::Debug;

// An active close or claim button stands for its panel being open.
bool IsShown(const engine::Ref<ui::Button>& button) { return button && button->isActiveAndEnabled(); }

std::string Shown(const engine::Ref<ui::Text>& label) { return label ? label->text : std::string("?"); }

}  // namespace

engine::Routine GarageExtrasAutoplay::Looks() {
    if (!claimedToday_) co_return;
    co_await Skins();
    co_await Rims();
}

engine::Routine GarageExtrasAutoplay::Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed) {
    co_await Presses::Press(hand, std::move(button), std::move(what), pressed);
}

engine::Routine GarageExtrasAutoplay::Rewards() {
    // Starts from false, so a claim from an earlier run does not let Looks go ahead when there is
    // nothing to claim now.
    claimedToday_ = false;
    // The three panels are handled one after another, with a pause after each, so that the next
    // has time to come up before its button is looked at.
    if (IsShown(controls.closeStartingReward)) {
        Debug::Log("Autoplay: welcomed as a new player");
        co_await Press(controls.closeStartingReward, "let's drive");
        co_await Presses::Pause(pause);
    }
    if (IsShown(controls.claimDaily) && controls.rewards) {
        // The amounts are read before the press, while the panel still shows them.
        const std::string coins = Shown(controls.rewards->coins), fuel = Shown(controls.rewards->fuel);
        co_await Press(controls.claimDaily, "claim", &claimedToday_);
        Debug::Log("Autoplay: claimed the daily reward of " + coins + " and " + fuel + ", now " +
                   std::to_string(Coins()) + " coins, fuel " + std::to_string(SavedKeys::FuelGallons.Read()));
        co_await Presses::Pause(pause);
    }
    if (IsShown(controls.closeBonusCar) && controls.rewards) {
        Debug::Log("Autoplay: the bonus car " + controls.rewards->bonusCarName() + " is ours, " +
                   std::to_string(MenuManager::GetUnlockedCarsCount()) + " cars owned");
        co_await Press(controls.closeBonusCar, "great");
        co_await Presses::Pause(pause);
    }
}

engine::Routine GarageExtrasAutoplay::Skins() {
    SkinsMenu* menu = controls.skins.get();
    if (!menu || menu->buttons.empty()) co_return;
    if (controls.skinsTab) co_await Press(controls.skinsTab, "skins");
    // Remembered before the previews, which press each skin in turn, so that the choice can be
    // restored at the end.
    const int chosen = menu->selectedSkin();
    const int count = static_cast<int>(menu->buttons.size());
    int toBuy = -1;
    bool ownsOne = false;
    for (int i = 0; i < count; ++i) {
        // Skin 0 does not count as an owned one. With skin 0 open and skins 1 and 2 locked at 300
        // and 200, ownsOne stays false and toBuy becomes 2.
        if (i >= 1 && !menu->Locks[i]) ownsOne = true;
        if (menu->Locks[i] && (toBuy < 0 || menu->Prices[i] < menu->Prices[toBuy])) toBuy = i;
        co_await Press(menu->buttons[i], "skin " + std::to_string(i));
        co_await Presses::Pause(pause);
    }
    Debug::Log("Autoplay: previewed " + std::to_string(count) + " skins of " + CarName());
    // The reserve must be left over after the purchase: a price of 200 with a reserve of 500 needs
    // 700 coins.
    if (!ownsOne && toBuy >= 0 && Coins() >= menu->Prices[toBuy] + reserve) {
        const int coins = Coins();
        co_await Press(menu->buttons[toBuy], "skin " + std::to_string(toBuy));
        bool pressed = false;
        co_await Press(controls.buySkin, "buy skin", &pressed);
        if (!controls.skins) co_return;
        // The press alone proves nothing; the skin counts as bought once its lock is off. The
        // return then leaves the new skin on instead of going back to the earlier one.
        if (pressed && !menu->Locks[toBuy]) {
            Debug::Log("Autoplay: bought skin " + std::to_string(toBuy) + " of " + CarName() + " for " +
                       std::to_string(coins - Coins()) + " coins, " + std::to_string(Coins()) + " coins left");
            co_return;
        }
        if (Presses::Shown(controls.skinsNotEnoughCoins)) co_await Press(controls.skinsNotEnoughCoinsOk, "OK");
    }
    // Without a purchase the last skin pressed is a preview, so the earlier one is pressed again;
    // an index past the buttons becomes 0.
    co_await Press(menu->buttons[chosen < count ? chosen : 0], "skin " + std::to_string(chosen));
    Debug::Log("Autoplay: " + CarName() + " keeps skin " + std::to_string(menu->selectedSkin()));
}

engine::Routine GarageExtrasAutoplay::Rims() {
    legacy::ItemShop* shop = controls.itemShop.get();
    if (!shop || controls.rimButtons.empty()) co_return;
    if (controls.rimsTab) co_await Press(controls.rimsTab, "rims");
    const int car = shop->carIndex();
    const int rims = static_cast<int>(controls.rimButtons.size());
    // The rim saved for this car, 0 if none was saved. It is read before the presses below can
    // change it.
    int pick = PrefsStore::GetInt(legacy::ItemShop::RingIdKey(car), 0);
    bool ownsOne = false;
    int toBuy = -1;
    // Rim 0 is left out, and a rim needs both a button and a price: 6 buttons with 4 prices leave
    // rims 1 to 3 to choose from.
    for (int i = 1; i < rims && i < static_cast<int>(shop->ringPrices.size()); ++i) {
        if (shop->IsRingBought(car, i))
            ownsOne = true;
        else if (toBuy < 0 || shop->ringPrices[i] < shop->ringPrices[toBuy])
            toBuy = i;
    }
    if (!ownsOne && toBuy >= 0 && Coins() >= shop->ringPrices[toBuy] + reserve) {
        const int coins = Coins();
        co_await Press(controls.rimButtons[toBuy], "rim " + std::to_string(toBuy));
        co_await Presses::Pause(pause);
        bool pressed = false;
        co_await Press(controls.buyRim, "buy rim", &pressed);
        if (!controls.itemShop) co_return;
        // The shop's own record decides whether the purchase went through; if so, the new rim
        // stays on.
        if (pressed && shop->IsRingBought(car, toBuy)) {
            Debug::Log("Autoplay: bought rim " + std::to_string(toBuy) + " for " + CarName() + " for " +
                       std::to_string(coins - Coins()) + " coins, " + std::to_string(Coins()) + " coins left");
            co_return;
        }
        // The notice goes first, then the rim window, which is closed only if its button can be
        // reached by then.
        if (Presses::Shown(controls.rimsNotEnoughCoins)) co_await Press(controls.rimsNotEnoughCoinsOk, "OK");
        if (Presses::Reachable(controls.closeRimWindow)) co_await Press(controls.closeRimWindow, "close");
    }
    // A saved value outside the buttons falls back to rim 0, which keeps the index below in range.
    if (pick < 0 || pick >= rims) pick = 0;
    co_await Press(controls.rimButtons[pick], "rim " + std::to_string(pick));
    // Read from the store again, so the line shows the rim that was kept, not the one asked for.
    Debug::Log("Autoplay: " + CarName() + " runs on rim " +
               std::to_string(PrefsStore::GetInt(legacy::ItemShop::RingIdKey(car), 0)));
}

int GarageExtrasAutoplay::Coins() { return SavedKeys::CoinsInGarage.Read(); }

std::string GarageExtrasAutoplay::CarName() const {
    MenuManager* garage = MenuManager::menuManager.get();
    const int shown = MenuManager::GetSelectedCar();
    // No menu manager, an index outside Cars or an empty slot all give the neutral name, so the
    // log lines can be built at any time.
    if (!garage || shown < 0 || shown >= static_cast<int>(garage->Cars.size()) || !garage->Cars[shown])
        return "the car";
    return garage->Cars[shown]->CarName;
}

}  // namespace autoplay
