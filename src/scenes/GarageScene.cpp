#include "scenes/GarageScene.h"

#include "core/MainUtility.h"
#include "driving/FuelManager.h"
#include "garage/DailyRewards.h"
#include "garage/MenuManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/garage/CarStatsBuilder.h"
#include "scenes/garage/GarageAdsBuilder.h"
#include "scenes/garage/GarageExtrasBuilder.h"
#include "scenes/garage/GarageHouseAdsBuilder.h"
#include "scenes/garage/GarageMenuBuilder.h"
#include "scenes/garage/MenuFrameBuilder.h"
#include "scenes/garage/SceneLoaderBuilder.h"
#include "scenes/garage/ShowroomBuilder.h"
#include "scenes/garage/ShowroomCameraBuilder.h"
#include "scenes/garage/StoreBuilder.h"
#include "scenes/layout/UiLayout.h"
#include "settings/KeyBindingSettings.h"

namespace scenes {

namespace {

using engine::GameObject;

// The builders after it are handed this camera: `Camera::main()` knows it only once the scene's
// awake batch has ended.
engine::Camera* BuildCamera() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 1.6f, -6.0f});
    // Looking down a little, so the car on show, wheels and all, stands clear above the car lists.
    cameraObject->transform()->SetLocalEulerAngles({9.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<MainUtility>();
    return camera;
}

struct TopBar {
    engine::Ref<legacy::MoneyDisplay> money;
    engine::Ref<FuelManager> fuel;
    engine::Ref<ui::Text> coins;
    engine::Ref<GameObject> strip;
};

// Coins and fuel cans, on every screen of the garage.
TopBar BuildTopBar(engine::Transform* canvas) {
    TopBar bar;
    ui::Image* strip = ui::Widgets::MakeImage(canvas, "TopBar");
    strip->color = {0.0f, 0.0f, 0.0f, 0.6f};
    // Across the top edge of any screen, the counts at its right end.
    auto* rect = strip->GetComponent<ui::RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, 48.0f};
    bar.strip = strip->gameObject();
    // Each count beside the word for it: a bare "5" and "1,000" tell a new player nothing.
    UiLayout::Label(strip->transform(), "FuelCaption", "FUEL CANS", {1.0f, 0.5f}, {-510, 0}, {120, 32});
    ui::Text* cans = ui::Widgets::MakeText(strip->transform(), "Fuel");
    UiLayout::Place(cans, {1.0f, 0.5f}, {-410, 0}, {80, 32});
    UiLayout::Label(strip->transform(), "CoinsCaption", "COINS", {1.0f, 0.5f}, {-270, 0}, {100, 32});
    ui::Text* coins = ui::Widgets::MakeText(strip->transform(), "Coins");
    UiLayout::Place(coins, {1.0f, 0.5f}, {-140, 0}, {160, 32});
    bar.coins = coins;
    auto* money = strip->gameObject()->AddComponent<legacy::MoneyDisplay>();
    money->moneyTexts.emplace_back(coins);
    bar.money = money;

    auto* fuel = GameObject::Create("FuelManager", canvas)->AddComponent<FuelManager>();
    fuel->FuelText = cans;
    bar.fuel = fuel;
    return bar;
}

// The empty-tank panel sells a can; the coin counter and the panels follow the sale.
void WireFuel(FuelManager& fuel, legacy::MoneyDisplay& money, MenuManager& menu, GarageControls& controls) {
    controls.buyFuel->onClick.AddListener(&fuel, &FuelManager::BuyFuel);
    // The listeners run long after this function has returned, so they hold their own Refs, tested
    // at each call, and not the reference parameters.
    engine::Ref<legacy::MoneyDisplay> coins = &money;
    // Both panels are read from the menu now, not at the time of the sale, so the menu's builder
    // has to have run before this function.
    engine::Ref<GameObject> freeFuel = menu.FreeFuelUI, failed = menu.PurchaseFailedUI;
    fuel.OnSuccessBuy.AddListener([coins, freeFuel] {
        if (coins) coins->Refresh();
        if (freeFuel) freeFuel->SetActive(false);
    });
    fuel.MoneyNotEnough.AddListener([failed] {
        if (failed) failed->SetActive(true);
    });
}

// What the steps of one build share: handles, as each step runs in a frame of its own.
struct Building {
    CarCatalogue catalogue;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GameObject> cars;
    engine::Ref<ui::Canvas> canvas;
    TopBar top;
    engine::Ref<GameObject> mainMenu, garage, purchaseFailed;
    GarageSceneControls built;
};

CarCatalogue TakeCatalogue(std::any& content) {
    // Prepared content is moved out and leaves an emptied catalogue behind in the std::any. With
    // no content, or content of another type, the pointer is null and the file is read here
    // instead.
    if (auto* prepared = std::any_cast<CarCatalogue>(&content)) return std::move(*prepared);
    return CarCatalogue::Load(CarCatalogue::DefaultFile());
}

}  // namespace

// Has to store exactly the type TakeCatalogue asks for; with any other, the prepared content would
// be passed over without a word and the file read a second time.
std::any GarageScene::Prepare() { return CarCatalogue::Load(CarCatalogue::DefaultFile()); }

engine::SceneSteps GarageScene::Build(std::any& content, std::function<void(const GarageSceneControls&)> built) {
    auto b = std::make_shared<Building>();
    b->catalogue = TakeCatalogue(content);
    if (!b->catalogue.ok()) engine::Debug::LogError(b->catalogue.error() + "; the garage has no cars");

    engine::SceneSteps steps;
    steps.push_back([b] {
        KeyBindingSettings::Apply();  // the player's keys, for the CONTROLS page and the drive after
        b->camera = BuildCamera();
        SceneLoaderBuilder::Build();
        // Nothing drives here, so the arrow keys may walk the menus without a Tab first.
        ui::Widgets::MakeEventSystem()->arrowsStartNavigation = true;
        b->cars = CarFactory::BuildContainer(b->catalogue, "Cars", true);
        ShowroomBuilder::Build(b->cars.get());
    });
    steps.push_back([b] {
        ui::Canvas* canvas = UiLayout::ScreenCanvas("GarageCanvas");
        b->canvas = canvas;
        b->top = BuildTopBar(canvas->transform());
        auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
        menu->CarsParent = b->cars;
        menu->coinsUi = b->top.coins;
        b->built.menu = menu;
        GarageControls& controls = b->built.garage;
        const GarageMenuBuilder::Screens screens = GarageMenuBuilder::Build(canvas->transform(), *menu, controls);
        b->mainMenu = screens.mainMenu;
        b->garage = screens.garage;
        b->purchaseFailed = screens.purchaseFailed;
        WireFuel(*b->top.fuel, *b->top.money, *menu, controls);
        GarageAdsBuilder::Build({menu, b->top.money.get(), b->top.fuel.get()}, controls);
    });
    steps.push_back([b] {
        GameObject* shops = GameObject::Create("Shops");
        CarStatsBuilder::Build(b->garage->transform(), shops->transform(), b->purchaseFailed.get(), b->built.garage);
        b->built.upgrades = shops->GetComponentInChildren<legacy::UpgradeShop>(true);
        b->built.houseAd = GarageHouseAdsBuilder::Build(b->mainMenu->transform());
        b->built.frame = MenuFrameBuilder::Build(b->canvas->transform(), b->mainMenu.get(), *b->camera);
        ShowroomCameraBuilder::Build(*b->camera, b->cars.get());
    });
    steps.push_back([b, built = std::move(built)] {
        GarageSceneControls& controls = b->built;
        controls.extras = GarageExtrasBuilder::Build(b->canvas->transform(), b->garage.get(), b->cars.get());
        controls.store = StoreBuilder::Build(b->canvas->transform(), b->mainMenu.get());
        if (TavriPlugins::DailyRewards* rewards = controls.extras.rewards.get())
            MenuFrameBuilder::HoldUnderScreens(
                controls.frame, {rewards->StartingReward, rewards->RewardObjectDaily, rewards->RewardObject});
        // Coins and cans stay readable over every screen's backdrop.
        b->top.strip->transform()->SetAsLastSibling();
        controls.money = b->top.money;
        controls.fuel = b->top.fuel;
        if (built) built(controls);
    });
    return steps;
}

}  // namespace scenes
