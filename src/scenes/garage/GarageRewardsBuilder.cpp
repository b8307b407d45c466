/*
 * Builds three modal panels on the canvas and ties them to one DailyRewards component that lives
 * on an object of its own. The component receives the panels, labels and car picture through its
 * fields, while the buttons go into the controls struct for whoever drives the scene. Closing a
 * panel only deactivates it, so these references stay usable.
 */
#include "scenes/garage/GarageRewardsBuilder.h"

#include "garage/DailyRewards.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

GameObject* RewardPanel(Transform* canvas, const std::string& name, const std::string& title) {
    GameObject* panel = UiLayout::Modal(UiLayout::Dialog(canvas, name, {480, 300}));
    UiLayout::Label(panel->transform(), "Title", title, {0.5f, 0.85f}, {0, 0}, {440, 40});
    return panel;
}

ui::Button* CloseButton(GameObject* panel, const std::string& label, engine::Vector2 offset) {
    ui::Button* close =
        UiLayout::EscapePresses(UiLayout::Button(panel->transform(), "Close", label, {0.5f, 0.15f}, offset, {160, 48}));
    // The listener keeps a Ref instead of the raw pointer so that it can test the panel before
    // touching it.
    Ref<GameObject> self = panel;
    close->onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    return close;
}

}  // namespace

void GarageRewardsBuilder::Build(Transform* canvas, GarageExtrasControls& controls) {
    // Made first because the daily panel's buttons bind to it; its fields are filled in as each
    // panel is built.
    auto* rewards = GameObject::Create("DailyRewards")->AddComponent<TavriPlugins::DailyRewards>();

    GameObject* welcome = RewardPanel(canvas, "StartingReward", "<b>WELCOME TO BRIMVALE DRIVE</b>");
    UiLayout::Label(welcome->transform(), "Message",
                    "COME BACK EVERY DAY FOR COINS AND FUEL, AND EVERY FIFTH DAY FOR A CAR", {0.5f, 0.55f}, {0, 0},
                    {440, 60});
    controls.closeStartingReward = CloseButton(welcome, "LET'S DRIVE", {0, 0});
    rewards->StartingReward = welcome;

    GameObject* daily = RewardPanel(canvas, "DailyReward", "<b>DAILY REWARD</b>");
    rewards->coins = UiLayout::Label(daily->transform(), "Coins", "", {0.5f, 0.6f}, {0, 0}, {300, 36});
    rewards->fuel = UiLayout::Label(daily->transform(), "Fuel", "", {0.5f, 0.45f}, {0, 0}, {300, 36});
    // Claim and close share a row: 160 wide at offsets -90 and 90, they span -170 to -10 and 10 to
    // 170, leaving a gap of 20.
    ui::Button* claim = UiLayout::Button(daily->transform(), "Claim", "CLAIM", {0.5f, 0.15f}, {-90, 0}, {160, 48});
    claim->onClick.AddListener(rewards, &TavriPlugins::DailyRewards::DailyRewardClaim);
    Ref<GameObject> dailyRef = daily;
    claim->onClick.AddListener([dailyRef] {
        if (dailyRef) dailyRef->SetActive(false);
    });
    controls.claimDaily = claim;
    // The stamp has already moved, so closing the panel must not throw the day's reward away.
    controls.closeDaily = CloseButton(daily, "CLOSE", {90, 0});
    // CloseButton has already added the hiding listener, so here the claim comes second, the
    // reverse of the claim button's order. DailyRewardClaim must therefore not depend on the panel
    // being active.
    controls.closeDaily->onClick.AddListener(rewards, &TavriPlugins::DailyRewards::DailyRewardClaim);
    rewards->RewardObjectDaily = daily;

    GameObject* bonus = RewardPanel(canvas, "BonusCar", "<b>A NEW CAR FOR YOU</b>");
    ui::Image* picture = ui::Widgets::MakeImage(bonus->transform(), "Car");
    UiLayout::Place(picture, {0.5f, 0.52f}, {0, 0}, {192, 96});
    rewards->carImage = picture;
    controls.closeBonusCar = CloseButton(bonus, "GREAT", {0, 0});
    rewards->RewardObject = bonus;

    controls.rewards = rewards;
}

}  // namespace scenes
