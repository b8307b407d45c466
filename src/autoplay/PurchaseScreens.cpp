/*
 * Finds the first purchase screen that is up and makes a keeper rule of it; the test and the
 * handler each look the button up anew, so neither holds on to a button from an earlier screen.
 */
#include "autoplay/PurchaseScreens.h"

#include "autoplay/Presses.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "purchases/UIAfterPurchase.h"

namespace autoplay {

engine::Ref<ui::Button> PurchaseScreens::ShownOk(const UIAfterPurchase& screens) {
    // The order decides when several are up: the first one shown is answered for, even if it has
    // no button.
    for (const auto& screen :
         {screens.CoinsPurchasedScreen, screens.AdsRemoveScreen, screens.VIPPurchasedScreen, screens.VIPDailyReward})
        if (Presses::Shown(screen)) return screen->GetComponentInChildren<ui::Button>();
    return nullptr;
}

ScreenKeeper::Rule PurchaseScreens::Rule(engine::Ref<UIAfterPurchase> screens, std::function<bool()> shopping) {
    return {
        "a screen after a purchase",
        [screens, shopping] { return screens && !(shopping && shopping()) && Presses::Reachable(ShownOk(*screens)); },
        [screens](ScreenKeeper& keeper) {
            if (screens && keeper.PressIfReachable(ShownOk(*screens)))
                engine::Debug::Log("Autoplay: put away a screen after a purchase");
        }};
}

}  // namespace autoplay
