/*
 * Buys a coin pack and then the VIP pass through the store's own buttons, once per player. Add
 * creates the shopper only when Due agrees and switches the garage player off meanwhile; Shop
 * waits for the store to initialise, awaits Buy for each item, and calls Finish on both of its
 * ways out so the garage player comes back. A stored key stops later runs from shopping, and a
 * static flag stops the rest of this one.
 */
#include "scenes/autoplay/StoreAutoplay.h"

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/iap/ConfirmationDialog.h"
#include "platform/ui/Button.h"
#include "purchases/IAPPlugin.h"
#include "purchases/UIAfterPurchase.h"
#include "scenes/autoplay/AutoplayPress.h"
#include "scenes/autoplay/GarageAutoplay.h"

namespace scenes {

namespace {

using engine::Debug;

int Coins() { return PrefsStore::GetInt(PrefKeys::MONEY_KEY, 1000); }

bool Shown(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }

UIAfterPurchase* Screens() { return engine::FindObjectOfType<UIAfterPurchase>(true); }

// The OK of a post-purchase screen.
engine::Ref<ui::Button> Ok(const engine::Ref<engine::GameObject>& screen) {
    return screen ? screen->GetComponentInChildren<ui::Button>(true) : nullptr;
}

}  // namespace

// Once per player: the shopping is a demonstration, not a habit.
bool StoreAutoplay::Due() {
    return !shopped && !PrefsStore::HasKey(kShoppedKey) &&
           PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY, 0) >= kMissionsBeforeShopping;
}

void StoreAutoplay::Add(const StoreControls& controls, GarageAutoplay* garage) {
    if (!Due()) return;
    auto* shopper = engine::GameObject::Create("StoreAutoplay")->AddComponent<StoreAutoplay>();
    shopper->controls = controls;
    shopper->garage = garage;
    // Keeps the two scripted players from pressing buttons at the same time; Finish enables this
    // one again.
    if (garage) garage->SetEnabled(false);
}

void StoreAutoplay::Start() { StartRoutine(Shop()); }

engine::Routine StoreAutoplay::Shop() {
    co_await engine::WaitForSeconds(pause);
    float waited = 0;
    co_await engine::WaitUntil([&] {
        // The time is added up once per check, and the routine's own variable holds it between
        // frames.
        waited += engine::Time::deltaTime();
        return (IAPPlugin::instance && IAPPlugin::instance->IsInitialized()) || waited > answerTimeLimit;
    });
    // This way out leaves the stored key unset, so a store that was not ready can be tried again
    // in a later run, though not in this one.
    if (!IAPPlugin::instance || !IAPPlugin::instance->IsInitialized()) {
        Debug::Log("Autoplay: the store is not available; no shopping");
        Finish();
        co_return;
    }
    // Marked before the first press: a run that ends mid-purchase must not shop again next time
    // (the store delivers what was bought at the next start).
    PrefsStore::SetBool(kShoppedKey, true);
    Debug::Log("Autoplay: missions won; going to the store with " + std::to_string(Coins()) + " coins");
    if (Press(controls.openStore, "the store")) {
        co_await Buy(controls.coinPacks[0], "the starter coin pack", [] { return Shown(Screens()->CoinsPurchasedScreen); });
        co_await engine::WaitForSeconds(pause);
        // Tried whether or not the coin pack was granted, since Buy only logs a failure.
        co_await Buy(controls.vipPass, "the VIP pass", [] { return Shown(Screens()->VIPPurchasedScreen); });
        Press(controls.closeStore, "close the store");
    }
    Finish();
}

engine::Routine StoreAutoplay::Buy(engine::Ref<ui::Button> button, std::string what, std::function<bool()> granted) {
    CloseScreens();  // a screen left up from an earlier grant would read as this one's
    const int before = Coins();
    if (!Press(button, what)) co_return;
    // Looked at right after the press, without a wait, so the sheet has to be showing by the time
    // the press returns.
    if (!controls.dialog || !controls.dialog->IsShowing()) {
        Debug::Log("Autoplay: the store showed no purchase sheet for " + what);
        co_return;
    }
    Debug::Log("Autoplay: the store asks to confirm " + what + "; buying");
    Press(controls.dialog->buyButton, "buy");
    float waited = 0;
    co_await engine::WaitUntil([&] {
        waited += engine::Time::deltaTime();
        return granted() || waited > answerTimeLimit;
    });
    // Asked again because the wait ends either on the grant or on the time limit.
    if (!granted()) {
        Debug::Log("Autoplay: " + what + " was not granted");
        co_return;
    }
    Debug::Log("Autoplay: bought " + what + ", coins " + std::to_string(before) + " -> " + std::to_string(Coins()));
    co_await engine::WaitForSeconds(pause);
    CloseScreens();
}

void StoreAutoplay::CloseScreens() {
    UIAfterPurchase* screens = Screens();
    if (!screens) return;
    // Goes through the four screens and presses OK on the visible ones, so none is left to be
    // taken for the next purchase's grant.
    for (const auto& screen : {screens->CoinsPurchasedScreen, screens->AdsRemoveScreen, screens->VIPPurchasedScreen,
                               screens->VIPDailyReward})
        if (Shown(screen)) Press(Ok(screen), "OK");
}

bool StoreAutoplay::Press(const engine::Ref<ui::Button>& button, const std::string& what) {
    return AutoplayPress::Press(button, what);
}

void StoreAutoplay::Finish() {
    // Set even when nothing was bought, which also lets ShoppingTrip end its watch.
    shopped = true;
    if (garage) garage->SetEnabled(true);
}

}  // namespace scenes
