#include "scenes/GarageScene.h"

#include "core/MainUtility.h"
#include "driving/FuelManager.h"
#include "garage/MenuManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/cars/CarFactory.h"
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
    legacy::MoneyDisplay* money = nullptr;
    FuelManager* fuel = nullptr;
    ui::Text* coins = nullptr;
    engine::Transform* strip = nullptr;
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
    bar.strip = strip->transform();
    // Each count beside the word for it: a bare "5" and "1,000" tell a new player nothing.
    UiLayout::Label(strip->transform(), "FuelCaption", "FUEL CANS", {1.0f, 0.5f}, {-510, 0}, {120, 32});
    ui::Text* cans = ui::Widgets::MakeText(strip->transform(), "Fuel");
    UiLayout::Place(cans, {1.0f, 0.5f}, {-410, 0}, {80, 32});
    UiLayout::Label(strip->transform(), "CoinsCaption", "COINS", {1.0f, 0.5f}, {-270, 0}, {100, 32});
    bar.coins = ui::Widgets::MakeText(strip->transform(), "Coins");
    UiLayout::Place(bar.coins, {1.0f, 0.5f}, {-140, 0}, {160, 32});
    bar.money = strip->gameObject()->AddComponent<legacy::MoneyDisplay>();
    bar.money->moneyTexts.emplace_back(bar.coins);

    bar.fuel = GameObject::Create("FuelManager", canvas)->AddComponent<FuelManager>();
    bar.fuel->FuelText = cans;
    return bar;
}

// The empty-tank panel sells a can; the coin counter and the panels follow the sale.
void WireFuel(FuelManager& fuel, legacy::MoneyDisplay& money, MenuManager& menu, GarageControls& controls) {
    controls.buyFuel->onClick.AddListener(&fuel, &FuelManager::BuyFuel);
    engine::Ref<legacy::MoneyDisplay> coins = &money;
    engine::Ref<GameObject> freeFuel = menu.FreeFuelUI, failed = menu.PurchaseFailedUI;
    fuel.OnSuccessBuy.AddListener([coins, freeFuel] {
        if (coins) coins->Refresh();
        if (freeFuel) freeFuel->SetActive(false);
    });
    fuel.MoneyNotEnough.AddListener([failed] {
        if (failed) failed->SetActive(true);
    });
}

CarCatalogue TakeCatalogue(std::any& content) {
    if (auto* prepared = std::any_cast<CarCatalogue>(&content)) return std::move(*prepared);
    return CarCatalogue::Load(CarCatalogue::DefaultFile());
}

}  // namespace

std::any GarageScene::Prepare() { return CarCatalogue::Load(CarCatalogue::DefaultFile()); }

GarageSceneControls GarageScene::Build(engine::Scene&, std::any& content) {
    const CarCatalogue catalogue = TakeCatalogue(content);
    if (!catalogue.ok()) engine::Debug::LogError(catalogue.error() + "; the garage has no cars");

    KeyBindingSettings::Apply();  // the player's keys, for the CONTROLS page and the drive after
    engine::Camera* camera = BuildCamera();
    SceneLoaderBuilder::Build();
    // Nothing drives here, so the arrow keys may walk the menus without a Tab first.
    ui::Widgets::MakeEventSystem()->arrowsStartNavigation = true;
    GameObject* cars = CarFactory::BuildContainer(catalogue, "Cars", true);
    ShowroomBuilder::Build(cars);

    ui::Canvas* canvas = UiLayout::ScreenCanvas("GarageCanvas");
    TopBar top = BuildTopBar(canvas->transform());

    auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    menu->CarsParent = cars;
    menu->coinsUi = top.coins;
    GarageSceneControls built;
    GarageControls& controls = built.garage;
    GarageMenuBuilder::Screens screens = GarageMenuBuilder::Build(canvas->transform(), *menu, controls);
    WireFuel(*top.fuel, *top.money, *menu, controls);
    GarageAdsBuilder::Build({menu, top.money, top.fuel}, controls);

    GameObject* shops = GameObject::Create("Shops");
    CarStatsBuilder::Build(screens.garage->transform(), shops->transform(), screens.purchaseFailed, controls);
    built.houseAd = GarageHouseAdsBuilder::Build(screens.mainMenu->transform());
    built.frame = MenuFrameBuilder::Build(canvas->transform(), screens.mainMenu, *camera);
    ShowroomCameraBuilder::Build(*camera, cars);

    built.extras = GarageExtrasBuilder::Build(canvas->transform(), screens.garage, cars);
    built.store = StoreBuilder::Build(canvas->transform(), screens.mainMenu);
    // Coins and cans stay readable over every screen's backdrop.
    top.strip->SetAsLastSibling();

    built.menu = menu;
    built.money = top.money;
    built.fuel = top.fuel;
    built.upgrades = shops->GetComponentInChildren<legacy::UpgradeShop>(true);
    return built;
}

}  // namespace scenes
