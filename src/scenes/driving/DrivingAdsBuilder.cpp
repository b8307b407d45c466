/*
 * Sets up the ads manager, then adds two rewarded ad buttons: one for a fuel can on the
 * out-of-fuel screen and one for coins in the pause menu. Each is skipped when the control it
 * hangs from is not in the context, so those screens have to be built earlier, and the fuel
 * manager set. Both reward handlers just bring the display up to date, and the new buttons are
 * written back to the context's controls.
 */
#include "scenes/driving/DrivingAdsBuilder.h"

#include "ads/GetRewards.h"
#include "ads/SceneButtonsManager.h"
#include "core/PrefKeys.h"
#include "driving/FuelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/ui/Button.h"
#include "scenes/ads/AdsManagerBuilder.h"
#include "scenes/ads/RewardButtonBuilder.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

void BuildFreeCan(DrivingSceneContext& scene) {
    GameObject* dry = scene.controls.outOfFuel.get();
    if (!dry) return;
    GetRewards* can = RewardButtonBuilder::Build(dry->transform(), {.name = "FreeCanAd",
                                                                    .label = "FREE CAN: AD",
                                                                    .anchor = {0.5f, 0.32f},
                                                                    .size = {220, 40},
                                                                    .reward = {CustomReward::Rewards::Cans, 1},
                                                                    .key = PrefKeys::FUEL_KEY});
    // The handler gets its own Refs, so it does not depend on the scene context still being there
    // when the ad ends.
    const Ref<FuelManager> fuel = scene.fuel;
    const Ref<GameObject> noCans = scene.controls.noCans, noCoins = scene.controls.noCoins;
    can->OnRewarded.AddListener([fuel, noCans, noCoins] {
        if (fuel) fuel->UpdateUI();
        if (noCans) noCans->SetActive(false);
        if (noCoins) noCoins->SetActive(false);
    });
    scene.controls.freeCanAd = can->GetComponent<ui::Button>();
}

void BuildPauseCoins(DrivingSceneContext& scene) {
    ui::Button* mainMenu = scene.controls.mainMenu.get();
    if (!mainMenu) return;
    // Added beside the MENU button, in the pause menu's column, whose layout group gives it a row;
    // the size matches the 150 by 36 of its neighbours.
    ui::Button* button = UiLayout::Button(mainMenu->transform()->parent(), "CoinsAd", "AD: +100 COINS", {0.5f, 1.0f},
                                          {0, -240}, {150, 36});
    auto* buttons = GameObject::Create("SceneButtonsManager")->AddComponent<SceneButtonsManager>();
    SceneButtonsManager::SceneButtons entry;
    entry.id = SceneButtonsManager::GetObjectPath(button->gameObject());
    entry.button = button;
    entry.AdType = SceneButtonsManager::AdsTypes::Rewarded;
    // The button's label spells out 100, so it has to change together with kCoinsReward.
    entry.Reward = {CustomReward::Rewards::Coins, static_cast<double>(DrivingAdsBuilder::kCoinsReward)};
    entry.OnRewarded->AddToPrefs = true;
    entry.OnRewarded->PrefsKey = PrefKeys::MONEY_KEY;
    // The stock's money display is the screen's coin counter.
    const Ref<legacy::MoneyDisplay> money = scene.fuel ? scene.fuel->GetComponent<legacy::MoneyDisplay>() : nullptr;
    // Raised before the sum is stored, so the redraw waits a frame.
    entry.OnRewarded->OnRewarded.AddListener([money] {
        if (money) money->Invoke(&legacy::MoneyDisplay::Refresh, 0.0f);
    });
    // The entry is moved away here, so its fields and listener have to be set before this.
    buttons->sceneButtons.push_back(std::move(entry));
    scene.controls.coinsAd = button;
}

}  // namespace

void DrivingAdsBuilder::Build(DrivingSceneContext& scene) {
    AdsManagerBuilder::Build();
    BuildFreeCan(scene);
    BuildPauseCoins(scene);
}

}  // namespace scenes
