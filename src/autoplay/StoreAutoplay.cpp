/*
 * Buys two things through the store's own buttons and logs the result. Shop waits for the store to
 * be ready, opens it and runs Buy once for each purchase; Buy presses the button, accepts the
 * sheet and waits for the screen that shows the grant. CloseScreens clears such screens before and
 * after a purchase, so that one grant is not taken for another. Every path through Shop ends in
 * Finish.
 */
#include "autoplay/StoreAutoplay.h"

#include "autoplay/Presses.h"
#include "autoplay/PurchaseScreens.h"
#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/iap/ConfirmationDialog.h"
#include "platform/ui/Button.h"
#include "purchases/IAPPlugin.h"
#include "purchases/UIAfterPurchase.h"

namespace autoplay {

namespace {

using engine::Debug;

int Coins() { return SavedKeys::CoinsInGarage.Read(); }

}  // namespace

// With kMissionsBeforeShopping at 12, a saved NextMission of 11 is too early and 12 is due, until
// Shop sets kShoppedKey.
bool StoreAutoplay::Due() {
    return !PrefsStore::HasKey(kShoppedKey) && SavedKeys::NextMission.Read() >= kMissionsBeforeShopping;
}

engine::Routine StoreAutoplay::Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed) {
    co_await Presses::Press(hand, std::move(button), std::move(what), pressed);
}

engine::Routine StoreAutoplay::Shop() {
    co_await Presses::Pause(pause);
    float waited = 0;
    co_await engine::WaitUntil([&] {
        waited += engine::Time::deltaTime();
        return (IAPPlugin::instance && IAPPlugin::instance->IsInitialized()) || waited > answerTimeLimit;
    });
    // The wait also ends at the time limit, so the store is asked again. Leaving here does not set
    // kShoppedKey, so Due stays true and a later visit can try again.
    if (!IAPPlugin::instance || !IAPPlugin::instance->IsInitialized()) {
        Debug::Log("Autoplay: the store is not available; no shopping");
        Finish();
        co_return;
    }
    // Marked before the first press: a run that ends mid-purchase must not shop again next time
    // (the store delivers what was bought at the next start).
    PrefsStore::SetBool(kShoppedKey, true);
    Debug::Log("Autoplay: missions won; going to the store with " + std::to_string(Coins()) + " coins");
    bool opened = false;
    co_await Press(controls.openStore, "the store", &opened);
    if (opened) {
        co_await Buy(controls.coinPacks[0], "the starter coin pack", &UIAfterPurchase::CoinsPurchasedScreen);
        co_await Presses::Pause(pause);
        co_await Buy(controls.vipPass, "the VIP pass", &UIAfterPurchase::VIPPurchasedScreen);
        co_await Press(controls.closeStore, "close the store");
    }
    Finish();
}

// The member pointer picks which screen of UIAfterPurchase proves this purchase, so one routine
// serves both the coins and the pass.
engine::Routine StoreAutoplay::Buy(engine::Ref<ui::Selectable> button, std::string what, GrantScreen screen) {
    const auto granted = [this, screen] {
        return controls.afterPurchase && Presses::Shown((*controls.afterPurchase).*screen);
    };
    co_await CloseScreens();  // a screen left up from an earlier grant would read as this one's
    const int before = Coins();
    bool pressed = false;
    co_await Press(button, what, &pressed);
    if (!pressed) co_return;
    if (!controls.dialog || !controls.dialog->IsShowing()) {
        Debug::Log("Autoplay: the store showed no purchase sheet for " + what);
        co_return;
    }
    Debug::Log("Autoplay: the store asks to confirm " + what + "; buying");
    co_await Press(controls.dialog->buyButton, "buy");
    float waited = 0;
    co_await engine::WaitUntil([&] {
        waited += engine::Time::deltaTime();
        return granted() || waited > answerTimeLimit;
    });
    if (!granted()) {
        Debug::Log("Autoplay: " + what + " was not granted");
        co_return;
    }
    Debug::Log("Autoplay: bought " + what + ", coins " + std::to_string(before) + " -> " + std::to_string(Coins()));
    co_await Presses::Pause(pause);
    co_await CloseScreens();
}

// Looks anew for a shown OK after each press and stops when there is none. Four rounds at most, so
// a screen that stays up cannot hold the run here.
engine::Routine StoreAutoplay::CloseScreens() {
    // One screen after another: a grant can open two (the VIP welcome over its coins).
    for (int screens = 0; screens < 4 && controls.afterPurchase; ++screens) {
        const engine::Ref<ui::Button> ok = PurchaseScreens::ShownOk(*controls.afterPurchase);
        if (!ok) co_return;
        co_await Press(ok, "OK");
    }
}

void StoreAutoplay::Finish() {
    if (done) done();
}

}  // namespace autoplay
