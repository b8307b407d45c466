/*
 * Loads the ads content, builds the ads manager from it, then adds rewarded-ad buttons and
 * rectangle banners to two panels the menu already holds. Either panel may be absent, and its
 * button and banners are then left out. The reward listeners only refresh a display and hide the
 * panel; what is granted is set by the type, amount and key passed to RewardButtonBuilder. The
 * buttons must exist before the rows are laid out, because LineUpButtons finds them by name and
 * spaces them by their current widths.
 */
#include "scenes/garage/GarageAdsBuilder.h"

#include <initializer_list>
#include <vector>

#include "ads/GetRewards.h"
#include "ads/RectManager.h"
#include "core/PrefKeys.h"
#include "driving/FuelManager.h"
#include "garage/MenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ads/AdsManagerBuilder.h"
#include "scenes/ads/RewardButtonBuilder.h"
#include "scenes/content/AdsContent.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

void AddRectBanners(const AdsContent& content, GameObject* coins, GameObject* fuel) {
    for (const AdsContent::RectBanner& rect : content.rectBanners) {
        // Any screen name other than "coins" puts the banner on the fuel panel.
        GameObject* screen = rect.screen == "coins" ? coins : fuel;
        if (!screen) continue;
        auto* banner = screen->AddComponent<RectManager>();
        banner->ID = rect.id;
        banner->AdunitID = rect.adUnitId;
        banner->hide = rect.hideDefault;
        banner->Settings = rect.settings;
    }
}

// The notice's buttons side by side in its bottom row, centred, each as wide as it was made.
void LineUpButtons(GameObject* notice, std::initializer_list<const char*> names) {
    if (!notice) return;
    constexpr float kGap = 12.0f;
    std::vector<ui::RectTransform*> row;
    // Each button adds its width and one gap, so starting one gap short leaves gaps only between
    // buttons. A name that isn't found adds nothing, and the row closes up around it.
    float width = -kGap;
    for (const char* name : names)
        if (engine::Transform* found = notice->transform()->Find(name))
            if (auto* rect = found->gameObject()->GetComponent<ui::RectTransform>()) {
                row.push_back(rect);
                width += rect->sizeDelta.x + kGap;
            }
    // Widths of 120, 160 and 110 with two gaps make 414, so the row starts at -207 and the buttons
    // are centred at -147, 5 and 152.
    float left = -width / 2.0f;
    for (ui::RectTransform* rect : row) {
        rect->anchoredPosition = {left + rect->sizeDelta.x / 2.0f, rect->anchoredPosition.y};
        left += rect->sizeDelta.x + kGap;
    }
}

}  // namespace

void GarageAdsBuilder::Build(const Parts& parts, GarageControls& controls) {
    const AdsContent content = AdsContent::Load(AdsContent::DefaultFile());
    AdsManagerBuilder::Build(content);
    // The ads manager is built before this check, so it exists even when there is no menu to put
    // buttons on.
    if (!parts.menu) return;
    GameObject* freeFuel = parts.menu->FreeFuelUI.get();
    GameObject* noCoins = parts.menu->PurchaseFailedUI.get();

    if (freeFuel) {
        GetRewards* can = RewardButtonBuilder::Build(freeFuel->transform(), {.name = "FreeCanAd",
                                                                             .label = "FREE CAN: AD",
                                                                             .anchor = {0.5f, 0.25f},
                                                                             .size = {160, 48},
                                                                             .reward = {CustomReward::Rewards::Cans, 1},
                                                                             .key = PrefKeys::FUEL_KEY});
        const Ref<FuelManager> fuel = parts.fuel;
        const Ref<GameObject> panel = freeFuel;
        // The listener outlives this call, so it captures Refs and tests each one separately: a
        // missing fuel manager doesn't keep the panel open.
        can->OnRewarded.AddListener([fuel, panel] {
            if (fuel) fuel->UpdateUI();
            if (panel) panel->SetActive(false);
        });
        controls.freeCanAd = can->GetComponent<ui::Button>();
    }
    if (noCoins) {
        GetRewards* coins = RewardButtonBuilder::Build(
            noCoins->transform(), {.name = "CoinsAd",
                                   .label = "+100 COINS: AD",
                                   .anchor = {0.5f, 0.25f},
                                   .size = {200, 48},
                                   .reward = {CustomReward::Rewards::Coins, static_cast<double>(kCoinsReward)},
                                   .key = PrefKeys::MONEY_KEY});
        const Ref<legacy::MoneyDisplay> money = parts.money;
        const Ref<GameObject> panel = noCoins;
        coins->OnRewarded.AddListener([money, panel] {
            if (money) money->Refresh();
            if (panel) panel->SetActive(false);
        });
        controls.coinsAd = coins->GetComponent<ui::Button>();
    }
    LineUpButtons(freeFuel, {"BuyFuel", "FreeCanAd", "OK"});
    LineUpButtons(noCoins, {"CoinsAd", "OK"});
    AddRectBanners(content, noCoins, freeFuel);
}

}  // namespace scenes
