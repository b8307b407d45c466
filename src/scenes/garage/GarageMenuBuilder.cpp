#include "scenes/garage/GarageMenuBuilder.h"

#include <string>

#include "garage/MenuDrivenUI.h"
#include "garage/MenuManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/PaintPalette.h"
#include "scenes/garage/CarButtonTemplate.h"
#include "scenes/garage/ScrollingListLayout.h"
#include "scenes/garage/WorkshopPages.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using ui::Widgets;

// BuildPaint indexes kColors with each number below kSwatchCount, so the two sizes have to agree:
// a shorter palette would be read past its end, and a longer one would leave colours without a
// swatch.
static_assert(PaintPalette::kColors.size() == GarageMenuBuilder::kSwatchCount);

GameObject* Panel(Transform* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                  bool active = true) {
    return UiLayout::Panel(parent, name, anchor, offset, size, active);
}

ui::Button* Button(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor, Vector2 offset,
                   Vector2 size = {160, 48}) {
    return UiLayout::Button(parent, name, label, anchor, offset, size);
}

ui::Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 offset,
                Vector2 size = {300, 32}) {
    return UiLayout::Label(parent, name, text, anchor, offset, size);
}

// The three progress labels start empty and are handed to the MenuDrivenUI component, so their
// text is not set here. The garage screen is a parameter because the GARAGE handler has to show
// it, so it must be made before this call.
void BuildMainMenu(MenuManager& menu, GarageControls& controls, GameObject* mainMenu, GameObject* garage) {
    Transform* root = mainMenu->transform();
    Label(root, "Title", "<b>BRIMVALE DRIVE</b>", {0.5f, 0.85f}, {0, 0}, {600, 60});
    auto* progress = mainMenu->AddComponent<MenuDrivenUI>();
    progress->KMtext = Label(root, "Distance", "", {0.5f, 0.62f}, {0, 0});
    progress->MissionsText = Label(root, "Missions", "", {0.5f, 0.56f}, {0, 0});
    progress->CarsText = Label(root, "Cars", "", {0.5f, 0.50f}, {0, 0});

    ui::Button* open = Button(root, "GarageButton", "GARAGE", {0.5f, 0.35f}, {-100, 0});
    Ref<GameObject> menuScreen = mainMenu, garageScreen = garage;
    Ref<MenuManager> manager = &menu;
    // The screen first, so that the stats display is listening when the car is shown.
    open->onClick.AddListener([menuScreen, garageScreen, manager] {
        if (garageScreen) garageScreen->SetActive(true);
        if (menuScreen) menuScreen->SetActive(false);
        // MY CARS makes the same call, so a change to BackToGarage affects both buttons.
        if (manager) manager->BackToGarage();
    });
    controls.openGarage = open;

    ui::Button* play = Button(root, "PlayButton", "PLAY", {0.5f, 0.35f}, {100, 0});
    play->onClick.AddListener(&menu, &MenuManager::PlayMissions);
    controls.menuPlay = play;
}

void BuildClassButtons(Transform* screen, MenuManager& menu, GarageControls& controls) {
    // As tall as the top bar leaves room for: it ends where the bar does.
    GameObject* bar = Panel(screen, "Classes", {0.5f, 0.9f}, {0, 0}, {1000, 48});
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        const auto carClass = static_cast<CarObject::CarClasses>(i);
        ui::Button* b = Button(bar->transform(), std::string(CarObject::ClassName(carClass)),
                               CarObject::ClassLabel(carClass), {0.0f, 0.5f}, {90.0f + 164.0f * i, 0}, {150, 44});
        // Over a class with nothing left for sale: it says so, instead of a bare dark tab that
        // does nothing (the E class once the VIP pass has given every E car).
        ui::Image* cross = Widgets::MakeImage(b->transform(), "Cross");
        cross->color = {0.15f, 0.15f, 0.18f, 0.85f};
        cross->raycastTarget = false;
        UiLayout::Fill(cross);
        ui::Text* owned = Widgets::MakeText(cross->transform(), "Label", "ALL OWNED");
        owned->raycastTarget = false;
        owned->alignment = ui::TextAnchor::MiddleCenter;
        UiLayout::Fill(owned);
        cross->gameObject()->SetActive(false);
        Ref<MenuManager> manager = &menu;
        b->onClick.AddListener([manager, i] {
            if (manager) manager->ChangeClass(i);
        });
        menu.ClassesButtons[i] = b->gameObject();
        controls.classes[i] = b;
    }
}

// Both rows are children of one panel and use it as their viewport, so they share the same strip
// of the screen. No car buttons are added here: the manager receives the two row objects and, in
// uiPrefab, the button template.
void BuildLists(Transform* screen, MenuManager& menu, GarageControls& controls) {
    GameObject* lists = Panel(screen, "CarLists", {0.5f, 0.2f}, {0, 0}, {1240, 150});
    menu.PurchasedParent = Widgets::MakeRect(lists->transform(), "Purchased")->gameObject();
    menu.ShowroomParent = Widgets::MakeRect(lists->transform(), "Showroom")->gameObject();
    auto* viewport = lists->GetComponent<ui::RectTransform>();
    ScrollingListLayout::MakeRow(viewport, menu.PurchasedParent->GetComponent<ui::RectTransform>());
    ScrollingListLayout::MakeRow(viewport, menu.ShowroomParent->GetComponent<ui::RectTransform>());
    menu.uiPrefab = CarButtonTemplate::Make();

    // Side by side above the car's stats, which take the left of the screen below them.
    ui::Button* mine = Button(screen, "MyCars", "MY CARS", {0.1f, 0.75f}, {0, 0});
    mine->onClick.AddListener(&menu, &MenuManager::BackToGarage);
    controls.myCars = mine;
    ui::Button* shop = Button(screen, "Showroom", "SHOWROOM", {0.1f, 0.75f}, {170, 0});
    // SHOWROOM is the button that calls ActivatePurchasedCars, whatever the method's name
    // suggests.
    shop->onClick.AddListener(&menu, &MenuManager::ActivatePurchasedCars);
    controls.showroom = shop;
}

// Looks up the paint page under the screen and uses it without a null test, so
// WorkshopPages::Build must have run on the same screen before.
void BuildPaint(Transform* screen, MenuManager& menu, GarageControls& controls) {
    GameObject* paint = WorkshopPages::Find(screen, WorkshopPages::kPaint);
    for (int i = 0; i < GarageMenuBuilder::kSwatchCount; ++i) {
        ui::Image* swatch = Widgets::MakeImage(paint->transform(), "Swatch" + std::to_string(i));
        swatch->color = PaintPalette::kColors[i];
        // Four swatches to a row, centred by the 1.5: the columns fall at x -84, -28, 28 and 84,
        // and the integer division i / 4 gives the row. Swatch 5 is in column 1 of row 1, so it
        // lands at x -28, y -100.
        UiLayout::Place(swatch, {0.5f, 1.0f}, {56.0f * (static_cast<float>(i % 4) - 1.5f), -44.0f - 56.0f * (i / 4)},
                        {48, 48});
        auto* press = swatch->gameObject()->AddComponent<ui::Button>();
        // All swatches share this listener and none passes its number, so ChangeColor has to find
        // out by itself which one was pressed.
        press->onClick.AddListener(&menu, &MenuManager::ChangeColor);
        controls.swatches.emplace_back(press);
    }
    Ref<MenuManager> manager = &menu;
    Label(paint->transform(), "MetallicLabel", "METALLIC", {0.5f, 0.42f}, {0, 0}, {200, 24});
    ui::Slider* metallic = Widgets::MakeSlider(paint->transform(), "Metallic", 0.0f, 1.0f, 0.0f);
    UiLayout::Place(metallic, {0.5f, 0.34f}, {0, 0}, {220, 20});
    Ref<ui::Slider> metallicRef = metallic;
    // The slider itself is passed on and the new value in the argument is ignored. The listener is
    // added after the slider has its starting value, so building the page does not call the
    // manager.
    metallic->onValueChanged.AddListener([manager, metallicRef](float) {
        if (manager) manager->ChangeMetallic(metallicRef.get());
    });
    Label(paint->transform(), "SmoothnessLabel", "SMOOTHNESS", {0.5f, 0.22f}, {0, 0}, {200, 24});
    ui::Slider* smooth = Widgets::MakeSlider(paint->transform(), "Smoothness", 0.0f, 1.0f, 0.5f);
    UiLayout::Place(smooth, {0.5f, 0.14f}, {0, 0}, {220, 20});
    Ref<ui::Slider> smoothRef = smooth;
    smooth->onValueChanged.AddListener([manager, smoothRef](float) {
        if (manager) manager->ChangeSmoothness(smoothRef.get());
    });
    menu.MetallicSlider = metallic;
    menu.SmoothnessSlider = smooth;
    controls.metallic = metallic;
    controls.smoothness = smooth;
}

void BuildPurchasePanels(Transform* canvas, MenuManager& menu, GarageControls& controls) {
    // Above the car on show, which the player is looking at, clear of the workshop on its right.
    // Modal like the garage's other dialogs: while it is open the car lists and the workshop wait.
    GameObject* buy = UiLayout::Modal(Panel(canvas, "BuyUI", {0.5f, 0.73f}, {0, 0}, {380, 150}, false));
    Label(buy->transform(), "Message", "THIS CAR IS FOR SALE", {0.5f, 0.75f}, {0, 0});
    ui::Button* buyButton = Button(buy->transform(), "Buy", "BUY", {0.5f, 0.3f}, {-90, 0});
    buyButton->onClick.AddListener(&menu, &MenuManager::BuySelected);
    ui::Button* close = UiLayout::EscapePresses(Button(buy->transform(), "Close", "CLOSE", {0.5f, 0.3f}, {90, 0}));
    Ref<GameObject> buyPanel = buy;
    close->onClick.AddListener([buyPanel] {
        if (buyPanel) buyPanel->SetActive(false);
    });
    menu.BuyUI = buy;
    controls.buy = buyButton;
    controls.closeBuy = close;

    // The notices hold the garage until the player has read them.
    GameObject* success =
        UiLayout::Modal(UiLayout::Notice(canvas, "PurchaseSuccessUI", "CAR PURCHASED", controls.purchaseSuccessOk));
    // The car is owned now: its buy panel goes with the message.
    controls.purchaseSuccessOk->onClick.AddListener([buyPanel] {
        if (buyPanel) buyPanel->SetActive(false);
    });
    menu.PurchaseSuccessUI = success;
    menu.PurchaseFailedUI =
        UiLayout::Modal(UiLayout::Notice(canvas, "PurchaseFailedUI", "NOT ENOUGH COINS", controls.purchaseFailedOk));

    GameObject* fuel = UiLayout::Modal(
        UiLayout::Notice(canvas, "FreeFuelUI", "OUT OF FUEL: BUY A CAN FOR 100 COINS", controls.closeFreeFuel));
    // Wider than a notice: BUY FUEL, the free-can ad and OK share its bottom row.
    fuel->GetComponent<ui::RectTransform>()->sizeDelta = {480, 200};
    controls.closeFreeFuel->GetComponent<ui::RectTransform>()->sizeDelta = {110, 48};
    ui::Button* buyFuel = Button(fuel->transform(), "BuyFuel", "BUY FUEL", {0.5f, 0.25f}, {0, 0}, {120, 48});
    controls.buyFuel = buyFuel;  // wired to the fuel stock by the scene
    menu.FreeFuelUI = fuel;
}

}  // namespace

GarageMenuBuilder::Screens GarageMenuBuilder::Build(Transform* canvas, MenuManager& menu, GarageControls& controls) {
    Screens screens;
    // Both screens cover the whole canvas, whatever the screen's shape: what they anchor to an
    // edge stays at the window's edge.
    screens.mainMenu = Panel(canvas, "MainMenu", {0.5f, 0.5f}, {0, 0}, {0, 0});
    screens.garage = Panel(canvas, "Garage", {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    UiLayout::Fill(screens.mainMenu->GetComponent<ui::RectTransform>());
    UiLayout::Fill(screens.garage->GetComponent<ui::RectTransform>());
    // The car on show stands behind it, and presses that miss its controls reach the car.
    screens.garage->GetComponent<ui::Image>()->color.a = 0.0f;
    screens.garage->GetComponent<ui::Image>()->raycastTarget = false;
    BuildMainMenu(menu, controls, screens.mainMenu, screens.garage);

    Transform* garage = screens.garage->transform();
    BuildClassButtons(garage, menu, controls);
    BuildLists(garage, menu, controls);
    controls.workshop = WorkshopPages::Build(garage);
    BuildPaint(garage, menu, controls);
    // Under the car lists, along the bottom edge.
    ui::Button* play = Button(garage, "PlayButton", "PLAY", {1.0f, 0.0f}, {-128, 30}, {160, 44});
    play->onClick.AddListener(&menu, &MenuManager::PlayMissions);
    controls.play = play;
    ui::Button* back = UiLayout::EscapePresses(Button(garage, "BackButton", "BACK", {0.0f, 0.0f}, {128, 30}, {160, 44}),
                                               ui::EscapeButton::Role::LeaveScreen);
    Ref<GameObject> menuScreen = screens.mainMenu, garageScreen = screens.garage;
    back->onClick.AddListener([menuScreen, garageScreen] {
        if (menuScreen) menuScreen->SetActive(true);
        if (garageScreen) garageScreen->SetActive(false);
    });
    controls.backToMenu = back;

    BuildPurchasePanels(canvas, menu, controls);
    screens.purchaseFailed = menu.PurchaseFailedUI.get();
    return screens;
}

}  // namespace scenes
